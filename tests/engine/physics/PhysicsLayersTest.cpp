#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {

TEST(PhysicsLayers, ParsesNamesAndIgnoredPairs) {
  const PhysicsLayers layers = PhysicsLayers::Parse(R"({
    "layers": { "0": "Default", "8": "Player", "31": "Last" },
    "ignoreCollisions": [["Player", "Last"]]
  })");
  EXPECT_EQ(layers.NameToLayer("Player"), 8);
  EXPECT_EQ(layers.LayerToName(31), "Last");
  EXPECT_EQ(layers.LayerToName(3), "");
  EXPECT_EQ(layers.NameToLayer("Nope"), -1);
  EXPECT_EQ(layers.GetMask({"Default", "Player", "Nope"}), (1 << 0) | (1 << 8));
  EXPECT_FALSE(layers.Collides(8, 31));
  EXPECT_FALSE(layers.Collides(31, 8));
  EXPECT_TRUE(layers.Collides(8, 8));
  EXPECT_TRUE(layers.Collides(3, 31));  // unnamed layers collide too
  EXPECT_EQ(layers.CollisionMask(8) & (1u << 31), 0u);
}

TEST(PhysicsLayers, RefusesFaultyFilesWithAClearMessage) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"[1]", "must hold an object"},
      {R"({"layers": {"32": "Far"}})", "\"32\" is not a whole number from 0 to 31"},
      {R"({"layers": {"x": "Bad"}})", "\"x\" is not a whole number"},
      {R"({"layers": {"1": "A", "2": "A"}})", "\"A\" is used twice"},
      {R"({"layers": {"1": 5}})", "is not a string"},
      {R"({"layers": {"1": "A"}, "ignoreCollisions": [["A", "B"]]})", "unknown layer \"B\""},
      {R"({"ignoreCollisions": [["Default"]]})", "must be two layer names"},
  };
  for (const Case& c : cases) {
    try {
      PhysicsLayers::Parse(c.json);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.json << " -> " << e.what();
    }
  }
}

TEST(PhysicsLayers, TheShippedFileLoads) {
  const PhysicsLayers layers = PhysicsLayers::LoadFile(FROSTBOUND_DATA_DIR "/physics/layers.json");
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_GE(layers.NameToLayer("Breakable"), 0);
  EXPECT_THROW(PhysicsLayers::LoadFile(FROSTBOUND_DATA_DIR "/physics/missing.json"),
               std::runtime_error);
}

TEST(PhysicsLayers, ChangesCountAsNewVersions) {
  PhysicsLayers layers;
  const uint64_t v = layers.Version();
  layers.SetCollision(1, 2, false);
  EXPECT_GT(layers.Version(), v);
  EXPECT_FALSE(layers.Collides(2, 1));
  layers.SetCollision(2, 1, true);
  EXPECT_TRUE(layers.Collides(1, 2));
  layers.SetCollision(40, 1, false);  // out of range: ignored
  EXPECT_FALSE(layers.Collides(40, 1));
}

}  // namespace
}  // namespace engine
