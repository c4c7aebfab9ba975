#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

// The arithmetic every timed effect of ZeltLibrary shares.
namespace zelt {

// x limited to [0, 1].
inline float Clip(float x) {
  return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
}

// a + (b - a) x clip(x). At the end of the way the result is b itself, so the
// step that reaches the end writes the end value exactly.
inline float Lerp(float a, float b, float x) {
  const float u = Clip(x);
  return u >= 1.0f ? b : a + (b - a) * u;
}
inline engine::Vec3 Lerp(const engine::Vec3& a, const engine::Vec3& b, float x) {
  const float u = Clip(x);
  return u >= 1.0f ? b : a + (b - a) * u;
}
inline engine::Color Lerp(const engine::Color& a, const engine::Color& b, float x) {
  return {Lerp(a.r, b.r, x), Lerp(a.g, b.g, x), Lerp(a.b, b.b, x), Lerp(a.a, b.a, x)};
}

// The smooth members' easing: smoothstep applied twice, x first limited to
// [0, 1]. Ease(0) is 0 and Ease(1) is exactly 1.
inline float Ease(float x) {
  auto s = [](float u) { return u * u * (3.0f - 2.0f * u); };
  return s(s(Clip(x)));
}

// From angle a towards angle b (degrees) along the shorter arc: the
// difference is reduced to [0, 360) and taken backwards when above 180.
inline float ArcLerp(float a, float b, float x) {
  float d = engine::math::Repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return a + d * Clip(x);
}
inline engine::Vec3 ArcLerp(const engine::Vec3& a, const engine::Vec3& b, float x) {
  return {ArcLerp(a.x, b.x, x), ArcLerp(a.y, b.y, x), ArcLerp(a.z, b.z, x)};
}

}  // namespace zelt
