/*
 * Builds a body with two hittable parts and checks how damage from weapons, melee and the knife
 * reaches the one health value they share. The fixture boots a world, builds the body from JSON
 * and steps one frame, which hands that health to the parts, so a test can hit at once. Hits enter
 * through a part or through the body, and listeners on the body and the head copy what is reported
 * into two vectors. Each expectation sets the health left against what the listeners heard.
 */
#include "world/combat/HittableCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/Weapon.h"
#include "player/health/Health.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/combat/ComplexHittableCollider.h"

namespace {

// A creature's body of 100 shared health points: a flank (modifier 1) and
// a head (modifier 2), each with its own ray collider; the bow deals 35.
class HittableColliderTest : public ::testing::Test {
 protected:
  HittableColliderTest() : world({folder.Path()}) {
    world.Boot();
    engine::SceneObject* root = world.Build(R"({"name": "Body", "components": [
        {"type": "ComplexHittableCollider", "fields": {"_sharedData": {"Health": 100},
                                                       "_breakableObjectSettings": "Pine Settings"}}],
      "children": [
        {"name": "Flank", "layer": 12, "components": [
          {"type": "BoxCollider", "id": "flankRay"},
          {"type": "HittableCollider", "fields": {"_damageModifier": 1, "_raycastCollider": "flankRay"}}]},
        {"name": "Head", "layer": 12, "components": [
          {"type": "SphereCollider", "id": "headRay"},
          {"type": "HittableCollider", "fields": {"_damageModifier": 2, "_raycastCollider": "headRay"}}]}]})");
    world.Run().Step(0.02f);  // Start: the parts get the shared health
    body = root->GetComponent<ComplexHittableCollider>();
    flank = root->FindChild("Flank")->GetComponent<HittableCollider>();
    head = root->FindChild("Head")->GetComponent<HittableCollider>();
    bow = engine::DataLibrary::Current().FindAsset<Weapon>("Bow");
    // Only the body and the head are recorded. A hit on the flank shows up in the health alone.
    body->OnHit.Listen(this, [this](const HitData& h) { bodyHits.push_back(h); });
    head->OnHit.Listen(this, [this](const HitData& h) { headHits.push_back(h); });
  }
  // The listeners write to this fixture's vectors, and members die in reverse order, so the
  // vectors go before the world. The body's listeners are dropped while the vectors still exist.
  ~HittableColliderTest() override { body->ClearEvents(); }
  float Health() { return body->SharedHealth().CurrentValue(); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  ComplexHittableCollider* body = nullptr;
  HittableCollider* flank = nullptr;
  HittableCollider* head = nullptr;
  const Weapon* bow = nullptr;
  std::vector<HitData> bodyHits, headHits;
};

TEST_F(HittableColliderTest, APartTakesTheSharedHealthDownByItsModifierTheBodyWithout) {
  ASSERT_EQ(body->Parts().size(), 2u);
  head->OnInteraction(bow, engine::Vec3(1.0f, 2.0f, 3.0f), &head->transform(), nullptr, nullptr);
  EXPECT_FLOAT_EQ(Health(), 30.0f);  // 2 x 35
  ASSERT_EQ(headHits.size(), 1u);
  EXPECT_EQ(headHits[0].Weapon, bow);
  // The listener gets the weapon's own 35, not the 70 that the head's modifier took from the
  // health.
  EXPECT_FLOAT_EQ(headHits[0].Damage, 35.0f);
  EXPECT_EQ(headHits[0].ShotPosition, engine::Vec3(1.0f, 2.0f, 3.0f));

  body->OnInteraction(bow, engine::Vec3(0.0f), nullptr, nullptr, nullptr);
  // The bow's 35 is more than the 30 left, so the health stops at 0 instead of going to -5.
  EXPECT_FLOAT_EQ(Health(), 0.0f);
  // One entry after two hits: the head's hit told the head's listeners, not the body's.
  ASSERT_EQ(bodyHits.size(), 1u);
}

TEST_F(HittableColliderTest, MeleeHitsCarryNoWeaponAndAShotPositionAtMinusInfinity) {
  engine::SceneObject* wolf = world.Build(R"({"name": "Wolf"})");
  flank->Hit(12.0f, &flank->transform(), wolf);
  body->Hit(8.0f, nullptr, wolf);
  // 100 - 12 x 1 for the flank - 8 for the body.
  EXPECT_FLOAT_EQ(Health(), 80.0f);
  ASSERT_EQ(bodyHits.size(), 1u);
  const HitData& hit = bodyHits[0];
  EXPECT_EQ(hit.Weapon, nullptr);
  EXPECT_EQ(hit.Bullet.Get(), nullptr);
  EXPECT_EQ(hit.Attacker.Get(), wolf);
  EXPECT_FLOAT_EQ(hit.Damage, 8.0f);
  EXPECT_TRUE(std::isinf(hit.ShotPosition.x) && hit.ShotPosition.x < 0.0f);
}

TEST_F(HittableColliderTest, TheKnifeLowersTheBodysHealthWithoutTellingTheHitsListeners) {
  IBreakableObject& target = *body;
  EXPECT_NE(target.GetSettings(), nullptr);
  target.GetHit(engine::Vec3(0.0f), 20.0f);
  EXPECT_FLOAT_EQ(Health(), 80.0f);
  EXPECT_TRUE(bodyHits.empty());
  EXPECT_TRUE(target.IsAlive());
}

TEST_F(HittableColliderTest, AtDeathEveryPartBreaksAndLosesItsRayCollider) {
  int deaths = 0;
  std::vector<float> changes;
  const auto death = body->SubscribeToDeathEvent(nullptr, [&] { ++deaths; });
  body->SubscribeToHealthChangeEvent(nullptr, [&](float h) { changes.push_back(h); });
  TimeSystem* clock = TimeSystem::Instance();
  // The time is given in minutes, six hours past the start hour. The parts must then report hour
  // 6, so they count from the start hour and not from midnight.
  clock->SetTimeData(TimeData{static_cast<float>((clock->StartHour() + 6) * 60)});
  body->Hit(40.0f, nullptr, nullptr);
  EXPECT_FLOAT_EQ(body->GetNormalizedHealth(), 0.6f);
  // The head doubles the 40, and only 60 was left.
  head->Hit(40.0f, nullptr, nullptr);  // 80: dead
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(static_cast<IBreakableObject&>(*body).IsAlive());
  // The flank was never hit itself, yet it has to break along with the head.
  for (HittableCollider* part : {flank, head}) {
    EXPECT_FALSE(part->IsAlive());
    EXPECT_EQ(part->Data().HourOfDestroy, 6);
    EXPECT_FALSE(part->GetComponent<engine::Collider>()->Enabled());
  }
  // Listeners get the normalized health once per hit. The second value is 0, not the -0.2 that 60
  // - 80 would give, and dying adds no further call.
  EXPECT_EQ(changes, (std::vector<float>{0.6f, 0.0f}));
  body->UnsubscribeToDeathEvent(death);
}

TEST_F(HittableColliderTest, APartWithoutSharedDataTakesNothingAndSaysSo) {
  engine::SceneObject* loose = world.Build(R"({"name": "Loose", "components": [
      {"type": "HittableCollider", "fields": {"_damageModifier": 3}}]})");
  world.Run().Step(0.02f);
  engine::LogCapture log;
  loose->GetComponent<HittableCollider>()->Hit(10.0f, nullptr, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is not shared data!"));
  // The fixture's own body is in the same world and must not pay for the loose part's hit.
  EXPECT_FLOAT_EQ(Health(), 100.0f);
}

}  // namespace
