#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Transform;

// Triangulations of the primitive shapes in world space, for the navigation
// builder. Front faces wind clockwise seen from outside: the cross product of
// (v1 - v0) and (v2 - v0) points out of the shape.
namespace shape_triangles {

// An axis-aligned box in the transform's local frame.
void AppendBox(const Transform& t, const Vec3& center, const Vec3& halfExtents,
               std::vector<Vec3>& vertices, std::vector<int>& indices);
// A capsule along local axis 0 (X), 1 (Y) or 2 (Z); halfCylinder 0 gives a sphere.
void AppendCapsule(const Transform& t, const Vec3& center, float radius, float halfCylinder,
                   int axis, std::vector<Vec3>& vertices, std::vector<int>& indices);
// Turns every triangle from `firstIndex` on so that it faces away from `inside`
// (a point inside the convex shape they bound).
void OrientOutward(const Vec3& inside, const std::vector<Vec3>& vertices, std::vector<int>& indices,
                   size_t firstIndex);

}  // namespace shape_triangles
}  // namespace engine
