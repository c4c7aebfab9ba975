#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

TEST(PhysicsSettings, ReadsFieldsAndKeepsDefaultsForMissingOnes) {
  const PhysicsSettings s = PhysicsSettings::Parse(R"({"gravity": [0, -20, 0], "sleepTime": 1})");
  EXPECT_EQ(s.gravity, Vec3(0, -20, 0));
  EXPECT_FLOAT_EQ(s.sleepTime, 1.0f);
  EXPECT_FLOAT_EQ(s.defaultFriction, PhysicsSettings{}.defaultFriction);
  const PhysicsSettings shipped =
      PhysicsSettings::LoadFile(FROSTBOUND_DATA_DIR "/physics/settings.json");
  EXPECT_LT(shipped.gravity.y, 0.0f);
}

TEST(PhysicsSettings, RefusesWrongTypesAndRanges) {
  for (const char* json :
       {R"({"gravity": [0, 1]})", R"({"solverIterations": 1.5})", R"({"defaultBounciness": 2})",
        R"({"contactOffset": -1})", R"({"sleepTime": "long"})"}) {
    EXPECT_THROW(PhysicsSettings::Parse(json), std::invalid_argument) << json;
  }
}

}  // namespace
}  // namespace engine
