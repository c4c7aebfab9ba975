#pragma once

#include <memory>

#include "engine/physics/IPhysicsQueries.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Collider;
class Rigidbody;

// The physics of the engine, over Bullet 3. Add it once per engine
// (`engine.AddModule<PhysicsWorld>(settings, layers)`); colliders and rigid
// bodies that are enabled (also those enabled before the module was added)
// take part.
//
// Each fixed step of the engine (OnFixedStep, after the behaviours'
// FixedUpdate) it
//   1. applies registrations, shape changes and transform writes (a moved
//      dynamic body is teleported, a moved kinematic body sweeps to its new
//      pose and carries what touches it, a moved static collider jumps);
//   2. applies gathered forces, then drag, and simulates one step;
//   3. writes the poses of moving dynamic bodies back to their transforms;
//   4. works out trigger and collision enter / stay / exit from the
//      narrow-phase contacts and delivers them (ContactDispatcher).
// A collider that is disabled or deactivated gets its exits at the next
// step; one that is destroyed gets them at once, while it still exists.
//
// Transforms tell the world what moved (TransformListener), so a step or a
// query visits only what moved or changed: colliders that stay put cost
// nothing. Queries see registrations, shape changes and transform writes at
// once, also those made earlier in the same frame.
//
// Collision filtering: a pair collides when the collision matrix lets their
// layers collide. A rigid body with several colliders collides as one object
// on its own object's layer; queries test each collider's own layer. Static
// colliders do not meet each other; kinematic bodies meet only dynamic bodies
// and triggers. Contact callbacks need a rigid body on at least one side.
//
// Errors: run time: a query that hits nothing gives an empty optional or list.
class PhysicsWorld : public EngineModule, public IPhysicsQueries {
 public:
  explicit PhysicsWorld(PhysicsSettings settings = {}, PhysicsLayers layers = {});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void OnFixedStep(float step) override;
  void OnComponentDestroyed(Component& component) override;
  void OnShutdown() override;

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask,
                                    QueryTriggers triggers) override;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggers triggers) override;
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                       int layerMask, QueryTriggers triggers) override;
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask,
                                       QueryTriggers triggers) override;
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                    const Quat& orientation, int layerMask,
                                    QueryTriggers triggers) override;
  const PhysicsLayers& Layers() const override;
  Vec3 Gravity() const override;

  // The layers may be renamed and the matrix changed in code; the world
  // applies the changes at the next step or query.
  PhysicsLayers& MutableLayers();
  const PhysicsSettings& Settings() const;
  void SetGravity(const Vec3& gravity);

  // One simulation step of `dt` seconds with everything listed above.
  void Step(float dt);
  // Pushes transform writes into the simulation now (steps and queries do).
  void SyncTransforms();

  int ColliderCount() const;
  int BodyCount() const;

  // What the last step looked at: colliders and bodies brought up to date
  // after a change (registration, shape, settings), and those whose
  // transforms had moved. Colliders that stay put are in none of them.
  struct StepCounts {
    int changedColliders = 0;
    int changedBodies = 0;
    int movedColliders = 0;
    int movedBodies = 0;
  };
  const StepCounts& LastStepCounts() const;

  // Registration, called by the components themselves.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ColliderChanged(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void BodyChanged(Rigidbody& body, bool rebuild);
  Vec3 BodyVelocity(const Rigidbody& body) const;
  Vec3 BodyAngularVelocity(const Rigidbody& body) const;
  bool BodyIsSleeping(const Rigidbody& body) const;
  Vec3 BodyCenterOfMass(const Rigidbody& body) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
