#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Axis convention, fixed for the whole game: Y up, +Z forward, +X right
// (left-handed). A positive yaw about Y turns right, a positive pitch about X
// looks down. Euler angles are applied Z, then X, then Y, and read back in
// [0, 360).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Vec2i = glm::ivec2;

namespace vec3 {
inline constexpr Vec3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 left{-1.0f, 0.0f, 0.0f};
}  // namespace vec3

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive float (a subnormal): what "the smallest float" means
// wherever the game compares against it.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// a + (b - a) * clip(t).
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
  return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
// The classic smoothstep between from and to with t clipped.
float SmoothStep(float from, float to, float t);
// Equal within a relative tolerance, as the engine compares floats.
bool Approximately(float a, float b);
// Vectors closer than 1e-5 count as equal.
bool Approximately(const Vec3& a, const Vec3& b);
// t wrapped into [0, length).
float Repeat(float t, float length);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// An angle in degrees reduced to [0, 360).
float WrapAngle(float degrees);
float Sign(float v);  // 1 for v >= 0, else -1

float Distance(const Vec3& a, const Vec3& b);
float SqrMagnitude(const Vec3& v);
float Magnitude(const Vec3& v);
Vec3 Normalized(const Vec3& v);  // zero stays zero
float Angle(const Vec3& from, const Vec3& to);  // unsigned, degrees
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);

// Rotations.
Quat AngleAxis(float degrees, const Vec3& axis);
// Euler angles in degrees applied Z, then X, then Y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// The Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
// A rotation whose forward is `forward` and whose up is as close to `up` as
// possible. A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = vec3::up);
float Angle(const Quat& a, const Quat& b);  // degrees
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat Slerp(const Quat& a, const Quat& b, float t);  // t clipped

}  // namespace math
}  // namespace engine
