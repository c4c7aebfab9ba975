/*
 * Builds Bullet shapes and triangle lists from a triangle mesh, either as a convex hull or as the
 * exact triangles. A mesh comes from SetMesh or from the authored asset in OnFieldsSet, which
 * converts it and passes it on to SetMesh, so both routes meet the same index check. The checked
 * mesh is shared between colliders, their copies and the triangle shapes. Setters notify the base
 * class, which leads to a new shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/MeshAsset.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Keeps the triangle data alive for as long as Bullet's shape refers to it
// (Bullet's mesh shapes do not copy their triangles). The holder base is
// built before the shape base that points into it.
struct MeshHolder {
  // Takes the address of the first vertex, so the mesh must not be empty; UsableMesh sees to that
  // before SetMesh stores one. The casts are there because Bullet's interface takes non-const
  // pointers.
  explicit MeshHolder(std::shared_ptr<const CollisionMesh> m) : mesh(std::move(m)) {
    array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh->indices.size() / 3), const_cast<int*>(mesh->indices.data()),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh->vertices.size()),
        const_cast<btScalar*>(&mesh->vertices[0].x), static_cast<int>(sizeof(Vec3)));
  }
  std::shared_ptr<const CollisionMesh> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

class OwningTriangleMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
 public:
  explicit OwningTriangleMeshShape(std::shared_ptr<const CollisionMesh> mesh)
      : MeshHolder(std::move(mesh)), btBvhTriangleMeshShape(array.get(), true, true) {}
};

// Bullet follows the indices without checking them, so one index outside the vertices would read
// foreign memory. Seven indices are refused too, as 7 % 3 leaves one over.
bool UsableMesh(const CollisionMesh* mesh) {
  if (mesh == nullptr || mesh->vertices.empty() || mesh->indices.size() < 3) return false;
  if (mesh->indices.size() % 3 != 0) return false;
  const int count = static_cast<int>(mesh->vertices.size());
  for (int i : mesh->indices) {
    if (i < 0 || i >= count) return false;
  }
  return true;
}

}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
  // Null passes without an error and simply clears the mesh.
  if (mesh != nullptr && !UsableMesh(mesh.get())) {
    Log::Error(
        "MeshCollider: a mesh needs three indices per triangle, each naming one of its "
        "vertices; the mesh is refused");
    mesh = nullptr;
  }
  mesh_ = std::move(mesh);
  NotifyShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  NotifyShapeChanged();
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  if (mesh_ == nullptr) return;
  const int base = static_cast<int>(vertices.size());
  const Transform& t = transform();
  for (const Vec3& v : mesh_->vertices) vertices.push_back(t.TransformPoint(v));
  // Indices shift past the vertices already in the list: with 8 there before, index 2 becomes 10.
  for (int i : mesh_->indices) indices.push_back(base + i);
}

Collider::Shape MeshCollider::CreateShape(const Vec3& scale) const {
  Shape out;
  if (mesh_ == nullptr) return out;
  const btVector3 scaling(scale.x, scale.y, scale.z);
  Vec3 lo(std::numeric_limits<float>::max());
  Vec3 hi(-std::numeric_limits<float>::max());
  for (const Vec3& v : mesh_->vertices) {
    // Scaling before comparing keeps lo below hi even when a scale is negative.
    lo = glm::min(lo, v * scale);
    hi = glm::max(hi, v * scale);
  }
  const Vec3 extent = hi - lo;
  // The volume of the bounding box, not of the mesh; a flat mesh gives 0, which RebuildBody allows
  // for when it shares out mass.
  out.volume = extent.x * extent.y * extent.z;
  if (convex_) {
    // Bullet copies hull points, so unlike the triangle shape this one needs no holder.
    auto* hull = new btConvexHullShape(&mesh_->vertices[0].x,
                                       static_cast<int>(mesh_->vertices.size()), sizeof(Vec3));
    hull->setLocalScaling(scaling);
    hull->optimizeConvexHull();
    out.shape.reset(hull);
    return out;
  }
  auto* shape = new OwningTriangleMeshShape(mesh_);
  shape->setLocalScaling(scaling);
  out.shape.reset(shape);
  out.concave = true;
  return out;
}

void MeshCollider::CopyTo(Component& target) const {
  auto* mesh = dynamic_cast<MeshCollider*>(&target);
  if (mesh == nullptr) return;
  CopyColliderFields(*mesh);
  mesh->mesh_ = mesh_;  // shared, never changed in place
  mesh->source_ = source_;
  // Goes through the setter so that the target notifies once, after its mesh is in place.
  mesh->SetConvex(convex_);
}

void MeshCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("mesh", source_);
  v.Field("convex", convex_);
}

void MeshCollider::OnFieldsSet(FieldContext& ctx) {
  // Fields writes convex_ directly; setting it to itself sends the notification that write did
  // not.
  SetConvex(convex_);
  if (!source_) return;
  if (source_->triangles.empty()) {
    auto scope = ctx.Enter("mesh");
    ctx.Error("the mesh '" + source_->name + "' has no triangles to collide with");
    return;
  }
  // The collision form of one mesh asset is made once and shared by every
  // collider built from it.
  // Main thread only, like the data layer.
  struct Made {
    // Weak pointers, so the cache keeps neither the asset nor its triangles alive.
    std::weak_ptr<const engine::Mesh> source;
    std::weak_ptr<const CollisionMesh> triangles;
  };
  static std::map<const engine::Mesh*, Made> made;
  Made& entry = made[source_.get()];
  std::shared_ptr<const CollisionMesh> shared;
  // The key is a bare address, which a later asset may reuse after the first is freed. Comparing
  // the locked source rejects such a stale entry.
  if (entry.source.lock() == source_) shared = entry.triangles.lock();
  if (shared == nullptr) {
    auto triangles = std::make_shared<CollisionMesh>();
    triangles->vertices = source_->vertices;
    triangles->indices.assign(source_->triangles.begin(), source_->triangles.end());
    shared = triangles;
    entry = Made{source_, shared};
  }
  SetMesh(std::move(shared));
}

}  // namespace engine
