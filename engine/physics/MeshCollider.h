#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class FieldContext;
class FieldVisitor;
struct Mesh;

// Triangles for a mesh collider: vertices in the object's local frame and
// three indices per triangle, front faces clockwise seen from outside.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
};

// A collider made of a mesh. A convex mesh collider uses the convex hull of
// the vertices and may move with a dynamic body; a concave one collides with
// the triangles themselves and suits static (or kinematic) geometry: on a
// dynamic body it keeps its own place in the world and moves with the body
// without adding to its mass.
//
// Authored fields: those of every collider, "mesh" (a Mesh asset, whose
// triangles it collides with; one without triangles is an error) and
// "convex".
//
// Errors: run time: a mesh without triangles is refused with an error; in data it is a located
// error.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);

  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Shape CreateShape(const Vec3& scale) const override;
  void CopyTo(Component& target) const override;
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  std::shared_ptr<const engine::Mesh> source_;  // the authored mesh asset, if any
  bool convex_ = false;
};

}  // namespace engine
