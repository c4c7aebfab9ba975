/*
 * Bakes a TrueType font into one single-channel atlas and turns UTF-8 text into positioned quads.
 * Load fills the metrics, the glyph table and the atlas, and a non-empty atlas is what marks the
 * font as loaded. Layout decodes the text, breaks it with Lines, measures each line with Width and
 * scales the baked glyph values by pixelSize / bakeSize_. Width and Layout fall back to '?' in the
 * same way, so measured and drawn widths agree.
 */
#include "engine/gfx/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

// The lead byte gives the length and the top bits, and each following byte adds six more. Bytes C3
// A9 give length 2 and cp 0x03, then (0x03 << 6) | 0x29 = 0xE9.
std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    int length = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      length = 1;
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      cp = c & 0x07;
    }
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = length > 0 && i + length <= n;
    for (int k = 1; ok && k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
    // Only one byte is skipped, so decoding picks up again at the next valid lead byte. The
    // overlong pair C0 80 therefore gives two replacement characters, one for each byte.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

namespace {
struct Range {
  uint32_t first;
  uint32_t count;
};
constexpr Range kRanges[] = {
    {0x20, 0x5F},     // ASCII
    {0xA0, 0xE0},     // Latin-1
    {0x100, 0x80},    // Latin Extended-A
    {0x400, 0x60},    // Cyrillic
    {0x2013, 0x14},   // dashes, quotes, bullets, ellipsis
    {0x2116, 0x1},    // numero sign
    {0xFFFD, 0x1},    // replacement character
};
}  // namespace

bool Font::Load(const std::string& file, int bakePixelSize, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the font file " + file;
    return false;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
      !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    error = file + " is not a TrueType font";
    return false;
  }
  bakeSize_ = bakePixelSize;
  // This scale makes ascent minus descent equal bakePixelSize; the descent is normally negative
  // because it lies below the baseline.
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(bakePixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = ascent * scale;
  descent_ = descent * scale;
  lineGap_ = gap * scale;

  // Grow the atlas until every range fits.
  for (int side = 512; side <= 4096; side *= 2) {
    std::vector<uint8_t> atlas(static_cast<size_t>(side) * side);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, atlas.data(), side, side, 0, 1, nullptr)) break;
    std::vector<std::vector<stbtt_packedchar>> chars;
    std::vector<stbtt_pack_range> ranges;
    for (const Range& r : kRanges) chars.emplace_back(r.count);
    for (size_t i = 0; i < std::size(kRanges); ++i) {
      stbtt_pack_range pr{};
      pr.font_size = static_cast<float>(bakePixelSize);
      pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
      pr.num_chars = static_cast<int>(kRanges[i].count);
      pr.chardata_for_range = chars[i].data();
      ranges.push_back(pr);
    }
    const int ok = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(),
                                        static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    // Not every glyph found room, so the next side is tried, doubling from 512 up to 4096. The
    // pixels reach atlas_ only after a full success.
    if (!ok) continue;
    glyphs_.clear();
    for (size_t i = 0; i < std::size(kRanges); ++i) {
      for (uint32_t k = 0; k < kRanges[i].count; ++k) {
        const uint32_t cp = kRanges[i].first + k;
        // Glyph index 0 means the font lacks the character. Leaving it out makes Find return null,
        // so '?' is drawn instead of the font's empty box. The space is kept regardless, since
        // words need its advance.
        if (cp != 0x20 && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
        const stbtt_packedchar& pc = chars[i][k];
        const float s = static_cast<float>(side);
        glyphs_.push_back({cp, pc.xoff, pc.yoff, pc.xoff2, pc.yoff2, pc.x0 / s, pc.y0 / s,
                           pc.x1 / s, pc.y1 / s, pc.xadvance});
      }
    }
    // Find does a binary search and needs this order.
    std::sort(glyphs_.begin(), glyphs_.end(),
              [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
    atlas_ = std::move(atlas);
    atlasWidth_ = atlasHeight_ = side;
    return true;
  }
  error = "the font " + file + " does not fit an atlas";
  return false;
}

const Font::Glyph* Font::Find(uint32_t codepoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                             [](const Glyph& g, uint32_t cp) { return g.codepoint < cp; });
  return it != glyphs_.end() && it->codepoint == codepoint ? &*it : nullptr;
}

bool Font::HasGlyph(uint32_t codepoint) const { return Find(codepoint) != nullptr; }

// With no line gap the result is pixelSize itself. Baked at 48 with ascent 38, descent -10 and gap
// 4, size 24 gives 52 * 24 / 48 = 26.
float Font::LineHeight(float pixelSize) const {
  if (bakeSize_ <= 0) return pixelSize;
  return (ascent_ - descent_ + lineGap_) * pixelSize / static_cast<float>(bakeSize_);
}

float Font::Width(const std::vector<uint32_t>& line, float pixelSize) const {
  if (bakeSize_ <= 0) return 0.0f;
  float w = 0.0f;
  for (uint32_t cp : line) {
    const Glyph* g = Find(cp);
    if (g == nullptr) g = Find('?');
    if (g != nullptr) w += g->advance;
  }
  return w * pixelSize / static_cast<float>(bakeSize_);
}

float Font::Measure(std::string_view text, float pixelSize) const {
  return Width(DecodeUtf8(text), pixelSize);
}

std::vector<std::vector<uint32_t>> Font::Lines(const std::vector<uint32_t>& text, float pixelSize,
                                               float width) const {
  std::vector<std::vector<uint32_t>> lines;
  std::vector<uint32_t> paragraph;
  auto flush = [&](std::vector<uint32_t>& para) {
    // Break the paragraph between words where it would leave the box.
    std::vector<uint32_t> line;
    size_t i = 0;
    // The bound is inclusive so that an empty paragraph still makes one pass and yields an empty
    // line, which keeps blank lines in the text. Each pass takes the word up to the next space;
    // two spaces in a row give an empty word, which preserves the extra space.
    while (i <= para.size()) {
      size_t end = i;
      while (end < para.size() && para[end] != ' ') ++end;
      std::vector<uint32_t> word(para.begin() + static_cast<long>(i),
                                 para.begin() + static_cast<long>(end));
      std::vector<uint32_t> candidate = line;
      if (!candidate.empty()) candidate.push_back(' ');
      candidate.insert(candidate.end(), word.begin(), word.end());
      // A word is never split: when the line is still empty it is accepted however wide it is. A
      // width of 0 or less turns wrapping off.
      if (!line.empty() && width > 0.0f && Width(candidate, pixelSize) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = std::move(candidate);
      }
      i = end + 1;
    }
    lines.push_back(line);
    para.clear();
  };
  for (uint32_t cp : text) {
    if (cp == '\n') flush(paragraph);
    else if (cp != '\r') paragraph.push_back(cp);
  }
  // The last paragraph has no newline to end it, so even an empty text gives one line.
  flush(paragraph);
  return lines;
}

std::vector<Font::Quad> Font::Layout(std::string_view text, float pixelSize, const Rect& box,
                                     TextAnchor anchor) const {
  std::vector<Quad> out;
  if (!Loaded() || pixelSize <= 0.0f) return out;
  const float k = pixelSize / static_cast<float>(bakeSize_);
  const auto lines = Lines(DecodeUtf8(text), pixelSize, box.width);
  const float lineHeight = LineHeight(pixelSize);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const Vec2 f = TextAnchorFraction(anchor);  // x from the left, y from the top
  // The fraction shares out the free height above the block. For a box from 0 to 100, a block 40
  // high and a fraction of 0.5, top is 100 - 60 * 0.5 = 70 and the text fills 70 down to 30.
  const float top = box.y + box.height - (box.height - blockHeight) * f.y;
  for (size_t li = 0; li < lines.size(); ++li) {
    const float lineWidth = Width(lines[li], pixelSize);
    float pen = box.x + (box.width - lineWidth) * f.x;
    const float baseline = top - static_cast<float>(li) * lineHeight - ascent_ * k;
    for (uint32_t cp : lines[li]) {
      const Glyph* g = Find(cp);
      if (g == nullptr) g = Find('?');
      if (g == nullptr) continue;
      // Glyphs without area, such as the space, give no quad but still move the pen.
      if (g->x1 > g->x0 && g->y1 > g->y0) {
        Quad q;
        // Glyph offsets run downwards while the box runs upwards, so the glyph's lower edge y1
        // becomes the quad's minimum y and is paired with v1.
        q.min = Vec2(pen + g->x0 * k, baseline - g->y1 * k);
        q.max = Vec2(pen + g->x1 * k, baseline - g->y0 * k);
        q.uvMin = Vec2(g->u0, g->v1);
        q.uvMax = Vec2(g->u1, g->v0);
        out.push_back(q);
      }
      pen += g->advance * k;
    }
  }
  return out;
}

}  // namespace engine
