#include "world/persistence/PhysicalCollectable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/ForestWorld.h"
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

// A creature's loot is thrown out 3 m over its body (DeathHandler): over the forest's uneven
// ground, a row of drops of each kind, each must come to rest on the ground, not in or under it.
TEST(PhysicalCollectableTest, LootThrownOverTheForestComesToRestOnItsGround) {
  testsupport::TempFolder folder;
  testsupport::ForestWorld world(folder.Path());
  const auto groundAt = [&](const engine::Vec3& p) { return world.GroundAt(p); };
  for (const std::string loot : {"MeatLoot", "SkinLoot"}) {
    std::vector<engine::SceneObject*> drops;
    for (int k = 0; k < 20; ++k) {
      // Spread over the clearing and the slopes east of it, 3 m apart.
      engine::Vec3 at(-1.0f + 3.05f * static_cast<float>(k), 0.0f, 11.0f + 2.0f * static_cast<float>(k % 2));
      at.y = groundAt(at) + 3.0f;
      engine::SceneObject* drop = world.Build(R"({"template": ")" + loot + R"(", "position": [)" +
                                              std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                                              std::to_string(at.z) + "]}");
      ASSERT_NE(drop, nullptr);
      drop->GetComponent<PhysicalCollectable>()->Init();
      drops.push_back(drop);
    }
    for (int i = 0; i < 75; ++i) world.Run().Step(1.0f / 30.0f);  // 2.5 s: down and settled
    for (size_t k = 0; k < drops.size(); ++k) {
      const engine::Vec3 p = drops[k]->transform().Position();
      EXPECT_NEAR(p.y, groundAt(p), 0.3f) << loot << " " << k << " at " << p.x << ", " << p.z;
    }
    for (engine::SceneObject* drop : drops) engine::Destroy(drop);
    world.Run().Step(1.0f / 30.0f);
  }
}

}  // namespace
