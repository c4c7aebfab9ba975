// The player's torch as a barrier: its radius follows what is in his hands, and a wolf that
// follows him aims at twice it, so with the torch it keeps off, without it comes in to bite.
#include "world/creatures/TorchMovementBarrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "tests/world/creatures/CreatureWorld.h"

namespace {

using engine::Vec3;

float Flat(const Vec3& a, const Vec3& b) { return engine::math::Distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

class TorchMovementBarrierTest : public testsupport::CreatureWorld {
 protected:
  // The player's stand-in with a barrier of `active` metres with a torch, `inactive` without.
  CombatActor* Player(const Vec3& at, float active, float inactive) {
    engine::SceneObject* o = world.Build(R"({"name": "Player", "tag": "Player", "layer": 8, "position": )" +
                                         Vec(at) + R"(, "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8}},
        {"type": "CombatActor", "fields": {"_canUpdateGoal": false, "CombatActorConfig": "Player Combat Actor"}},
        {"type": "AI.TorchMovementBarrier", "fields": {"_activeRadius": )" + std::to_string(active) +
                                         R"(, "_inactiveRadius": )" + std::to_string(inactive) + "}}]}");
    eventful.emplace_back(o);
    barrier = o->GetComponent<AI::TorchMovementBarrier>();
    return o->GetComponent<CombatActor>();
  }
  AI::TorchMovementBarrier* barrier = nullptr;
};

TEST_F(TorchMovementBarrierTest, TheRadiusFollowsTheItemInHand) {
  Ground();
  Player(Vec3(0, 0.9f, 0), 6.0f, 0.5f);
  Frames(1);
  SetEvents();
  // No player hub here, so nothing in hand.
  EXPECT_FLOAT_EQ(barrier->GetRadius(), 0.5f);
  struct Step {
    const char* what;
    void (*event)();
    float radius;
  } steps[] = {
      {"a torch", [] { InventoryManager::OnGettingTool.Invoke(Tool::ToolTypes::Torch); }, 6.0f},
      {"a bow", [] { InventoryManager::OnGettingWeapon.Invoke(nullptr); }, 0.5f},
      {"a torch again", [] { InventoryManager::OnGettingTool.Invoke(Tool::ToolTypes::Torch); }, 6.0f},
      {"an axe", [] { InventoryManager::OnGettingTool.Invoke(Tool::ToolTypes::Axe); }, 0.5f},
      {"a torch once more", [] { InventoryManager::OnGettingTool.Invoke(Tool::ToolTypes::Torch); }, 6.0f},
      {"empty hands", [] { InventoryManager::OnClearActiveSlot.Invoke(); }, 0.5f},
  };
  for (const Step& s : steps) {
    s.event();
    EXPECT_FLOAT_EQ(barrier->GetRadius(), s.radius) << s.what;
  }
  // Once its events are cleared it no longer follows the hands.
  barrier->ClearEvents();
  InventoryManager::OnGettingTool.Invoke(Tool::ToolTypes::Torch);
  EXPECT_FLOAT_EQ(barrier->GetRadius(), 0.5f);
}

TEST_F(TorchMovementBarrierTest, WithATorchAFollowingWolfKeepsOffWithoutItItComesInToAttack) {
  Ground();
  AnimalController* wolf = Creature("Wolf", Vec3(0, 0, -12));
  CombatActor* player = Player(Vec3(0, 0.9f, 4), 6.0f, 0.5f);
  Frames(2);
  SetEvents();
  InventoryManager::OnGettingTool.Invoke(Tool::ToolTypes::Torch);
  Seconds(0.7f);
  ASSERT_EQ(wolf->Goal(), AITarget::Follow);
  // It aims at a point twice the torch's radius from him, and plans again whenever it comes
  // within the radius: it never closes in to bite.
  const Vec3 at = player->transform().Position();
  auto* agent = wolf->GetComponent<engine::NavMeshAgent>();
  EXPECT_NEAR(Flat(agent->Destination(), at), 12.0f, 1.0f);
  float nearest = 1000.0f;
  for (int frame = 0; frame < 30 * 8; ++frame) {
    Frames(1);
    nearest = std::min(nearest, Flat(wolf->transform().Position(), at));
    ASSERT_NE(wolf->Goal(), AITarget::Attack) << "frame " << frame;
  }
  EXPECT_GT(nearest, 4.0f);
  // The torch put away, he steps before the wolf again: now it comes in to bite.
  InventoryManager::OnClearActiveSlot.Invoke();
  Vec3 ahead = wolf->transform().Forward();
  ahead.y = 0.0f;
  const Vec3 wolfAt = wolf->transform().Position();
  Vec3 before = wolfAt + engine::math::Normalized(ahead) * 6.0f;
  before.x = std::clamp(before.x, -18.0f, 18.0f);
  before.z = std::clamp(before.z, -18.0f, 18.0f);
  player->transform().SetPosition(Vec3(before.x, 0.9f, before.z));
  for (int frame = 0; frame < 30 * 10 && wolf->Goal() != AITarget::Attack; ++frame) Frames(1);
  EXPECT_EQ(wolf->Goal(), AITarget::Attack);
  EXPECT_LT(Flat(wolf->transform().Position(), player->transform().Position()), 2.1f);
}

}  // namespace
