// A wolf's bite: where it reaches (range and cone), how often (its cooldown, spent on misses
// too), when it bites at all (only while it means to attack, never dead or fleeing, not
// brought back by a pause), what it takes from the player's health and what the hit tells,
// and a bite that always lands on the current target.
#include "world/creatures/AttackHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Weapon.h"
#include "player/health/HealthController.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/combat/HitData.h"
#include "world/combat/IHittable.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/CombatVision.h"

namespace {

using engine::Vec3;

// Takes hits and remembers them.
class RecordingHittable : public engine::Component, public IHittable {
 public:
  void OnInteraction(const Weapon* weapon, Vec3 shotPosition, engine::Transform* hitPoint, engine::Transform* bullet,
                     engine::SceneObject* attacker) override {
    hits.push_back(HitData::Shot(weapon, 0.0f, shotPosition, hitPoint, bullet, attacker));
  }
  void Hit(float damage, engine::Transform* hitPoint, engine::SceneObject* attacker) override {
    hits.push_back(HitData::Melee(damage, hitPoint, attacker));
    OnHit.Invoke(hits.back());
  }
  engine::Event<const HitData&>& OnHitEvent() override { return OnHit; }

  engine::Event<const HitData&> OnHit;
  std::vector<HitData> hits;
};

class AttackHandlerTest : public testsupport::CreatureWorld {
 protected:
  // A wolf at the origin facing +z and the player's stand-in `metres` ahead, both started
  // and with their events set (the wolf sees him: follow or attack); the stand-in takes hits
  // with a recorder unless `recorder` is off.
  void Start(float metres, bool recorder = true) {
    Ground();
    wolf = Creature("Wolf", Vec3(0.0f));
    ASSERT_NE(wolf, nullptr);
    actor = wolf->GetComponent<CombatActor>();
    attack = wolf->GetComponent<AI::AttackHandler>();
    player = Player(Vec3(0.0f, 0.9f, metres));
    if (recorder) target = player->sceneObject().AddComponent<RecordingHittable>();
    Frames(2);
    SetEvents();
  }
  // Runs the wolf's choice now (its combat vision otherwise decides every 0.3 s).
  void Decide() {
    wolf->GetComponent<AI::CombatVision>()->Decide();
    actor->UpdateGoal();
  }
  int Hits() const { return static_cast<int>(target->hits.size()); }
  // The wolf stands where it is and keeps its facing (no running in, no turning to the target).
  void HoldStill() {
    wolf->GetComponent<AIMovementController>()->Pause();
    wolf->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
  }

  AnimalController* wolf = nullptr;
  CombatActor* actor = nullptr;
  AI::AttackHandler* attack = nullptr;
  CombatActor* player = nullptr;
  RecordingHittable* target = nullptr;
};

TEST_F(AttackHandlerTest, AStrikeLandsWithinTheRangeAndHalfTheConeAboutTheUpAxis) {
  Start(20.0f);
  // The wolf's species: 2.2 m of reach, a 90-degree cone, 12 damage.
  ASSERT_FLOAT_EQ(attack->Settings().Range, 2.2f);
  ASSERT_FLOAT_EQ(attack->Settings().Angle, 90.0f);
  auto around = [](float degrees, float metres, float height) {
    const float a = degrees * engine::math::kDeg2Rad;
    return Vec3(std::sin(a) * metres, height, std::cos(a) * metres);
  };
  struct Case {
    const char* where;
    Vec3 at;
    bool lands;
  } cases[] = {
      {"ahead within reach", around(0.0f, 2.15f, 0.0f), true},
      {"ahead just beyond reach", around(0.0f, 2.25f, 0.0f), false},
      {"44 degrees right", around(44.0f, 2.0f, 0.0f), true},
      {"46 degrees right", around(46.0f, 2.0f, 0.0f), false},
      {"44 degrees left", around(-44.0f, 2.0f, 0.0f), true},
      {"46 degrees left", around(-46.0f, 2.0f, 0.0f), false},
      {"behind, close", around(180.0f, 0.5f, 0.0f), false},
      // The cone is measured about the up axis: a body centre above the jaws is still ahead...
      {"close ahead, body centre 0.9 m up", around(0.0f, 0.6f, 0.9f), true},
      // ...but the reach is the straight distance.
      {"ahead, 2 m up", around(0.0f, 1.2f, 2.0f), false},
  };
  for (const Case& c : cases) {
    player->transform().SetPosition(c.at);
    const int before = Hits();
    attack->Attack(player->sceneObject());
    EXPECT_EQ(Hits() - before, c.lands ? 1 : 0) << c.where;
  }
  // What a landed strike tells: a melee hit of the species' damage from the wolf itself.
  const HitData& last = target->hits.back();
  EXPECT_FLOAT_EQ(last.Damage, 12.0f);
  EXPECT_EQ(last.Weapon, nullptr);
  EXPECT_EQ(last.Attacker.Get(), &wolf->sceneObject());
  EXPECT_EQ(last.HitPoint.Get(), &wolf->transform());
  EXPECT_TRUE(std::isinf(last.ShotPosition.x) && last.ShotPosition.x < 0.0f);
}

TEST_F(AttackHandlerTest, EnteringAttackStrikesOnTheNextFrameThenOncePerCooldownAndMissesSpendIt) {
  Start(1.6f);
  HoldStill();
  AttackSettings settings = attack->Settings();
  settings.Cooldown = 2.0f;
  attack->Init(settings);
  EXPECT_FALSE(attack->IsActive());  // not before the goal is to attack
  Decide();
  ASSERT_EQ(actor->GetGoal(), CombatGoal::Attack);
  EXPECT_TRUE(attack->IsActive());
  EXPECT_EQ(Hits(), 0);
  std::vector<int> strikeFrames;
  for (int frame = 1; frame <= 30 * 5; ++frame) {
    const int before = Hits();
    Frames(1);
    if (Hits() > before) strikeFrames.push_back(frame);
  }
  // At 30 frames a second: the next frame, then every 2 s (60 frames) to the frame.
  EXPECT_EQ(strikeFrames, (std::vector<int>{1, 61, 121}));

  // The player steps behind the wolf, still within its attack range: tries go on once per
  // cooldown and land nothing; when he is in front again, the next try lands on its beat.
  player->transform().SetPosition(Vec3(0.0f, 0.9f, -1.2f));
  const float gathered = attack->DeltaTime();
  int frames = 0;
  for (; frames < 30 * 4; ++frames) {
    const float before = attack->DeltaTime();
    Frames(1);
    if (attack->DeltaTime() < before) break;  // a try: the cooldown starts again
  }
  EXPECT_NEAR((frames + 1) * kFrame + gathered, 2.0f, kFrame * 1.5f);
  EXPECT_EQ(static_cast<int>(strikeFrames.size()), Hits());
}

TEST_F(AttackHandlerTest, ItStrikesOnlyWhileItMeansToAttackAndAPauseBringsBackNeitherTheDeadNorTheFleeing) {
  Start(10.0f);
  HoldStill();
  Decide();
  ASSERT_EQ(actor->GetGoal(), CombatGoal::Follow);
  EXPECT_FALSE(attack->IsActive());
  // A pause and a resume while following do not start the bites.
  attack->Pause();
  attack->Resume();
  EXPECT_FALSE(attack->IsActive());
  Frames(60);
  EXPECT_EQ(Hits(), 0);

  player->transform().SetPosition(Vec3(0.0f, 0.9f, 1.5f));
  Frames(1);
  Decide();
  ASSERT_EQ(actor->GetGoal(), CombatGoal::Attack);
  EXPECT_TRUE(attack->IsActive());
  // Paused: no bites; resumed while still attacking: bites again, the cooldown from 0.
  attack->Pause();
  EXPECT_FALSE(attack->IsActive());
  attack->Resume();
  EXPECT_TRUE(attack->IsActive());
  EXPECT_FLOAT_EQ(attack->DeltaTime(), 0.0f);

  // Hurt to its low health it stops attacking (its goal is None: nothing stronger about).
  wolf->Body()->Hit(45.0f, nullptr, nullptr);
  EXPECT_EQ(actor->GetGoal(), CombatGoal::None);
  EXPECT_FALSE(attack->IsActive());
  attack->Pause();
  attack->Resume();
  EXPECT_FALSE(attack->IsActive());

  // Something stronger right before it: it flees from it (its target) and never bites it, a
  // pause and a resume notwithstanding; nor once it is dead, still fleeing.
  CombatActor* bear = Player(Vec3(0.3f, 0.9f, 1.2f));
  bear->SetCombatActorData(CombatActorData{20.0f, 0.0f, 0.0f});
  auto* bearBody = bear->sceneObject().AddComponent<RecordingHittable>();
  player->transform().SetPosition(Vec3(0.0f, 0.9f, -30.0f));
  Frames(2);
  Decide();
  ASSERT_EQ(actor->GetGoal(), CombatGoal::Hide);
  ASSERT_EQ(actor->GetTarget(), bear);
  attack->Pause();
  attack->Resume();
  EXPECT_FALSE(attack->IsActive());
  wolf->Body()->Hit(1000.0f, nullptr, nullptr);
  ASSERT_TRUE(actor->IsDead());
  EXPECT_EQ(actor->GetGoal(), CombatGoal::Hide);
  attack->Pause();
  attack->Resume();
  EXPECT_FALSE(attack->IsActive());
  Frames(90);
  EXPECT_TRUE(bearBody->hits.empty());
}

TEST_F(AttackHandlerTest, AStrikeLandsOnTheCurrentTargetNeverOnAFormerOne) {
  Start(1.5f);
  Decide();
  ASSERT_EQ(actor->GetTarget(), player);
  Frames(1);
  ASSERT_EQ(Hits(), 1);
  // Another victim comes in front; the first walks off out of sight.
  CombatActor* second = Player(Vec3(0.4f, 0.9f, 1.4f));
  auto* secondTarget = second->sceneObject().AddComponent<RecordingHittable>();
  Frames(2);
  player->transform().SetPosition(Vec3(0.0f, 0.9f, -30.0f));
  Frames(1);
  Decide();
  ASSERT_EQ(actor->GetTarget(), second);
  Seconds(1.6f);
  EXPECT_EQ(Hits(), 1);
  EXPECT_GE(secondTarget->hits.size(), 1u);
}

TEST_F(AttackHandlerTest, TheBiteTakesThePlayersHealthAndHisHitListenersHearIt) {
  Start(1.5f, false);
  engine::SceneObject* healthObject =
      world.Build(R"({"name": "Health", "components": [{"type": "HealthController", "fields": {"_maxHealth": 100}}]})");
  healthObject->transform().SetParent(&player->transform(), false);
  auto* health = healthObject->GetComponent<HealthController>();
  health->Init();
  std::vector<HitData> heard;
  health->OnHit.Listen(this, [&](const HitData& hit) { heard.push_back(hit); });
  Decide();
  Frames(1);
  EXPECT_FLOAT_EQ(health->CurrentValue(), 88.0f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(heard[0].Damage, 12.0f);
  EXPECT_EQ(heard[0].Attacker.Get(), &wolf->sceneObject());
  EXPECT_EQ(heard[0].Weapon, nullptr);
  health->OnHit.RemoveAll(this);
}

}  // namespace
