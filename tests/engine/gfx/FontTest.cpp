/*
 * Checks text handling from bytes to placed glyphs: decoding UTF-8, baking a font into an atlas,
 * measuring strings and laying them out in a box. The decoding cases are a table run through one
 * parameterized test. The atlas and layout tests each load a fresh font from a system file, so
 * they need that file to be installed. The last test covers loads that fail and the state the font
 * is left in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// The system font the window's settings name first (fonts-dejavu-core).
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Some texts are written as plain non-ASCII literals, so the expected code points hold only if the
// compiler keeps this source as UTF-8.
struct Utf8Case {
  std::string text;
  std::vector<uint32_t> codepoints;
};

class DecodeUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, DecodesCodePointsAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8(GetParam().text), GetParam().codepoints);
}

// Each rejected byte gives its own U+FFFD: the overlong pair yields two and the encoded surrogate
// three, while a lead byte at the end of the text yields one. The literal after "a\x80" is split
// because a hex escape would otherwise take in the following b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeUtf8Test,
    ::testing::Values(Utf8Case{"Day 1", {'D', 'a', 'y', ' ', '1'}},
                      Utf8Case{"Мороз", {0x41C, 0x43E, 0x440, 0x43E, 0x437}},
                      Utf8Case{"ağaç…", {'a', 0x11F, 'a', 0xE7, 0x2026}},
                      Utf8Case{"\xF0\x9F\x94\xA5", {0x1F525}},
                      // A lone continuation byte, a cut sequence, an overlong slash.
                      Utf8Case{"a\x80" "b", {'a', 0xFFFD, 'b'}},
                      Utf8Case{"\xD0", {0xFFFD}},
                      Utf8Case{"\xC0\xAF", {0xFFFD, 0xFFFD}},
                      // An encoded surrogate is not a character.
                      Utf8Case{"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}}));

class FontTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
  // without checking that it loaded.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(font.Load(kFontFile, 32, error)) << error;
  }
  Font font;
};

TEST_F(FontTest, BakesTheGameLanguagesIntoOneAtlas) {
  EXPECT_GT(font.AtlasWidth(), 0);
  // The atlas has one element per pixel. Widening the width first makes the multiplication itself
  // run in size_t.
  EXPECT_EQ(font.Atlas().size(), static_cast<size_t>(font.AtlasWidth()) * font.AtlasHeight());
  for (uint32_t cp : {uint32_t('A'), 0xE7u, 0x11Fu, 0x131u, 0x416u, 0x44Fu, 0x2026u, 0x2116u}) {
    EXPECT_TRUE(font.HasGlyph(cp)) << std::hex << cp;
  }
  EXPECT_FALSE(font.HasGlyph(0x4E2D));  // CJK is not baked
}

TEST_F(FontTest, WidthsScaleWithTheSizeAndUnknownCharactersDrawAsQuestionMarks) {
  // The font is baked at 32, so neither 20 nor 40 is the baked size and both widths come from
  // scaling.
  const float w = font.Measure("Frostbound", 20.0f);
  EXPECT_GT(w, 0.0f);
  EXPECT_NEAR(font.Measure("Frostbound", 40.0f), 2.0f * w, 1e-3f);
  // These three bytes encode U+4E2D, the character the atlas test shows is not baked. They must
  // measure as one question mark and give one quad, not three.
  EXPECT_FLOAT_EQ(font.Measure("\xE4\xB8\xAD", 20.0f), font.Measure("?", 20.0f));
  EXPECT_EQ(font.Layout("\xE4\xB8\xAD", 20.0f, {0, 0, 100, 100}, TextAnchor::UpperLeft).size(),
            1u);
}

TEST_F(FontTest, LayoutWrapsBetweenWordsAndPlacesLinesByTheAnchor) {
  // The y axis points up here: the box spans 100 to 200, and its top edge is y + height. Upper
  // text therefore ends near 200 and lower text starts near 100.
  const Rect box{100, 100, 200, 100};
  const float size = 20.0f;
  const float wordWidth = font.Measure("snow", size);
  // Two words must fit side by side, or the wrapping check further down would say nothing about
  // breaking between words.
  ASSERT_LT(wordWidth * 2, box.width);
  // One line in the box, left and top.
  auto quads = font.Layout("snow", size, box, TextAnchor::UpperLeft);
  // One quad per visible character, in reading order, so front and back are the first and last
  // letters of the line.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_GE(quads.front().min.x, box.x);
  EXPECT_LE(quads.front().min.x, box.x + 3.0f);
  EXPECT_LE(quads.front().max.y, box.y + box.height);
  EXPECT_GT(quads.front().max.y, box.y + box.height - size);
  // Right and bottom.
  quads = font.Layout("snow", size, box, TextAnchor::LowerRight);
  EXPECT_NEAR(quads.back().max.x, box.x + box.width, 3.0f);
  EXPECT_LT(quads.back().min.y, box.y + size * 0.5f);
  // Centred horizontally.
  quads = font.Layout("snow", size, box, TextAnchor::MiddleCenter);
  const float mid = (quads.front().min.x + quads.back().max.x) * 0.5f;
  EXPECT_NEAR(mid, box.x + box.width * 0.5f, 2.0f);

  // Too long for one line: broken between words, each line inside the box.
  std::string words;
  for (int i = 0; i < 12; ++i) words += "snow ";
  quads = font.Layout(words, size, box, TextAnchor::UpperLeft);
  float lowest = 1e9f, rightmost = 0.0f;
  for (const auto& q : quads) {
    lowest = std::min(lowest, q.min.y);
    rightmost = std::max(rightmost, q.max.x);
  }
  EXPECT_LE(rightmost, box.x + box.width + 0.5f);
  // With the top of the box at 200, the lowest glyph must lie more than two line heights beneath
  // it.
  EXPECT_LT(lowest, box.y + box.height - 2.0f * font.LineHeight(size));  // three lines at least
  // A line break is a break.
  const auto two = font.Layout("a\nb", size, box, TextAnchor::UpperLeft);
  // The line break itself produces no quad, leaving one for each letter.
  ASSERT_EQ(two.size(), 2u);
  // The first line is the higher one, so the difference is positive. The bottoms of two different
  // letters are compared, not their baselines, hence the tolerance.
  EXPECT_NEAR(two[0].min.y - two[1].min.y, font.LineHeight(size), 2.0f);
  // A word longer than the box stands alone on its line, past the edge.
  const auto longWord = font.Layout("Frostboundfrostbound", size, {0, 0, 20, 100},
                                    TextAnchor::UpperLeft);
  // The word has 20 letters and the box is just 20 wide. All of them get a quad, so an overlong
  // word is neither cut nor dropped.
  EXPECT_EQ(longWord.size(), 20u);
}

TEST(FontLoadTest, AMissingFileOrAFileThatIsNoFontIsAnError) {
  Font font;
  std::string error;
  EXPECT_FALSE(font.Load("/no/such/font.ttf", 32, error));
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
  testsupport::TempFolder folder;
  const std::string file = (folder / "text.ttf").string();
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before Load opens the file.
  std::ofstream(file) << "not a font at all";
  EXPECT_FALSE(font.Load(file, 32, error));
  EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
  // The same font has now failed to load twice. It must still report itself as not loaded, and
  // laying out text with it gives an empty list.
  EXPECT_FALSE(font.Loaded());
  EXPECT_TRUE(font.Layout("x", 10.0f, {0, 0, 10, 10}, TextAnchor::UpperLeft).empty());
}

}  // namespace
}  // namespace engine
