#pragma once

#include <string>

namespace engine {

// RGBA with float channels in [0, 1].
//
// Errors: FromHex of text that is not a colour gives false and logs nothing; its caller reports it.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;

  // Channel by channel, t clipped to [0, 1].
  static Color Lerp(const Color& a, const Color& b, float t);
  // "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
  static bool FromHex(const std::string& text, Color& out);
  std::string ToHex() const;
};

}  // namespace engine
