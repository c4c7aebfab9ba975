// What a wolf notices and what it makes of it: sight by distance, angle and walls, hearing,
// the memory of who hit it, and the goal it chooses from threat, distance and health.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/combat/ComplexHittableCollider.h"
#include "engine/navigation/NavMeshAgent.h"
#include "world/creatures/AIVision.h"
#include "world/creatures/CombatVision.h"
#include "world/creatures/DamageSenseTargetSupplier.h"
#include "world/creatures/SensesTargetSupplier.h"

namespace {

using engine::Vec3;

class CreaturePerceptionTest : public testsupport::CreatureWorld {
 protected:
  // A wolf at the origin facing +z (its eye 0.75 m up, 0.5 m ahead), ready.
  void Wolf() {
    wolf = Creature("Wolf", Vec3(0.0f));
    ASSERT_NE(wolf, nullptr);
    actor = wolf->GetComponent<CombatActor>();
    vision = wolf->GetComponent<AIVision>();
    combat = wolf->GetComponent<AI::CombatVision>();
    sense = wolf->GetComponent<AI::DamageSenseTargetSupplier>();
    victims = wolf->GetComponents<AI::SensesTargetSupplier>()[1];
  }
  void Start() {
    Frames(2);
    SetEvents();
  }
  // Decides and chooses a goal now.
  CombatGoal Goal() {
    combat->Decide();
    actor->UpdateGoal();
    return actor->GetGoal();
  }
  bool SeesOrHears() {
    engine::Transform* detected = nullptr;
    return vision->DetectTarget(*victims, detected);
  }

  AnimalController* wolf = nullptr;
  CombatActor* actor = nullptr;
  AIVision* vision = nullptr;
  AI::CombatVision* combat = nullptr;
  AI::DamageSenseTargetSupplier* sense = nullptr;
  AI::SensesTargetSupplier* victims = nullptr;
};

TEST_F(CreaturePerceptionTest, AWolfSeesWithinItsRangeAndFieldOfViewAndHearsCloseByFromAnySide) {
  Ground({Wall(Vec3(-6.0f, 1.0f, 5.0f), Vec3(4.0f, 2.0f, 0.5f))});
  Wolf();
  CombatActor* player = Player(Vec3(0.0f, 0.9f, 10.0f));
  Start();
  ASSERT_EQ(victims->GetTargets().size(), 1u);  // the player: threat 5 < 10
  // Seen 25 m ahead at most, within 70 degrees of its forward axis; heard within 4 m.
  struct Case {
    const char* where;
    Vec3 at;
    bool noticed;
  };
  const float eyeZ = 0.5f;
  auto around = [&](float degrees, float metres) {
    const float a = degrees * engine::math::kDeg2Rad;
    return Vec3(std::sin(a) * metres, 0.75f, eyeZ + std::cos(a) * metres);
  };
  for (const Case& c : std::vector<Case>{
           {"ahead", Vec3(0.0f, 0.9f, 10.0f), true},
           {"far ahead, within sight", around(0.0f, 24.5f), true},
           {"beyond sight", around(0.0f, 25.5f), false},
           {"68 degrees aside", around(68.0f, 10.0f), true},
           {"72 degrees aside", around(72.0f, 10.0f), false},
           {"behind, far", Vec3(0.0f, 0.9f, -10.0f), false},
           {"behind, within hearing", Vec3(0.0f, 0.75f, 0.5f - 3.5f), true},
           {"behind the wall", Vec3(-12.0f, 0.9f, 10.0f), false},
           {"beside the wall", Vec3(-3.0f, 0.9f, 10.0f), true}}) {
    player->transform().SetPosition(c.at);
    Frames(1);  // the body's collider moves with it
    EXPECT_EQ(SeesOrHears(), c.noticed) << c.where;
  }
}

TEST_F(CreaturePerceptionTest, TheGoalFollowsFromThreatDistanceAndHealth) {
  Ground();
  Wolf();
  CombatActor* player = Player(Vec3(0.0f, 0.9f, 10.0f));
  Start();
  // A victim in sight but out of reach: follow it.
  EXPECT_EQ(Goal(), CombatGoal::Follow);
  EXPECT_EQ(actor->GetTarget(), player);
  EXPECT_EQ(wolf->Goal(), AITarget::Follow);
  // Within its 2 m: attack.
  player->transform().SetPosition(Vec3(0.0f, 0.9f, 1.6f));
  Frames(1);
  EXPECT_EQ(Goal(), CombatGoal::Attack);
  EXPECT_EQ(wolf->Goal(), AITarget::Attack);
  // Hurt down to exactly its low-health share (a quarter): no more attacks, its patrol again;
  // the health change alone makes it choose again.
  wolf->Body()->Hit(45.0f, nullptr, nullptr);
  EXPECT_FLOAT_EQ(wolf->GetNormalizedHealth(), 0.25f);
  EXPECT_EQ(actor->GetGoal(), CombatGoal::None);
  EXPECT_EQ(actor->GetTarget(), nullptr);
  EXPECT_EQ(wolf->Goal(), AITarget::Patrol);
  EXPECT_EQ(Goal(), CombatGoal::None);
}

TEST_F(CreaturePerceptionTest, AMoreThreateningActorInSightMakesItHideWhateverItsHealth) {
  Ground();
  Wolf();
  CombatActor* bear = Player(Vec3(3.0f, 0.9f, 12.0f));
  bear->SetCombatActorData(CombatActorData{20.0f, 0.0f, 0.0f});
  Player(Vec3(-2.0f, 0.9f, 6.0f));
  Start();
  EXPECT_EQ(Goal(), CombatGoal::Hide);
  EXPECT_EQ(actor->GetTarget(), bear);
  wolf->Body()->Hit(50.0f, nullptr, nullptr);
  EXPECT_EQ(Goal(), CombatGoal::Hide);
  EXPECT_EQ(wolf->Goal(), AITarget::Hide);
}

TEST_F(CreaturePerceptionTest, ARabbitFleesFromThePlayerAndAWolfHuntsIt) {
  Ground();
  // The rabbit looks away from both (its view leaves out only 60 degrees behind it).
  AnimalController* rabbit = Creature("Rabbit", Vec3(0.0f), 90.0f);
  CombatActor* player = Player(Vec3(-3.0f, 0.9f, 10.0f));
  AnimalController* hunter = Creature("Wolf", Vec3(0.0f, 0.0f, -12.0f));
  Start();
  auto* rabbitVision = rabbit->GetComponent<AI::CombatVision>();
  rabbitVision->Decide();
  rabbit->GetComponent<CombatActor>()->UpdateGoal();
  EXPECT_EQ(rabbit->Goal(), AITarget::Hide);
  const ICombatActor* threat = rabbit->GetComponent<CombatActor>()->GetTarget();
  EXPECT_TRUE(threat == player || threat == hunter->GetComponent<CombatActor>());
  // Without the player, the wolf's prey is the rabbit (a creature's body is seen down to the
  // ground, where its root is).
  auto* wolfVision = hunter->GetComponent<AI::CombatVision>();
  engine::Destroy(&player->sceneObject());
  Frames(1);
  wolfVision->Decide();
  EXPECT_EQ(wolfVision->GetVictimTarget(), rabbit->GetComponent<CombatActor>());
}

TEST_F(CreaturePerceptionTest, ItRemembersWhoHitItForFiveSecondsAfterTheLastHit) {
  Ground();
  Wolf();
  // The player stands behind it, out of sight and hearing.
  CombatActor* player = Player(Vec3(0.0f, 0.9f, -8.0f));
  Start();
  wolf->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);  // it stays where it is
  EXPECT_EQ(Goal(), CombatGoal::None);
  wolf->Hit(5.0f, nullptr, &player->sceneObject());
  EXPECT_EQ(sense->AttackerTarget(), &player->sceneObject());
  // A weaker attacker becomes its victim.
  EXPECT_EQ(Goal(), CombatGoal::Follow);
  EXPECT_EQ(actor->GetTarget(), player);
  Seconds(4.0f);
  wolf->Hit(5.0f, nullptr, &player->sceneObject());
  Seconds(4.9f);
  EXPECT_TRUE(sense->IsAttacked());
  Seconds(0.2f);
  EXPECT_FALSE(sense->IsAttacked());
  EXPECT_EQ(Goal(), CombatGoal::None);
}

TEST_F(CreaturePerceptionTest, AnAttackerOfEqualThreatBecomesNeitherDangerNorVictim) {
  Ground();
  Wolf();
  AnimalController* other = Creature("Wolf", Vec3(0.0f, 0.0f, -8.0f));
  Start();
  wolf->Hit(5.0f, nullptr, &other->sceneObject());
  EXPECT_EQ(Goal(), CombatGoal::None);
  EXPECT_EQ(combat->GetDangerousTarget(), nullptr);
  EXPECT_EQ(combat->GetVictimTarget(), nullptr);
}

}  // namespace
