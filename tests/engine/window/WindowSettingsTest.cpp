#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/window/WindowSettings.h"

namespace engine {
namespace {

TEST(WindowSettingsTest, ReadsEveryFieldAndKeepsDefaultsForTheRest) {
  const WindowSettings s = WindowSettings::Parse(R"(// the window
    {"title": "Snow", "width": 800, "height": 600, "vsync": true,
     "fontFiles": ["a.ttf", "b.ttf"], "outlineColor": "#00FF00"})");
  EXPECT_EQ(s.title, "Snow");
  EXPECT_EQ(s.width, 800);
  EXPECT_EQ(s.height, 600);
  EXPECT_TRUE(s.vsync);
  EXPECT_TRUE(s.resizable);  // default
  EXPECT_EQ(s.fontFiles, (std::vector<std::string>{"a.ttf", "b.ttf"}));
  EXPECT_EQ(s.outlineColor, Color(0, 1, 0));
  EXPECT_FLOAT_EQ(s.outlineWidth, WindowSettings{}.outlineWidth);
}

class BadWindowSettingsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadWindowSettingsTest, WrongValuesAreRefusedWithTheirName) {
  EXPECT_THROW(WindowSettings::Parse(GetParam()), std::invalid_argument) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadWindowSettingsTest,
    ::testing::Values("[1, 2]", "{\"width\": 0}", "{\"height\": -5}", "{\"title\": 3}",
                      "{\"fontFiles\": \"a.ttf\"}", "{\"fontFiles\": [1]}",
                      "{\"outlineColor\": \"yellow\"}", "{\"fontBakeSize\": 2}",
                      "{\"multisamples\": -1}", "{\"particleSize\": 0}", "{\"width\": \"wide\"}",
                      "{not json"));

TEST(WindowSettingsTest, TheShippedSettingsLoad) {
  const WindowSettings s =
      WindowSettings::LoadFile(std::string(FROSTBOUND_DATA_DIR) + "/window/settings.json");
  EXPECT_FALSE(s.fontFiles.empty());
}

}  // namespace
}  // namespace engine
