#include "world/persistence/PhysicalCollectable.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(PhysicalCollectableTest, ThrownLootFallsThenLiesStillWithoutItsCollider) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path(), "English", FROSTBOUND_DATA_DIR, /*physics=*/true});
  engine::SceneObject* loot = world.Build(R"({"name": "Meat", "position": [0, 5, 0], "components": [
      {"type": "Rigidbody", "id": "body", "fields": {"isKinematic": true, "useGravity": false}},
      {"type": "SphereCollider", "id": "shape", "enabled": false, "fields": {"radius": 0.2}},
      {"type": "PhysicalCollectable", "fields": {"_rb": "body", "_collider": "shape"}}]})");
  ASSERT_NE(loot, nullptr);
  auto* body = loot->GetComponent<engine::Rigidbody>();
  auto* shape = loot->GetComponent<engine::Collider>();
  loot->GetComponent<PhysicalCollectable>()->Init();
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_TRUE(shape->Enabled());
  const auto seconds = [&](int tenths) {
    for (int i = 0; i < tenths; ++i) world.Run().Step(0.1f);
  };
  seconds(5);
  EXPECT_LT(loot->transform().Position().y, 5.0f);  // falling
  seconds(24);
  EXPECT_FALSE(body->IsKinematic());  // 2.9 s: still settling
  seconds(2);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
  EXPECT_FALSE(shape->Enabled());
}

}  // namespace
