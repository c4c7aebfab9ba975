/*
 * Tests the layer table: names, masks and the matrix of which layers collide, read from JSON or
 * changed in code. Faulty input must yield no table and one message that names the field. Layer
 * indices run from 0 to 31, so that a set of layers fits the bits of one int.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {

TEST(PhysicsLayers, ParsesNamesAndIgnoredPairs) {
  std::vector<std::string> errors;
  const auto read = PhysicsLayers::Read(nlohmann::json::parse(R"({
    "layers": { "0": "Default", "8": "Player", "31": "Last" },
    "ignoreCollisions": [["Player", "Last"]]
  })"),
                                        "test", errors);
  ASSERT_TRUE(read) << errors.front();
  const PhysicsLayers& layers = *read;
  EXPECT_EQ(layers.NameToLayer("Player"), 8);
  EXPECT_EQ(layers.LayerToName(31), "Last");
  EXPECT_EQ(layers.LayerToName(3), "");
  EXPECT_EQ(layers.NameToLayer("Nope"), -1);
  // An unknown name adds no bit, so the result is 1 + 256 = 257.
  EXPECT_EQ(layers.GetMask({"Default", "Player", "Nope"}), (1 << 0) | (1 << 8));
  // The file lists the pair once, as Player and Last; it has to hold in both orders.
  EXPECT_FALSE(layers.Collides(8, 31));
  EXPECT_FALSE(layers.Collides(31, 8));
  EXPECT_TRUE(layers.Collides(8, 8));
  EXPECT_TRUE(layers.Collides(3, 31));  // unnamed layers collide too
  // Bit n of the mask speaks for layer n, so bit 31 is clear here.
  EXPECT_EQ(layers.CollisionMask(8) & (1u << 31), 0u);
}

TEST(PhysicsLayers, RefusesFaultyFilesWithAClearMessage) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each text holds exactly one fault, because the loop expects exactly one error. The message
  // need only be part of that error.
  const Case cases[] = {
      {R"({"layers": {"32": "Far"}})", "field 'layers.32': is not a layer index"},
      {R"({"layers": {"x": "Bad"}})", "field 'layers.x': is not a layer index"},
      {R"({"layers": {"1": "A", "2": "A"}})", "field 'layers.2': the name \"A\" is used twice"},
      {R"({"layers": {"1": 5}})", "field 'layers.1': expected a text"},
      {R"({"layers": {"1": "A"}, "ignoreCollisions": [["A", "B"]]})",
       "field 'ignoreCollisions[0]': unknown layer \"B\""},
      {R"({"ignoreCollisions": [["Default"]]})", "field 'ignoreCollisions[0]': expected a list of 2"},
      {R"([1])", "test: expected an object of fields"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(PhysicsLayers::Read(nlohmann::json::parse(c.json), "test", errors)) << c.json;
    ASSERT_EQ(errors.size(), 1u) << c.json;
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << c.json << " -> " << errors[0];
  }
}

TEST(PhysicsLayers, TheShippedFileLoads) {
  std::vector<std::string> errors;
  const auto layers = PhysicsLayers::LoadFile(FROSTBOUND_DATA_DIR "/physics/layers.json", errors);
  ASSERT_TRUE(layers) << errors.front();
  EXPECT_EQ(layers->NameToLayer("Default"), 0);
  EXPECT_GE(layers->NameToLayer("Breakable"), 0);
  // The vector is shared with the load above, and one entry is expected after both loads.
  EXPECT_FALSE(PhysicsLayers::LoadFile(FROSTBOUND_DATA_DIR "/physics/missing.json", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("physics/missing.json cannot be read"), std::string::npos) << errors[0];
}

TEST(PhysicsLayers, ChangesCountAsNewVersions) {
  PhysicsLayers layers;
  const uint64_t v = layers.Version();
  layers.SetCollision(1, 2, false);
  // Only growth is checked, so the step between versions is free to change.
  EXPECT_GT(layers.Version(), v);
  EXPECT_FALSE(layers.Collides(2, 1));
  layers.SetCollision(2, 1, true);
  EXPECT_TRUE(layers.Collides(1, 2));
  layers.SetCollision(40, 1, false);  // out of range: ignored
  // An index outside the table collides with nothing, unlike an unnamed layer inside it, which
  // collides by default.
  EXPECT_FALSE(layers.Collides(40, 1));
}

}  // namespace
}  // namespace engine
