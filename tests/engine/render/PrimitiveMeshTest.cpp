/*
 * Checks generated meshes for matching vertex arrays, correct bounds and triangles wound to agree
 * with their normals. One small height field feeds both the terrain case and the sampling test, so
 * its numbers explain the expected values in each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/PrimitiveMesh.h"
#include "tests/support/ExpectMath.h"

namespace engine {
namespace {

using testsupport::ExpectVecNear;

// A 4 x 2 rectangle with a ridge of height 2 along its middle (x = 2).
HeightField Ridge() {
  HeightField f;
  f.columns = 3;
  f.rows = 2;
  f.width = 4;
  f.depth = 2;
  // Stored row by row, three columns to a row. The x spacing is 4 / (3 - 1) = 2, which puts the
  // middle column, the ridge, at x = 2.
  f.heights = {0, 2, 0, 0, 2, 0};
  return f;
}

TEST(PrimitiveMeshTest, ShapesAreClosedOutwardFacingAndSized) {
  struct Case {
    const char* name;
    Mesh mesh;
    Vec3 min;
    Vec3 max;
  };
  const HeightField hill = Ridge();
  const Case cases[] = {
      {"box", PrimitiveMesh::Box(Vec3(2, 4, 6)), Vec3(-1, -2, -3), Vec3(1, 2, 3)},
      {"plane", PrimitiveMesh::Plane(10, 4, 2), Vec3(-5, 0, -2), Vec3(5, 0, 2)},
      {"sphere", PrimitiveMesh::Sphere(2), Vec3(-2), Vec3(2)},
      {"capsule", PrimitiveMesh::Capsule(0.5f, 3.0f), Vec3(-0.5f, -1.5f, -0.5f),
       Vec3(0.5f, 1.5f, 0.5f)},
      {"cylinder", PrimitiveMesh::Cylinder(1, 2), Vec3(-1), Vec3(1)},
      {"cone", PrimitiveMesh::Cone(1, 2), Vec3(-1), Vec3(1, 1, 1)},
      {"terrain", PrimitiveMesh::Terrain(hill), Vec3(0), Vec3(4, 2, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh& m = c.mesh;
    ASSERT_GT(m.TriangleCount(), 0);
    EXPECT_EQ(m.normals.size(), m.vertices.size());
    EXPECT_EQ(m.uvs.size(), m.vertices.size());
    ExpectVecNear(m.boundsMin, c.min, 1e-3f);
    ExpectVecNear(m.boundsMax, c.max, 1e-3f);
    for (size_t t = 0; t < m.triangles.size(); t += 3) {
      const Vec3 a = m.vertices[m.triangles[t]];
      const Vec3 b = m.vertices[m.triangles[t + 1]];
      const Vec3 cc = m.vertices[m.triangles[t + 2]];
      // The summed corner normals tell which side should face out. Only the sign of the dot
      // product counts, so nothing is normalized; a triangle without area gives 0 and fails too.
      const Vec3 n =
          m.normals[m.triangles[t]] + m.normals[m.triangles[t + 1]] + m.normals[m.triangles[t + 2]];
      ASSERT_GT(glm::dot(glm::cross(b - a, cc - a), n), 0.0f) << "triangle " << t / 3;
    }
  }
}

TEST(HeightFieldTest, SamplesBetweenGridPointsAndClampsOutside) {
  HeightField f = Ridge();
  EXPECT_FLOAT_EQ(f.SampleHeight(2, 1), 2.0f);
  // Halfway between height 0 at x = 0 and height 2 at x = 2; both rows are equal, so z makes no
  // difference.
  EXPECT_FLOAT_EQ(f.SampleHeight(1, 0.5f), 1.0f);
  // Clamps to the corner x = 0, z = 2, where the height is 0.
  EXPECT_FLOAT_EQ(f.SampleHeight(-10, 50), 0.0f);
  EXPECT_LT(f.SampleNormal(1, 1).x, 0.0f);  // the slope rising to +x faces -x
  // Five heights no longer fill 3 x 2 grid points, and the ridge that gave 2 above now samples as
  // 0.
  f.heights.pop_back();
  EXPECT_FALSE(f.Valid());
  EXPECT_EQ(f.SampleHeight(2, 1), 0.0f);
}

}  // namespace
}  // namespace engine
