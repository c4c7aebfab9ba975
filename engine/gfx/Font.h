#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Text.h"

namespace engine {

// The code points of a UTF-8 text; a malformed sequence reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

// A TrueType font baked into one alpha atlas (stb_truetype) at one pixel
// size, drawn scaled to any size. Baked: printable ASCII, Latin-1 and
// Latin Extended-A (Portuguese, Turkish), Cyrillic (Russian) and the common
// punctuation (dashes, quotes, ellipsis, numero). Code points outside them
// draw as "?".
//
// Errors: run time: Load gives false with `error` for its caller to show.
class Font {
 public:
  // One glyph's quad: screen pixels (origin lower left, y up) and atlas
  // fractions (v down the atlas rows).
  struct Quad {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
  };

  // False, with `error` saying why, when the file is missing or not a font.
  bool Load(const std::string& file, int bakePixelSize, std::string& error);
  bool Loaded() const { return !atlas_.empty(); }
  int AtlasWidth() const { return atlasWidth_; }
  int AtlasHeight() const { return atlasHeight_; }
  const std::vector<uint8_t>& Atlas() const { return atlas_; }
  bool HasGlyph(uint32_t codepoint) const;

  // Distance between lines and the width of one line of text at a size.
  float LineHeight(float pixelSize) const;
  float Measure(std::string_view text, float pixelSize) const;

  // The quads of a text in a box: lines broken at "\n" and, where a line
  // would leave the box, between words (a word longer than the box stands
  // alone); lines placed by the anchor (horizontally left / centre / right,
  // vertically upper / middle / lower).
  std::vector<Quad> Layout(std::string_view text, float pixelSize, const Rect& box,
                           TextAnchor anchor) const;

 private:
  struct Glyph {
    uint32_t codepoint;
    float x0, y0, x1, y1;  // offsets from the pen at the baked size (y down)
    float u0, v0, u1, v1;
    float advance;
  };
  const Glyph* Find(uint32_t codepoint) const;
  std::vector<std::vector<uint32_t>> Lines(const std::vector<uint32_t>& text, float pixelSize,
                                           float width) const;
  float Width(const std::vector<uint32_t>& line, float pixelSize) const;

  int bakeSize_ = 0;
  float ascent_ = 0.0f;  // at the baked size, pixels
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
  int atlasWidth_ = 0;
  int atlasHeight_ = 0;
  std::vector<uint8_t> atlas_;
  std::vector<Glyph> glyphs_;  // sorted by code point
};

}  // namespace engine
