#pragma once

#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"

namespace engine {

// Builders of the basic shapes, centred on the origin (the plane and the
// terrain lie on y = 0; the terrain spans its rectangle from the origin).
// Triangles face outwards: for each triangle (a, b, c), cross(b - a, c - a)
// points along the outward normal.
class PrimitiveMesh {
 public:
  static Mesh Box(const Vec3& size = Vec3(1.0f));
  static Mesh Plane(float width = 10.0f, float depth = 10.0f, int segments = 10);
  static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // `height` is the full height, caps included (at least 2 x radius).
  static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
  static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  // Base at y = -height / 2, apex at +height / 2.
  static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
  static Mesh Terrain(const HeightField& field);
};

}  // namespace engine
