/*
 * Builds a blood drop from JSON in a booted world, hands it a made-up wall contact by calling its
 * collision handler directly, and checks that it leaves a single, rightly turned stamp and
 * switches itself off.
 */
#include "player/health/BloodPoint.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/ExpectMath.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(BloodPoint, LeavesOneStampUnderItselfFacingAlongTheSurfaceAndGoes) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  engine::SceneObject* drop = world.Build(R"({"name": "Drop", "position": [2, 1, 3], "components": [
    {"type": "BloodPoint", "fields": {"_bloodStamp": "BloodStamp"}}]})");
  auto* point = drop->GetComponent<BloodPoint>();

  engine::Collision wall;  // a wall facing -z
  engine::ContactPoint contact;
  contact.point = engine::Vec3(2, 1, 3);
  contact.normal = engine::Vec3(0, 0, -1);
  wall.contacts.push_back(contact);
  point->OnCollisionEnter(wall);

  engine::SceneObject* stamp = engine::Engine::Current().FindObject("Blood Stamp(Clone)");
  ASSERT_NE(stamp, nullptr);
  // The drop sits at y = 1 and the stamp 0.1 below it.
  testsupport::ExpectVecNear(stamp->transform().Position(), engine::Vec3(2, 0.9f, 3));
  // Its face (local up) points at the drop's position plus three normals.
  const engine::Vec3 towards = engine::math::Normalized(engine::Vec3(0, 0.1f, -3));
  // Three normals from the drop give (2, 1, 0); less the stamp's (2, 0.9, 3) that is (0, 0.1, -3).
  // A dot product above 0.999 allows about 2.5 degrees of error.
  EXPECT_GT(glm::dot(stamp->transform().Up(), towards), 0.999f);
  EXPECT_FALSE(drop->ActiveSelf());

  drop->SetActive(true);
  point->OnCollisionEnter(wall);  // only the first contact leaves a stamp
  world.Run().Step(0.01f);
  int stamps = 0;
  // Only root objects are counted, so this relies on stamps having no parent.
  for (engine::SceneObject* root : engine::Engine::Current().ActiveScene().RootObjects()) {
    stamps += root->Name() == "Blood Stamp(Clone)" ? 1 : 0;
  }
  EXPECT_EQ(stamps, 1);
}

}  // namespace
