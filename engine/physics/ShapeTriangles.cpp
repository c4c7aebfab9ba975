/*
 * Appends boxes and capsules as world-space triangles to vertex and index lists that may already
 * hold other shapes. Each append function notes where its part starts, adds its vertices through
 * the transform, adds indices offset by that start, and finally calls OrientOutward on its own
 * triangles. The index tables therefore need not get the winding right themselves.
 */
#include "engine/physics/ShapeTriangles.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine::shape_triangles {
namespace {

// Rings of a sphere stretched into a capsule: `rings` latitude rings per
// hemisphere plus the poles, `segments` points per ring.
constexpr int kRings = 3;
// With 3 rings per cap and 8 segments, a capsule comes to 6 * 8 + 2 = 50 vertices and 96
// triangles.
constexpr int kSegments = 8;

// Turns a point of a Y-axis capsule to the wanted axis by swapping two coordinates. A swap mirrors
// the shape and so reverses its winding, which OrientOutward puts right afterwards.
Vec3 Permute(const Vec3& yAxisPoint, int axis) {
  switch (axis) {
    case 0:
      return Vec3(yAxisPoint.y, yAxisPoint.x, yAxisPoint.z);
    case 2:
      return Vec3(yAxisPoint.x, yAxisPoint.z, yAxisPoint.y);
    default:
      return yAxisPoint;
  }
}

}  // namespace

void OrientOutward(const Vec3& inside, const std::vector<Vec3>& vertices, std::vector<int>& indices,
                   size_t firstIndex) {
  for (size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
    const Vec3& a = vertices[indices[i]];
    const Vec3& b = vertices[indices[i + 1]];
    const Vec3& c = vertices[indices[i + 2]];
    const Vec3 n = glm::cross(b - a, c - a);
    const Vec3 out = (a + b + c) / 3.0f - inside;
    // A negative dot product means the normal points towards the inside point; swapping two
    // corners reverses it. Triangles without area give 0 and stay as they are.
    if (glm::dot(n, out) < 0.0f) std::swap(indices[i + 1], indices[i + 2]);
  }
}

void AppendBox(const Transform& t, const Vec3& center, const Vec3& h, std::vector<Vec3>& vertices,
               std::vector<int>& indices) {
  const int base = static_cast<int>(vertices.size());
  const size_t firstIndex = indices.size();
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 (binary 101) is +x, -y,
    // +z.
    const Vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    vertices.push_back(t.TransformPoint(center + corner));
  }
  // Quads by corner bit patterns: -x, +x, -y, +y, -z, +z.
  static const int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                   {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : kFaces) {
    indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
    indices.insert(indices.end(), {base + f[0], base + f[2], base + f[3]});
  }
  OrientOutward(t.TransformPoint(center), vertices, indices, firstIndex);
}

void AppendCapsule(const Transform& t, const Vec3& center, float radius, float halfCylinder,
                   int axis, std::vector<Vec3>& vertices, std::vector<int>& indices) {
  const int base = static_cast<int>(vertices.size());
  const size_t firstIndex = indices.size();
  auto add = [&](const Vec3& yAxisLocal) {
    vertices.push_back(t.TransformPoint(center + Permute(yAxisLocal, axis)));
  };
  add(Vec3(0.0f, halfCylinder + radius, 0.0f));  // top pole
  // Rings from the top down: kRings in the upper cap (the last on the
  // equator), then kRings in the lower cap (the first on the equator).
  for (int half = 0; half < 2; ++half) {
    for (int r = 0; r < kRings; ++r) {
      // The angle runs from the top pole: 30, 60 and 90 degrees in the upper half, then 90, 120
      // and 150 in the lower. The equator appears twice, once at each end of the cylinder, and the
      // band between the two rings forms its side.
      const float lat = half == 0 ? (r + 1) * (math::kPi / 2) / kRings
                                  : math::kPi / 2 + r * (math::kPi / 2) / kRings;
      const float y = std::cos(lat) * radius + (half == 0 ? halfCylinder : -halfCylinder);
      const float ring = std::sin(lat) * radius;
      for (int s = 0; s < kSegments; ++s) {
        const float lon = s * 2.0f * math::kPi / kSegments;
        add(Vec3(std::cos(lon) * ring, y, std::sin(lon) * ring));
      }
    }
  }
  add(Vec3(0.0f, -halfCylinder - radius, 0.0f));  // bottom pole
  const int ringCount = 2 * kRings;
  const int bottom = base + 1 + ringCount * kSegments;
  // The modulo closes each ring: s + 1 = 8 leads back to point 0.
  auto ringPoint = [&](int ring, int s) { return base + 1 + ring * kSegments + s % kSegments; };
  for (int s = 0; s < kSegments; ++s) {
    indices.insert(indices.end(), {base, ringPoint(0, s), ringPoint(0, s + 1)});
    indices.insert(indices.end(),
                   {bottom, ringPoint(ringCount - 1, s + 1), ringPoint(ringCount - 1, s)});
  }
  for (int r = 0; r + 1 < ringCount; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      indices.insert(indices.end(),
                     {ringPoint(r, s), ringPoint(r + 1, s), ringPoint(r + 1, s + 1)});
      indices.insert(indices.end(),
                     {ringPoint(r, s), ringPoint(r + 1, s + 1), ringPoint(r, s + 1)});
    }
  }
  OrientOutward(t.TransformPoint(center), vertices, indices, firstIndex);
}

}  // namespace engine::shape_triangles
