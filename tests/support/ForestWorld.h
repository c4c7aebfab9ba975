#pragma once

#include <filesystem>

#include "engine/math/Math.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/runtime/Engine.h"
#include "tests/support/GameWorld.h"

namespace testsupport {

// A game world with the data's physics and the forest's ground (template "Terrain", laid out
// from (-100, 0, -100) as in the game scene), after its first frame; GroundAt gives the height
// of the ground under a point.
class ForestWorld : public GameWorld {
 public:
  explicit ForestWorld(const std::filesystem::path& saveFolder)
      : GameWorld({saveFolder, "English", FROSTBOUND_DATA_DIR, /*physics=*/true}) {
    EXPECT_NE(Build(R"({"template": "Terrain", "position": [-100, 0, -100]})"), nullptr);
    Run().Step(1.0f / 30.0f);
    ground_ = engine::FindFirst<engine::HeightFieldCollider>(true);
    EXPECT_NE(ground_, nullptr);
  }

  float GroundAt(const engine::Vec3& p) const {
    return ground_ != nullptr ? ground_->HeightAt(p.x + 100.0f, p.z + 100.0f) : 0.0f;
  }

 private:
  const engine::HeightFieldCollider* ground_ = nullptr;
};

}  // namespace testsupport
