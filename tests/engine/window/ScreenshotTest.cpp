/*
 * Round-trips a small picture through WritePng and ReadImage in a temporary folder, then checks
 * that a wrong buffer size, a missing folder and a missing file are each refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/window/Screenshot.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(ScreenshotTest, APictureWrittenAsPngReadsBackTheSame) {
  testsupport::TempFolder folder;
  const int w = 3, h = 2;
  std::vector<uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) {
    // Red steps by 40 per pixel, 0 to 200 over the six pixels, so swapped rows or columns would
    // show in the comparison.
    rgba.insert(rgba.end(), {static_cast<uint8_t>(i * 40), 20, 200, 255});
  }
  const std::string file = (folder / "shot.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(file, w, h, rgba, error)) << error;
  int rw = 0, rh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadImage(file, rw, rh, back, error)) << error;
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(back, rgba);  // rows from the top both ways
}

TEST(ScreenshotTest, ABadSizeOrFolderIsAnError) {
  testsupport::TempFolder folder;
  std::string error;
  // A 2 x 2 picture at four bytes per pixel needs 16 bytes; only 4 are passed.
  EXPECT_FALSE(WritePng((folder / "a.png").string(), 2, 2, std::vector<uint8_t>(4), error));
  EXPECT_FALSE(WritePng((folder / "missing/a.png").string(), 1, 1, std::vector<uint8_t>(4), error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  EXPECT_FALSE(ReadImage((folder / "none.png").string(), w, h, pixels, error));
}

}  // namespace
}  // namespace engine
