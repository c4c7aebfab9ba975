/*
 * Blends colours and converts them to and from hex text, mapping float channels of 0 to 1 onto
 * bytes of 0 to 255.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Math.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = math::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

bool Color::FromHex(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 255, so the seven-character form gives an opaque colour.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      char c = text[1 + i * 2 + k];
      unsigned d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return false;
      // The first digit ends up as the high one: "80" gives 8 * 16 + 0 = 128, stored below as
      // about 0.502.
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  // Written only after every digit has parsed, so a failure leaves the caller's colour untouched.
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

std::string Color::ToHex() const {
  // Clipping first keeps each channel to two digits; 0.5 gives 127.5, rounded to 128 and printed
  // as 80.
  auto ch = [](float f) { return static_cast<unsigned>(std::lround(math::Clamp01(f) * 255.0f)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ch(r), ch(g), ch(b), ch(a));
  return buf;
}

}  // namespace engine
