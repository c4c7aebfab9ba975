/*
 * Builds ready-made meshes by sampling parametric surfaces into vertex grids and adding flat caps
 * where needed. Each builder starts with an empty mesh, appends vertices with their normals, then
 * triangles that refer to them by index, and ends in Finish. Winding is worked out from the stored
 * normals, so a triangle's three vertices must be in the mesh before it is added, and a wrong
 * normal would also turn faces round.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Keeps the three vertex arrays parallel, so the returned index is valid in each of them. Normals
// are normalized here, which lets callers pass one of any non-zero length.
uint32_t AddVertex(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
  m.vertices.push_back(p);
  m.normals.push_back(math::Normalized(n));
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle turned so that it faces along its vertices' normals.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  // The cross product's length is twice the triangle's area. The test below uses a small threshold
  // instead of zero because cos(lat) at a pole rounds to a tiny value, so the pole's vertices do
  // not coincide exactly.
  const Vec3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
  if (math::SqrMagnitude(face) < 1e-14f) return;  // degenerate (a pole)
  const Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
  // Swapping two corners reverses the cross product, so callers may list corners in either
  // direction.
  if (glm::dot(face, n) < 0.0f) std::swap(b, c);
  m.triangles.insert(m.triangles.end(), {a, b, c});
}

// The corners must go round the edge in order, since a-c is the shared diagonal. Where one side
// shrinks to a pole, one triangle is dropped and the other still closes the gap.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(m, a, b, c);
  AddTriangle(m, a, c, d);
}

// A (columns + 1) x (rows + 1) vertex grid from surface(u, v) -> (position,
// normal), with quads between neighbours.
void AddGrid(Mesh& m, int columns, int rows,
             const std::function<void(float, float, Vec3&, Vec3&)>& surface) {
  // Indices are offset by the vertices already present, so a grid can be added to a mesh that is
  // not empty.
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (int r = 0; r <= rows; ++r) {
    // On a closed shape the last column repeats the positions of the first but with u = 1, so the
    // texture does not run backwards across the seam. Both counts must be at least 1, as they are
    // divisors.
    for (int c = 0; c <= columns; ++c) {
      const float u = static_cast<float>(c) / static_cast<float>(columns);
      const float v = static_cast<float>(r) / static_cast<float>(rows);
      Vec3 p, n;
      surface(u, v, p, n);
      AddVertex(m, p, n, Vec2(u, v));
    }
  }
  const uint32_t stride = static_cast<uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // With 10 columns the stride is 11, so the cell at r = 1, c = 2 starts at base + 13 and its
      // quad is 13, 14, 25, 24 from base.
      const uint32_t i = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
      AddQuad(m, i, i + 1, i + stride + 1, i + stride);
    }
  }
}

// A disc at height y facing up (+1) or down (-1).
void AddDisc(Mesh& m, float radius, float y, float facing, int segments) {
  // The disc gets its own rim vertices with a vertical normal. Sharing the side's rim would smooth
  // the shading over the edge.
  const uint32_t centre = AddVertex(m, Vec3(0, y, 0), Vec3(0, facing, 0), Vec2(0.5f));
  const uint32_t first = static_cast<uint32_t>(m.vertices.size());
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
    AddVertex(m, Vec3(std::cos(a) * radius, y, std::sin(a) * radius), Vec3(0, facing, 0),
              Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
  }
  for (int s = 0; s < segments; ++s) {
    AddTriangle(m, centre, first + static_cast<uint32_t>(s), first + static_cast<uint32_t>(s + 1));
  }
}

// Must come last, because the bounds have to cover the finished set of vertices.
Mesh Finish(Mesh m, const char* name) {
  m.name = name;
  m.RecalculateBounds();
  return m;
}

}  // namespace

// Four vertices per face, 24 in all, give each face a flat normal of its own. Only n changes with
// the sign, so opposite faces list their corners in opposite senses and AddTriangle evens that
// out.
Mesh PrimitiveMesh::Box(const Vec3& size) {
  Mesh m;
  const Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {vec3::right, vec3::up, vec3::forward};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const Vec3 n = axes[axis] * sign;
      const Vec3 u = axes[(axis + 1) % 3];
      const Vec3 v = axes[(axis + 2) % 3];
      // The sum has components of -1 or 1, which the half size scales one by one: for a size of
      // (2, 4, 6), h is (1, 2, 3).
      auto corner = [&](float a, float b) { return (n + u * a + v * b) * h; };
      const uint32_t i0 = AddVertex(m, corner(-1, -1), n, Vec2(0, 0));
      const uint32_t i1 = AddVertex(m, corner(1, -1), n, Vec2(1, 0));
      const uint32_t i2 = AddVertex(m, corner(1, 1), n, Vec2(1, 1));
      const uint32_t i3 = AddVertex(m, corner(-1, 1), n, Vec2(0, 1));
      AddQuad(m, i0, i1, i2, i3);
    }
  }
  return Finish(std::move(m), "Box");
}

// The segment count applies to both directions: 10 give 11 x 11 = 121 vertices and 200 triangles.
Mesh PrimitiveMesh::Plane(float width, float depth, int segments) {
  Mesh m;
  segments = std::max(1, segments);
  AddGrid(m, segments, segments, [&](float u, float v, Vec3& p, Vec3& n) {
    p = Vec3((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth);
    n = vec3::up;
  });
  return Finish(std::move(m), "Plane");
}

Mesh PrimitiveMesh::Sphere(float radius, int segments, int rings) {
  Mesh m;
  // Three segments and two rings are the least that still enclose a volume.
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  AddGrid(m, segments, rings, [&](float u, float v, Vec3& p, Vec3& n) {
    const float lon = u * 2.0f * math::kPi;
    // Rows climb from the bottom pole to the top one: v = 0 is -90 degrees, 0.25 is -45 and 1 is
    // 90.
    const float lat = (v - 0.5f) * math::kPi;
    n = Vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    p = n * radius;
  });
  return Finish(std::move(m), "Sphere");
}

Mesh PrimitiveMesh::Capsule(float radius, float height, int segments, int rings) {
  Mesh m;
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  // Radius 0.5 and height 2 give 0.5, so the poles lie at y = -1 and 1. A height below the
  // diameter gives 0, and the shape becomes a sphere.
  const float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
  // Bottom cap, straight side, top cap as one surface: v in [0, 1] runs from
  // the bottom pole to the top pole.
  const int sideRows = 1;
  const int total = rings * 2 + sideRows;
  AddGrid(m, segments, total, [&](float u, float v, Vec3& p, Vec3& n) {
    const float lon = u * 2.0f * math::kPi;
    // With 8 rings there are 17 rows of quads: row 4 is at -45 degrees, rows 8 and 9 are the two
    // ends of the straight side, and row 17 is the top pole. The formulas agree where the branches
    // meet, so a row rounded slightly past a limit still lands in place.
    const float row = v * static_cast<float>(total);
    float lat;
    float y;
    if (row <= rings) {  // bottom cap
      lat = (row / rings - 1.0f) * math::kPi * 0.5f;
      y = -half;
    } else if (row >= rings + sideRows) {  // top cap
      lat = ((row - rings - sideRows) / rings) * math::kPi * 0.5f;
      y = half;
    } else {
      lat = 0.0f;
      y = math::LerpUnclamped(-half, half, (row - rings) / sideRows);
    }
    n = Vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    p = n * radius + Vec3(0.0f, y, 0.0f);
  });
  return Finish(std::move(m), "Capsule");
}

Mesh PrimitiveMesh::Cylinder(float radius, float height, int segments) {
  Mesh m;
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  // One row is enough for a straight wall. The caps are separate discs with the same segment
  // count, so their rims line up with it.
  AddGrid(m, segments, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    const float a = u * 2.0f * math::kPi;
    n = Vec3(std::cos(a), 0.0f, std::sin(a));
    p = n * radius + Vec3(0.0f, math::LerpUnclamped(-h, h, v), 0.0f);
  });
  AddDisc(m, radius, h, 1.0f, segments);
  AddDisc(m, radius, -h, -1.0f, segments);
  return Finish(std::move(m), "Cylinder");
}

Mesh PrimitiveMesh::Cone(float radius, float height, int segments) {
  Mesh m;
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  // Tilts the normal to stand square on the side: with radius 0.5 and height 1 it is out + 0.5 up,
  // and the edge runs 0.5 inwards per 1 up, so their dot product is -0.5 + 0.5 = 0. A height of 0
  // skips the division.
  const float slope = height > 0.0f ? radius / height : 0.0f;
  AddGrid(m, segments, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    const float a = u * 2.0f * math::kPi;
    const Vec3 out(std::cos(a), 0.0f, std::sin(a));
    n = out + Vec3(0.0f, slope, 0.0f);
    // The apex row shrinks to a point, offset a hair so its triangles keep an area.
    const float r = radius * (1.0f - v) + (v >= 1.0f ? radius * 1e-4f : 0.0f);
    p = out * r + Vec3(0.0f, math::LerpUnclamped(-h, h, v), 0.0f);
  });
  AddDisc(m, radius, -h, -1.0f, segments);
  return Finish(std::move(m), "Cone");
}

Mesh PrimitiveMesh::Terrain(const HeightField& field) {
  Mesh m;
  // An invalid field gives a named mesh without vertices, not an error.
  if (!field.Valid()) return Finish(std::move(m), "Terrain");
  // The grid takes cell counts, so one less each way gives columns x rows vertices.
  AddGrid(m, field.columns - 1, field.rows - 1, [&](float u, float v, Vec3& p, Vec3& n) {
    const float x = u * field.width;
    const float z = v * field.depth;
    p = Vec3(x, field.SampleHeight(x, z), z);
    n = field.SampleNormal(x, z);
  });
  return Finish(std::move(m), "Terrain");
}

}  // namespace engine
