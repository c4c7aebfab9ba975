/*
 * Checks that WindowSettings::Read fills its fields from JSON and keeps defaults for absent ones,
 * that a wrong value yields no settings and one error, and that the shipped settings file loads.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/window/WindowSettings.h"

namespace engine {
namespace {

TEST(WindowSettingsTest, ReadsEveryFieldAndKeepsDefaultsForTheRest) {
  std::vector<std::string> errors;
  // The last argument makes the parser ignore comments, which lets the // line in the text
  // through.
  const auto s = WindowSettings::Read(nlohmann::json::parse(R"(// the window
    {"title": "Snow", "width": 800, "height": 600, "vsync": true,
     "fontFiles": ["a.ttf", "b.ttf"], "outlineColor": "#00FF00"})",
                                                            nullptr, true, true),
                                      "test", errors);
  ASSERT_TRUE(s) << errors.front();
  EXPECT_EQ(s->title, "Snow");
  EXPECT_EQ(s->width, 800);
  EXPECT_EQ(s->height, 600);
  EXPECT_TRUE(s->vsync);
  EXPECT_TRUE(s->resizable);  // default
  EXPECT_EQ(s->fontFiles, (std::vector<std::string>{"a.ttf", "b.ttf"}));
  EXPECT_EQ(s->outlineColor, Color(0, 1, 0));
  // Compared with a default-built object rather than a number, so the test still holds when the
  // default changes.
  EXPECT_FLOAT_EQ(s->outlineWidth, WindowSettings{}.outlineWidth);
}

class BadWindowSettingsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadWindowSettingsTest, WrongValuesAreRefusedWithTheirName) {
  std::vector<std::string> errors;
  EXPECT_FALSE(WindowSettings::Read(nlohmann::json::parse(GetParam()), "test", errors))
      << GetParam();
  // Each case has a single mistake, so exactly one error is expected.
  ASSERT_EQ(errors.size(), 1u) << GetParam();
}

// Besides wrong types and ranges, the cases hold a list in place of the object and a misspelt key,
// which is refused rather than ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWindowSettingsTest,
    ::testing::Values("[1, 2]", "{\"width\": 0}", "{\"height\": -5}", "{\"title\": 3}",
                      "{\"fontFiles\": \"a.ttf\"}", "{\"fontFiles\": [1]}",
                      "{\"outlineColor\": \"yellow\"}", "{\"fontBakeSize\": 2}",
                      "{\"multisamples\": -1}", "{\"particleSize\": 0}", "{\"width\": \"wide\"}",
                      "{\"widht\": 800}"));

TEST(WindowSettingsTest, TheShippedSettingsLoad) {
  std::vector<std::string> errors;
  const auto s = WindowSettings::LoadFile(FROSTBOUND_DATA_DIR "/window/settings.json", errors);
  ASSERT_TRUE(s) << errors.front();
  EXPECT_FALSE(s->fontFiles.empty());
}

}  // namespace
}  // namespace engine
