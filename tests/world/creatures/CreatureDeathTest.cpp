// A creature's death: the events the game listens to, its loot, its body's removal, the
// handles that read as none once it is gone, and a pause that does not bring it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/IPausable.h"
#include "core/sound/SoundController.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "inventory/items/Item.h"
#include "tests/player/PlayerTestScene.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/creatures/AIAnimator.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/CombatVision.h"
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
