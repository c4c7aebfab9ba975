/*
 * Scalar, vector and rotation helpers built on glm, with angles taken and returned in degrees.
 * Degenerate input such as a zero vector is caught before it reaches a division or an inverse
 * cosine. The rotation functions share one axis order: Euler composes it and EulerAngles takes the
 * same matrix apart again. RotateTowards depends on Angle reporting exactly zero for rotations
 * that nearly coincide.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace engine::math {

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The zero test still matters when maxDistance is negative, because the division below needs a
  // length.
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, with a floor of eight epsilons so that
  // values near zero can still match.
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
}

bool Approximately(const Vec3& a, const Vec3& b) { return SqrMagnitude(a - b) < 1e-10f; }

float Repeat(float t, float length) {
  // Flooring rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20, the shorter way round.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float WrapAngle(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360; this brings it back to 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
float Magnitude(const Vec3& v) { return glm::length(v); }

Vec3 Normalized(const Vec3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : vec3::zero;
}

float Angle(const Vec3& from, const Vec3& to) {
  float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would give NaN.
  float dot = Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(dot) * kRad2Deg;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
  float sqr = glm::dot(normal, normal);
  // kEpsilon is the smallest positive float, so this catches only a squared length of exactly
  // zero.
  if (sqr < kEpsilon) return v;
  return v - normal * (glm::dot(v, normal) / sqr);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  Vec3 n = Normalized(axis);
  if (n == vec3::zero) return IdentityQuat();
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(const Vec3& degrees) {
  // Applied to a vector: Z first, then X, then Y.
  Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, vec3::right);
  Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, vec3::up);
  Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, vec3::forward);
  // The rightmost factor acts on a vector first.
  return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& qIn) {
  Quat q = glm::normalize(qIn);
  glm::mat3 m = glm::mat3_cast(q);
  // glm matrices are column-major: m[col][row]. R = Ry * Rx * Rz.
  auto R = [&](int row, int col) { return m[col][row]; };
  // In this product, row 1 of column 2 is -sin(x), so pitch can be read off alone.
  float sx = Clamp(-R(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near 90 degrees of pitch cos(x) vanishes, and with it both arguments of each atan2 below.
  if (std::fabs(sx) < 0.9999995f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    // Gimbal lock: put all of the remaining turn into y.
    z = 0.0f;
    y = std::atan2(-R(2, 0), R(0, 0));
  }
  return Vec3(WrapAngle(x * kRad2Deg), WrapAngle(y * kRad2Deg), WrapAngle(z * kRad2Deg));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = Normalized(forward);
  if (f == vec3::zero) return IdentityQuat();
  Vec3 r = glm::cross(up, f);
  if (SqrMagnitude(r) < 1e-12f) {
    // Forward parallel to up: any right axis perpendicular to forward serves.
    r = glm::cross(std::fabs(f.x) < 0.9f ? vec3::right : vec3::forward, f);
    r = glm::cross(f, r);
  }
  r = Normalized(r);
  // The operand order gives up rather than down: +Z cross +X is +Y.
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value.
  float dot = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Angles below about 0.16 degrees read as zero, and RotateTowards then returns its target
  // exactly.
  return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and 30 allowed, the share is 1/3; the cap prevents overshooting.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine::math
