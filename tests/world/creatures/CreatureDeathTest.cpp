// A creature's death: the events the game listens to, its loot, its blood, its body's removal,
// the handles that read as none once it is gone, and a pause that does not bring it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/IPausable.h"
#include "core/sound/SoundController.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "inventory/items/Item.h"
#include "player/health/BloodPoint.h"
#include "tests/player/PlayerTestScene.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/creatures/AIAnimator.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/CombatVision.h"
#include "world/breaking/CommonBreakableObject.h"
#include "world/persistence/CollectableResource.h"

namespace {

using engine::Vec3;
using testsupport::Listener;

class CreatureDeathTest : public testsupport::CreatureWorld {
 protected:
  std::vector<std::pair<std::string, int>> Loot() {
    std::vector<std::pair<std::string, int>> loot;
    for (CollectableResource* r : engine::FindAll<CollectableResource>()) {
      loot.emplace_back(r->CollectableItem ? r->CollectableItem->Name() : "", r->Quantity);
    }
    return loot;
  }
  // A wolf at the origin following the player 8 m ahead of it.
  void FollowingWolf() {
    Ground();
    wolf = Creature("Wolf", Vec3(0, 0, 0));
    player = Player(Vec3(0, 0.9f, 8));
    Frames(2);
    SetEvents();
    Seconds(1.0f);
  }

  AnimalController* wolf = nullptr;
  CombatActor* player = nullptr;
};

TEST_F(CreatureDeathTest, ADeadWolfIsCountedDropsItsLootAndIsGoneAfterItsTime) {
  FollowingWolf();
  ASSERT_EQ(wolf->Goal(), AITarget::Follow);
  std::vector<std::string> deaths;
  Listener<AnimalConfig*> onDeath{AnimalController::OnAnimalDeath,
                                  [&](AnimalConfig* c) { deaths.push_back(c ? c->AnimalName : "?"); }};
  int destroyed = 0;
  wolf->OnObjectDestroy.Listen(this, [&](engine::SceneObject* o) { destroyed += o == &wolf->sceneObject(); });
  engine::Ref<engine::SceneObject> body(&wolf->sceneObject());

  wolf->Hit(100.0f, nullptr, &player->sceneObject());
  EXPECT_EQ(deaths, std::vector<std::string>{"Wolf"});
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(wolf->IsDead());
  EXPECT_FALSE(registry->IsRegistered(*wolf->GetComponent<CombatActor>()));
  EXPECT_FALSE(wolf->GetComponent<engine::NavMeshAgent>()->Enabled());
  EXPECT_TRUE(wolf->GetComponent<engine::Animator>()->IsInState("Death"));
  // Every entry of its loot list lies there, with its item and count.
  EXPECT_EQ(Loot(), (std::vector<std::pair<std::string, int>>{{"RawMeat", 2}, {"Skin", 1}}));
  // A second blow kills nothing twice.
  wolf->Hit(100.0f, nullptr, &player->sceneObject());
  EXPECT_EQ(deaths.size(), 1u);

  // A pause and its end bring back nothing of it: it neither moves, chooses, sounds nor
  // stands up again.
  GameController::Pause();
  Frames(2);
  GameController::Resume();
  Frames(2);
  EXPECT_FALSE(wolf->GetComponent<AIMovementController>()->IsActive());
  EXPECT_FALSE(wolf->GetComponent<CombatActor>()->IsActive());
  EXPECT_FALSE(wolf->GetComponent<SoundController>()->IsActive());
  EXPECT_TRUE(wolf->GetComponent<engine::Animator>()->IsInState("Death"));
  EXPECT_FALSE(registry->IsRegistered(*wolf->GetComponent<CombatActor>()));

  // The body goes 60 s after the death; its loot stays; what pointed at it reads as none.
  Seconds(58.0f);
  EXPECT_NE(body.Get(), nullptr);
  Seconds(2.5f);
  EXPECT_EQ(body.Get(), nullptr);
  EXPECT_EQ(Loot().size(), 2u);
}

TEST_F(CreatureDeathTest, ADeadBodyIsNoLongerFacedAndItsBloodLeavesStampsOnTheGround) {
  struct Case {
    const char* species;
    int drops;  // the template's blood count
  };
  Ground();
  for (const Case& c : {Case{"Wolf", 6}, Case{"Rabbit", 4}}) {
    SCOPED_TRACE(c.species);
    AnimalController* animal = Creature(c.species, Vec3(0, 0, 0));
    Frames(2);
    SetEvents();
    // The look ray's fight kind: from the player's eye 3 m away, at the body.
    const int creatures = engine::Physics::GetMask({"Creature"});
    const engine::Ray look{Vec3(0, 0.9f, -3), engine::math::Normalized(Vec3(0, -0.6f, 3))};
    auto faced = [&] {
      const auto hit = engine::Physics::Raycast(look, 4.0f, creatures, engine::QueryTriggers::Ignore);
      return hit && hit->HitTransform() != nullptr && hit->HitTransform()->IsChildOf(animal->transform());
    };
    ASSERT_TRUE(faced());

    animal->Hit(100.0f, nullptr, nullptr);
    EXPECT_FALSE(faced());
    EXPECT_FALSE(animal->GetComponentInChildren<CommonBreakableObject>()->RaycastCollider()->Enabled());
    std::vector<BloodPoint*> drops = engine::FindAll<BloodPoint>(true);
    ASSERT_EQ(static_cast<int>(drops.size()), c.drops);
    for (const BloodPoint* drop : drops) {
      EXPECT_EQ(drop->Stamp(), nullptr);
      const Vec3 at = drop->transform().Position();
      EXPECT_GE(at.y, 2.0f);  // over the body, flying out
    }
    // They fall past the body (which they do not touch) and each stamps the ground once.
    Seconds(3.0f);
    for (const BloodPoint* drop : drops) {
      EXPECT_FALSE(drop->sceneObject().ActiveSelf());
      const engine::SceneObject* stamp = drop->Stamp();
      ASSERT_NE(stamp, nullptr);
      const Vec3 at = stamp->transform().Position();
      EXPECT_LT(engine::math::Magnitude(Vec3(at.x, 0.0f, at.z)), 6.0f);
      EXPECT_GT(stamp->transform().Up().y, 0.99f) << "lying flat";
      const engine::Transform* decal = stamp->transform().Find("Decal");
      ASSERT_NE(decal, nullptr);
      // 1 cm over the floor's top, wherever in the floor the drop's centre had sunk to.
      EXPECT_GT(decal->Position().y, 0.005f) << "on the ground, not under it";
      EXPECT_LT(decal->Position().y, 0.02f);
    }
    engine::Destroy(&animal->sceneObject());
    for (BloodPoint* drop : drops) {
      engine::Destroy(&drop->sceneObject());
      engine::Destroy(drop->Stamp());
    }
    Frames(1);
  }
}

TEST_F(CreatureDeathTest, AFollowerWhoseVictimIsGoneLetsItGo) {
  FollowingWolf();
  ASSERT_EQ(wolf->Goal(), AITarget::Follow);
  engine::Destroy(&player->sceneObject());
  Frames(1);
  EXPECT_EQ(wolf->GetComponent<CombatActor>()->GetTarget(), nullptr);
  EXPECT_EQ(wolf->GetTarget(), nullptr);
  Seconds(1.0f);
  EXPECT_EQ(wolf->Goal(), AITarget::Patrol);
}

}  // namespace
