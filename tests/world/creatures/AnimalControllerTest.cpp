// The creature's root: its goal without a fight, and the arrows that stick in it.
#include "world/creatures/AnimalController.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Weapon.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/combat/Arrow.h"
#include "world/creatures/AnimalRigHandler.h"

namespace {

using engine::Vec3;

class AnimalControllerTest : public testsupport::CreatureWorld {};

TEST_F(AnimalControllerTest, WithoutAFightItPatrolsOrWhenItMayNotScouts) {
  Ground();
  AnimalController* patrolling = Creature("Rabbit", Vec3(-5, 0, 0));
  engine::SceneObject* o = world.Build(R"({"template": "Rabbit", "position": [5, 0, 0], "overrides": [
      {"type": "AnimalController", "fields": {"_canPatrol": false}}]})");
  eventful.emplace_back(o);
  AnimalController* scouting = o->GetComponent<AnimalController>();
  Frames(2);
  SetEvents();
  EXPECT_EQ(patrolling->Goal(), AITarget::Patrol);
  EXPECT_EQ(scouting->Goal(), AITarget::Scout);
  EXPECT_EQ(scouting->GetTarget(), nullptr);
}

TEST_F(AnimalControllerTest, AnArrowHangsOnTheNearestBoneAndAFarOneSlidesIn) {
  Ground();
  AnimalController* wolf = Creature("Wolf", Vec3(0, 0, 0));
  Frames(2);
  SetEvents();
  const Weapon* bow = engine::DataLibrary::Current().FindAsset<Weapon>("Bow");
  const engine::Transform* neck = wolf->transform().Find("Model/Neck");
  ASSERT_NE(neck, nullptr);
  auto shoot = [&](const Vec3& at) {
    engine::SceneObject* arrow = engine::SceneObject::Create("Arrow");
    arrow->AddComponent<Arrow>();
    arrow->transform().SetPosition(at);
    wolf->OnInteraction(bow, at + Vec3(0, 0, 10), &arrow->transform(), nullptr, nullptr);
    return &arrow->transform();
  };
  // 0.3 m above the neck: it stays where it struck (the slide starts beyond about 0.45 m).
  engine::Transform* near = shoot(neck->Position() + Vec3(0, 0.3f, 0));
  EXPECT_EQ(near->Parent(), neck);
  Seconds(0.5f);
  EXPECT_NEAR(engine::math::Magnitude(near->LocalPosition()), 0.3f, 1e-4f);
  // 1 m in front of the neck: hung on it and slid to 0.2 m from it in 0.3 s.
  engine::Transform* far = shoot(neck->Position() + Vec3(0, 0, 1.0f));
  EXPECT_EQ(far->Parent(), neck);
  Seconds(0.15f);
  const float halfway = engine::math::Magnitude(far->LocalPosition());
  EXPECT_GT(halfway, 0.3f);
  EXPECT_LT(halfway, 0.9f);
  Seconds(0.2f);
  EXPECT_NEAR(engine::math::Magnitude(far->LocalPosition()), 0.2f, 1e-3f);
  // The shots took their damage from the body's shared health.
  EXPECT_LT(wolf->GetNormalizedHealth(), 1.0f);
}

}  // namespace
