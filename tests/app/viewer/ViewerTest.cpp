// Runs the viewer in a real window under Xvfb (a virtual X display) with
// Mesa's software OpenGL, takes a screenshot of the sample scene and checks
// that it shows the scene and the HUD. No GPU is needed; without xvfb-run
// the test is skipped.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ViewerTest, TheSampleSceneAndItsHudShowInTheWindow) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::string shot = (folder / "shot.png").string();
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_VIEWER) + "' --data '" + FROSTBOUND_DATA_DIR +
          "' --scene 'Viewer Sample' --save-dir '" + (folder / "save").string() +
          "' --screenshot-at 1.5 '" + shot + "'",
      (folder / "log.txt").string());
  ASSERT_EQ(std::system(command.c_str()), 0) << "the viewer failed, see " << command;

  testsupport::Picture p;
  std::string error;
  ASSERT_TRUE(p.Load(shot, error)) << error;
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);

  // Not a blank frame: the sky above is blue, the snow below is bright.
  const int w = p.width;
  const int sky = p.Count(400, 150, 900, 200, [](int r, int g, int b) { return b > r + 20; });
  EXPECT_GT(sky, 500 * 50 / 2);
  const int snow = p.Count(0, 640, w, 720, [](int r, int g, int b) {
    return r > 190 && g > 190 && b > 200;
  });
  EXPECT_GT(snow, w * 80 * 3 / 4);
  // The pines: dark green crowns in the middle of the picture.
  const int pines = p.Count(0, 100, w, 400, [](int r, int g, int b) {
    return g > r + 15 && g > b && g < 160;
  });
  EXPECT_GT(pines, 5000);
  // The fire's emissive flame: orange below the middle.
  const int fire = p.Count(560, 380, 800, 520, [](int r, int g, int b) {
    return r > 200 && g > 80 && g < 200 && b < 90;
  });
  EXPECT_GT(fire, 200);

  // The HUD: the red health bar and the white clock text in the panel at
  // the top left, the orange warmth dial at the top right.
  const int health = p.Count(30, 70, 380, 120, [](int r, int g, int b) {
    return r > 180 && g < 90 && b < 90;
  });
  EXPECT_GT(health, 1500);
  const int clockText = p.Count(30, 30, 380, 65, [](int r, int g, int b) {
    return r > 220 && g > 220 && b > 220;
  });
  EXPECT_GT(clockText, 100);
  const int dial = p.Count(w - 140, 20, w - 20, 140, [](int r, int g, int b) {
    return r > 220 && g > 130 && g < 200 && b < 100;
  });
  EXPECT_GT(dial, 3000);
}

}  // namespace
