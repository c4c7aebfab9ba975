#pragma once

#include <cstdint>
#include <limits>

#include "engine/navigation/NavigationTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class FieldContext;
class FieldVisitor;
class INavigation;

// Moves its object over the navigation mesh towards a destination. A small
// path follower over the navigation's queries: no crowd avoidance.
//
// When it is enabled it joins the engine's navigation (NavMesh::Navigation)
// and is placed on the mesh if it stands within the navigation's bind
// distance of it. The navigation steps every agent once per frame, after
// the routines and before LateUpdate (the module's OnAfterRoutines hook), so
// destinations set in Update are planned and followed in the same frame and
// LateUpdate (cameras) sees the moved transform.
//
// A destination is planned at the agent's next step: PathPending() is true
// from SetDestination until then. The agent re-plans when the mesh changes
// (a rebuild, an obstacle carving or clearing). It accelerates up to Speed,
// turns at AngularSpeed towards its motion, and with AutoBraking slows down
// so as to stop at StoppingDistance from the end of its path. Moving its
// transform from outside puts it back on the mesh at the new place.
//
// Authored fields: "speed", "angularSpeed" (degrees per second),
// "acceleration", "stoppingDistance", "autoBraking", "areaMask" (-1: every
// area), "updateRotation" and "baseOffset"; negative speeds and distances
// count as their size, as the setters take them.
//
// Errors: run time: what the agent cannot do (no navigation, off the mesh, no path) gives false
// with a warning and leaves it as it was.
class NavMeshAgent : public Component, private TransformListener {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float Speed() const { return speed_; }
  void SetSpeed(float metresPerSecond);
  float AngularSpeed() const { return angularSpeed_; }  // degrees per second
  void SetAngularSpeed(float degreesPerSecond);
  float Acceleration() const { return acceleration_; }
  void SetAcceleration(float metresPerSecondSquared);
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float metres);
  bool AutoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool autoBraking) { autoBraking_ = autoBraking; }
  int AreaMask() const { return areaMask_; }
  void SetAreaMask(int mask) { areaMask_ = mask; }
  bool UpdateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }
  // Height of the object's origin above the mesh.
  float BaseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset) { baseOffset_ = offset; }

  // Asks for a path to `target`; false (and nothing asked) when the agent is
  // not on the mesh.
  bool SetDestination(const Vec3& target);
  const Vec3& Destination() const { return destination_; }
  // Follows a path computed elsewhere; false for an invalid or empty path or
  // when the agent is not on the mesh.
  bool SetPath(const NavMeshPath& path);
  void ResetPath();
  // Moves the agent to the mesh point nearest `position` (within the bind
  // distance) at once, dropping its path; false when there is none.
  bool Warp(const Vec3& position);
  // A path from where the agent stands, over its areas; the agent's own path
  // does not change.
  bool CalculatePath(const Vec3& target, NavMeshPath& path) const;

  bool IsOnNavMesh() const { return onMesh_; }
  bool PathPending() const { return pending_; }
  bool HasPath() const { return hasPath_; }
  NavMeshPathStatus PathStatus() const { return path_.status; }
  const NavMeshPath& Path() const { return path_; }
  // Along the path from the agent to its end; infinity while the path is
  // pending, 0 without a path. Within a millimetre beyond the stopping
  // distance (where the agent halts) it reads the stopping distance.
  float RemainingDistance() const;
  bool IsStopped() const { return stopped_; }
  // A stopped agent keeps its path but brakes to a halt.
  void SetStopped(bool stopped) { stopped_ = stopped; }
  const Vec3& Velocity() const { return velocity_; }
  // The corner the agent is heading for (its position without a path).
  Vec3 SteeringTarget() const;

  void OnEnable() override;
  void OnDisable() override;
  void CopyTo(Component& target) const override;
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

  // One frame of `dt` seconds, called by the navigation that holds the agent.
  void Step(INavigation& navigation, float dt);

 private:
  Vec3 Offset() const { return Vec3(0.0f, baseOffset_, 0.0f); }
  void Bind(INavigation& navigation, float reach);
  void Plan(INavigation& navigation);
  void Move(INavigation& navigation, float dt);
  void WriteTransform();
  // Its transform tells it of moves; only those it did not make itself
  // are read back at its next step.
  void OnTransformChanged(Transform& watched, const Transform& origin) override;

  INavigation* navigation_ = nullptr;
  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  bool autoBraking_ = true;
  int areaMask_ = -1;
  bool updateRotation_ = true;
  float baseOffset_ = 0.0f;

  Vec3 position_{0.0f};  // on the mesh
  Vec3 written_{0.0f};   // the transform position last written
  Vec3 destination_{0.0f};
  Vec3 velocity_{0.0f};
  NavMeshPath path_;
  size_t corner_ = 0;
  uint64_t meshVersion_ = 0;
  bool onMesh_ = false;
  bool pending_ = false;
  bool hasPath_ = false;
  bool hasDestination_ = false;
  bool stopped_ = false;
  bool warnedOffMesh_ = false;
  bool listening_ = false;
  bool writing_ = false;        // inside its own transform writes
  bool movedOutside_ = false;   // moved by someone else since its last step
};

}  // namespace engine
