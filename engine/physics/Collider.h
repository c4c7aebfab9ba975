#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace engine {

class FieldVisitor;

class PhysicsWorld;
class Rigidbody;

// Base of the collision shapes. A collider on an object with no rigid body
// above it (on itself or a parent) is static; otherwise it moves with the
// nearest enabled Rigidbody in its parents. A trigger collider takes part in
// no collision response; it reports trigger enter / stay / exit instead.
//
// Colliders are passive components: they register with the physics world on
// enable and leave it on disable. Every field has a plain setter so the data
// layer can bind it; changes reach the simulation at the next step or query.
//
// Static colliders may also feed the navigation mesh: NavigationArea() is the
// area their walkable surfaces get (0 "Walkable", 1 "Not Walkable" carves
// them out, others are authored areas); kNotInNavigation leaves them out.
class Collider : public Component {
 public:
  static constexpr int kNotInNavigation = -1;
  static constexpr int kNavigationWalkable = 0;
  static constexpr int kNavigationNotWalkable = 1;

  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  // Surface material; unset values use the world's defaults.
  std::optional<float> Friction() const { return friction_; }
  void SetFriction(float friction);
  std::optional<float> Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  int NavigationArea() const { return navigationArea_; }
  void SetNavigationArea(int area) { navigationArea_ = area; }

  // The nearest active and enabled rigid body on this object or its parents.
  Rigidbody* AttachedRigidbody() const;

  // The shape's surface in world space, appended as triangles whose front
  // faces wind clockwise seen from outside (the engine's left-handed
  // convention). The navigation builder reads static colliders through it.
  virtual void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // The authored fields, as data files name them.
  void Fields(FieldVisitor& v);

  // The simulation's form of the shape (used by the physics world).
  struct ShapeDeleter {
    void operator()(btCollisionShape* shape) const;
  };
  using ShapePtr = std::unique_ptr<btCollisionShape, ShapeDeleter>;
  struct Shape {
    ShapePtr shape;
    // Placement of the shape relative to the collider transform's position
    // and rotation; the transform's scale is already applied.
    Vec3 offset{0.0f};
    Quat rotation = IdentityQuat();
    // Convex shapes may be part of a moving body's compound; concave ones
    // (triangle meshes, height fields) stay objects of their own.
    bool concave = false;
    // Approximate volume, for mass distribution over a body's colliders.
    float volume = 0.0f;
  };
  // Builds the shape for the collider transform's lossy scale; an empty shape
  // when the collider has nothing to collide with (no mesh, no heights).
  virtual Shape CreateShape(const Vec3& scale) const = 0;

 protected:
  // Tells the world that the shape has to be rebuilt.
  void NotifyShapeChanged();
  // Copies the fields every collider has (for CopyTo of the shapes).
  void CopyColliderFields(Collider& target) const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  bool isTrigger_ = false;
  std::optional<float> friction_;
  std::optional<float> bounciness_;
  int navigationArea_ = kNotInNavigation;
};

}  // namespace engine
