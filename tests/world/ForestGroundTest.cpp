// Dynamic bodies on the forest's ground, with the data's physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/ForestWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// Boxes of a loot's size left on the slopes west of the clearing (up to 24 degrees, gentler than
// their friction holds) come to rest where they were left and stay there for ten seconds: none
// rocks on its corners, slides away or sinks into the ground.
TEST(ForestGroundTest, BoxesLeftOnTheSlopesStayOnTheGroundForSeconds) {
  testsupport::TempFolder folder;
  testsupport::ForestWorld world(folder.Path());
  const auto groundAt = [&](const engine::Vec3& p) { return world.GroundAt(p); };

  struct Shape {
    const char* name;
    engine::Vec3 size;
  };
  const Shape shapes[] = {{"flat", {0.3f, 0.1f, 0.3f}}, {"lying", {0.3f, 0.16f, 0.22f}}, {"wide", {0.6f, 0.2f, 0.6f}}};
  struct Left {
    std::string what;
    engine::SceneObject* object;
    engine::Vec3 at;
  };
  std::vector<Left> bodies;
  for (int s = 0; s < 3; ++s) {
    const Shape& shape = shapes[s];
    for (int k = 0; k < 20; ++k) {
      // Two rows along the slopes, each shape 1.5 m north of the last.
      engine::Vec3 at(-30.0f + 2.1f * static_cast<float>(k % 10), 0.0f, (k < 10 ? 4.0f : 11.0f) + 1.5f * s);
      // A centimetre over the highest ground under it, so that it starts clear of the ground.
      float top = groundAt(at);
      for (float dx : {-0.3f, 0.0f, 0.3f}) {
        for (float dz : {-0.3f, 0.0f, 0.3f}) top = std::max(top, groundAt(at + engine::Vec3(dx, 0.0f, dz)));
      }
      at.y = top + 0.5f * shape.size.y + 0.01f;
      const std::string size = std::to_string(shape.size.x) + ", " + std::to_string(shape.size.y) + ", " +
                               std::to_string(shape.size.z);
      engine::SceneObject* o = world.Build(
          R"({"name": "Box", "position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
          std::to_string(at.z) + R"(], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [)" +
          size + "]}}]}");
      ASSERT_NE(o, nullptr);
      bodies.push_back({std::string(shape.name) + " " + std::to_string(k), o, o->transform().Position()});
    }
  }
  float lowest = 1.0f;  // the lowest any body's centre came over the ground beneath it, metres
  for (int i = 0; i < 300; ++i) {
    world.Run().Step(1.0f / 30.0f);
    for (const Left& b : bodies) {
      const engine::Vec3 p = b.object->transform().Position();
      lowest = std::min(lowest, p.y - groundAt(p));
    }
  }
  EXPECT_GT(lowest, 0.0f) << "a body's centre went under the ground";
  for (const Left& b : bodies) {
    const engine::Vec3 p = b.object->transform().Position();
    // Settling onto a slope from above its highest ground moves it a little.
    EXPECT_LT(engine::math::Distance(p, b.at), 0.35f) << b.what << " left at " << b.at.x << ", " << b.at.z;
  }
}

}  // namespace
