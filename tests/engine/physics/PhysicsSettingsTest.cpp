/*
 * Tests reading physics settings from JSON: given fields replace the defaults, absent ones keep
 * them, and a wrong type or range refuses the whole text with one error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

TEST(PhysicsSettings, ReadsFieldsAndKeepsDefaultsForMissingOnes) {
  std::vector<std::string> errors;
  const auto s = PhysicsSettings::Read(
      nlohmann::json::parse(R"({"gravity": [0, -20, 0], "sleepTime": 1})"), "test", errors);
  ASSERT_TRUE(s) << errors.front();
  EXPECT_EQ(s->gravity, Vec3(0, -20, 0));
  EXPECT_FLOAT_EQ(s->sleepTime, 1.0f);
  // Compared with a fresh object and not a number, so the default may change without breaking this
  // test.
  EXPECT_FLOAT_EQ(s->defaultFriction, PhysicsSettings{}.defaultFriction);
  const auto shipped = PhysicsSettings::LoadFile(FROSTBOUND_DATA_DIR "/physics/settings.json", errors);
  ASSERT_TRUE(shipped) << errors.front();
  EXPECT_LT(shipped->gravity.y, 0.0f);
  EXPECT_TRUE(errors.empty());
}

TEST(PhysicsSettings, RefusesWrongTypesAndRanges) {
  // In turn: a vector with two parts, a fraction for a whole count, a value above its range, one
  // below it, and text for a number.
  for (const char* json :
       {R"({"gravity": [0, 1]})", R"({"solverIterations": 1.5})", R"({"defaultBounciness": 2})",
        R"({"contactOffset": -1})", R"({"sleepTime": "long"})"}) {
    std::vector<std::string> errors;
    EXPECT_FALSE(PhysicsSettings::Read(nlohmann::json::parse(json), "test", errors)) << json;
    EXPECT_EQ(errors.size(), 1u) << json;
  }
}

}  // namespace
}  // namespace engine
