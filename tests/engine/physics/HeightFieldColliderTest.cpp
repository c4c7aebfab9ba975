/*
 * Checks that HeightAt gives the same surface as a ray finds in the physics world, on both
 * triangles of a cell. It also checks that the exported triangles face up and that an unusable
 * grid is refused with an error and leaves the field empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

TEST(HeightFieldCollider, HeightsFollowTheTrianglesBulletCollidesWith) {
  Engine e;
  PhysicsWorld& world = e.AddModule<PhysicsWorld>();
  SceneObject* o = SceneObject::Create("Terrain");
  o->transform().SetPosition(Vec3(10, 1, 20));
  auto* field = o->AddComponent<HeightFieldCollider>();
  // 3 x 2 points over 4 m x 2 m: heights 0 1 4 / 2 3 8.
  field->SetHeights(3, 2, {0, 1, 4, 2, 3, 8});
  // Points lie 2 m apart both ways, so HeightAt(1, 0) is halfway between 0 and 1.
  field->SetSize(4, 2);
  EXPECT_FLOAT_EQ(field->HeightAt(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(field->HeightAt(4, 2), 8.0f);
  EXPECT_FLOAT_EQ(field->HeightAt(1, 0), 0.5f);
  // x clamps to 0 and z to 2, which is the first point of the second row.
  EXPECT_FLOAT_EQ(field->HeightAt(-5, 9), 2.0f);  // clamped to the grid
  // Both halves of the first cell, either side of its diagonal.
  for (const Vec2 p : {Vec2(0.5f, 0.5f), Vec2(1.5f, 1.5f), Vec2(3.0f, 0.4f), Vec2(2.5f, 1.8f)}) {
    // The points are local, so the ray adds the object's x and z; its y of 1 is added in the
    // comparison.
    auto hit = world.Raycast(Ray{Vec3(10 + p.x, 20, 20 + p.y), Vec3(0, -1, 0)}, 40, -1,
                             QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1 + field->HeightAt(p.x, p.y), 1e-3f) << p.x << "," << p.y;
  }
  std::vector<Vec3> v;
  std::vector<int> idx;
  field->AppendTriangles(v, idx);
  // Two cells of two triangles, three indices each: 12.
  ASSERT_EQ(idx.size(), 2u * 2 * 3);
  for (size_t i = 0; i < idx.size(); i += 3) {  // facing up
    EXPECT_GT(glm::cross(v[idx[i + 1]] - v[idx[i]], v[idx[i + 2]] - v[idx[i]]).y, 0.0f);
  }
}

TEST(HeightFieldCollider, RefusesAGridOfTheWrongSize) {
  Engine e;
  auto* field = SceneObject::Create("Terrain")->AddComponent<HeightFieldCollider>();
  LogCapture log;
  field->SetHeights(3, 3, {1, 2, 3});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "one height per point"));
  EXPECT_EQ(field->Columns(), 0);
  EXPECT_TRUE(field->Heights().empty());
  EXPECT_FLOAT_EQ(field->HeightAt(1, 1), 0.0f);
  // The count is right this time, but a single column forms no cell.
  field->SetHeights(1, 5, {1, 2, 3, 4, 5});
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
