/*
 * Covers MeshCollider both as a concave static floor and as a convex hull on a moving body, with
 * the object's scale applied to the mesh. A mesh with a bad index must be refused and leave the
 * collider without a shape.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A flat square in the XZ plane, wound so that both triangles face up.
std::shared_ptr<CollisionMesh> Quad(float half) {
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->vertices = {Vec3(-half, 0, -half), Vec3(-half, 0, half), Vec3(half, 0, half),
                    Vec3(half, 0, -half)};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

std::shared_ptr<CollisionMesh> CubePoints(float half) {
  auto mesh = std::make_shared<CollisionMesh>();
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks the sign on one axis: i = 5 gives (half, -half, half).
    mesh->vertices.emplace_back(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half);
  }
  mesh->indices = {0, 1, 2, 1, 3, 2};  // the hull uses the points only
  return mesh;
}

TEST(MeshCollider, ConcaveFloorCarriesAConvexBody) {
  Engine e;
  PhysicsWorld& world = e.AddModule<PhysicsWorld>();
  SceneObject* floor = SceneObject::Create("Floor");
  floor->transform().SetLocalScale(Vec3(2, 1, 2));  // 20 m x 20 m
  floor->AddComponent<MeshCollider>()->SetMesh(Quad(5));

  SceneObject* crate = SceneObject::Create("Crate");
  crate->transform().SetPosition(Vec3(8, 3, 0));  // beyond the unscaled quad
  auto* hull = crate->AddComponent<MeshCollider>();
  hull->SetConvex(true);
  hull->SetMesh(CubePoints(0.5f));
  crate->AddComponent<Rigidbody>();
  // Two seconds; the 2.5 m drop takes about 0.7 s and the rest lets the crate settle at half its
  // height.
  for (int i = 0; i < 100; ++i) world.Step(0.02f);
  EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.05f);

  auto hit = world.Raycast(Ray{Vec3(-9, 5, -9), Vec3(0, -1, 0)}, 10, -1, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Floor");
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
  std::vector<Vec3> v;
  std::vector<int> idx;
  floor->GetComponent<MeshCollider>()->AppendTriangles(v, idx);
  EXPECT_EQ(idx.size(), 6u);
  // The third index names the corner at local x = 5, which the scale of 2 takes to 10.
  EXPECT_NEAR(v[idx[2]].x, 10.0f, 1e-4f);  // in world space, scaled
}

TEST(MeshCollider, RefusesBrokenMeshes) {
  Engine e;
  SceneObject* o = SceneObject::Create("Broken");
  auto* collider = o->AddComponent<MeshCollider>();
  auto bad = std::make_shared<CollisionMesh>();
  bad->vertices = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)};
  // The count is a multiple of three, but index 5 points past the three vertices.
  bad->indices = {0, 1, 5};
  LogCapture log;
  collider->SetMesh(bad);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "three indices per triangle"));
  EXPECT_EQ(collider->Mesh(), nullptr);
  EXPECT_FALSE(collider->CreateShape(Vec3(1)).shape);
}

}  // namespace
}  // namespace engine
