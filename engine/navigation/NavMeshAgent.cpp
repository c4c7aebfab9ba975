/*
 * Moves an object over the navigation mesh towards a destination. Enabling registers the agent
 * with the navigation and binds it to the nearest mesh point; SetDestination only notes a request.
 * Each Step then takes in outside movement, rebinds if needed, plans a pending path and moves
 * along its corners. position_ is the point on the mesh, and the transform is that point plus the
 * offset. The writing_ flag and written_ separate the agent's own transform changes from those
 * made by others.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/navigation/INavigation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Distances below this count as "there".
constexpr float kArrived = 1e-3f;
// How much further than the bind distance an agent looks for the mesh when
// the mesh changed under it.
constexpr float kStepOutFactor = 4.0f;

}  // namespace

NavMeshAgent::NavMeshAgent() : Component(ComponentKind::Passive) {}

NavMeshAgent::~NavMeshAgent() {
  // Covers destruction without a preceding OnDisable, which would have cleared both conditions.
  if (navigation_ != nullptr) navigation_->RemoveAgent(*this);
  if (listening_) transform().RemoveListener(*this);
}

void NavMeshAgent::OnTransformChanged(Transform&, const Transform&) {
  // While writing_ is set the change is the agent's own; counting it would make the next step
  // check for an outside move.
  if (!writing_) movedOutside_ = true;
}

void NavMeshAgent::SetSpeed(float v) {
  speed_ = std::fabs(v);
}
void NavMeshAgent::SetAngularSpeed(float v) {
  angularSpeed_ = std::fabs(v);
}
void NavMeshAgent::SetAcceleration(float v) {
  // The sign is dropped because a negative step would make MoveTowards carry the speed away from
  // its goal.
  acceleration_ = std::fabs(v);
}
void NavMeshAgent::SetStoppingDistance(float v) {
  stoppingDistance_ = std::fabs(v);
}

void NavMeshAgent::OnEnable() {
  navigation_ = NavMesh::Navigation();
  if (navigation_ == nullptr) {
    Log::Warning("NavMeshAgent '" + Name() + "' has no navigation to move on");
    return;
  }
  navigation_->AddAgent(*this);
  if (!listening_) transform().AddListener(*this);
  listening_ = true;
  movedOutside_ = false;
  position_ = transform().Position() - Offset();
  written_ = transform().Position();
  warnedOffMesh_ = false;
  // Comes last because it samples around position_ and may set the warning flag reset above.
  Bind(*navigation_, navigation_->AgentBindDistance());
}

void NavMeshAgent::OnDisable() {
  if (navigation_ != nullptr) navigation_->RemoveAgent(*this);
  if (listening_) transform().RemoveListener(*this);
  listening_ = false;
  navigation_ = nullptr;
  onMesh_ = false;
  ResetPath();
  velocity_ = Vec3(0.0f);
}

void NavMeshAgent::Bind(INavigation& nav, float reach) {
  meshVersion_ = nav.MeshVersion();
  // Binding accepts every area (-1), while planning and moving keep to areaMask_.
  auto hit = nav.SamplePosition(position_, reach, -1);
  onMesh_ = hit.has_value();
  if (!onMesh_) {
    // Before the scene's mesh is built there is nothing to be near.
    if (!warnedOffMesh_ && nav.HasNavMesh()) {
      Log::Warning("NavMeshAgent '" + Name() + "' is not close enough to the navigation mesh");
      // Step retries the binding every frame while off the mesh, so the warning is held back until
      // a binding succeeds.
      warnedOffMesh_ = true;
    }
    velocity_ = Vec3(0.0f);
    return;
  }
  warnedOffMesh_ = false;
  // Only the internal position snaps here; the object itself follows at the next WriteTransform.
  position_ = hit->position;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  if (!onMesh_ || navigation_ == nullptr) return false;
  destination_ = target;
  hasDestination_ = true;
  // Planning waits for the next Step, so several calls within one frame cost a single path query.
  pending_ = true;
  return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (!onMesh_ || path.status == NavMeshPathStatus::PathInvalid || path.corners.empty()) {
    return false;
  }
  path_ = path;
  corner_ = 0;
  // Remembering the end as the destination lets a mesh change re-plan a path that was handed in.
  destination_ = path.corners.back();
  hasDestination_ = true;
  hasPath_ = true;
  // Otherwise an earlier SetDestination would still be planned and replace this path.
  pending_ = false;
  return true;
}

void NavMeshAgent::ResetPath() {
  path_.Clear();
  corner_ = 0;
  hasPath_ = false;
  hasDestination_ = false;
  pending_ = false;
}

bool NavMeshAgent::Warp(const Vec3& position) {
  if (navigation_ == nullptr) return false;
  auto hit = navigation_->SamplePosition(position - Offset(), navigation_->AgentBindDistance(), -1);
  // Nothing has been changed yet, so a failed warp leaves the agent and its path as they were.
  if (!hit) return false;
  position_ = hit->position;
  onMesh_ = true;
  meshVersion_ = navigation_->MeshVersion();
  velocity_ = Vec3(0.0f);
  ResetPath();
  WriteTransform();
  return true;
}

bool NavMeshAgent::CalculatePath(const Vec3& target, NavMeshPath& path) const {
  if (navigation_ == nullptr || !onMesh_) {
    path.Clear();
    return false;
  }
  return navigation_->CalculatePath(position_, target, areaMask_, path);
}

float NavMeshAgent::RemainingDistance() const {
  // Infinity keeps a "remaining <= stopping" test from passing before the path has been planned.
  if (pending_) return std::numeric_limits<float>::infinity();
  if (!hasPath_ || corner_ >= path_.corners.size()) return 0.0f;
  // Adds the leg to the next corner, then the legs after it: from (0, 0, 0) through (3, 0, 0) to
  // (3, 0, 4) is 3 + 4 = 7.
  float d = math::Distance(position_, path_.corners[corner_]);
  for (size_t i = corner_ + 1; i < path_.corners.size(); ++i) {
    d += math::Distance(path_.corners[i - 1], path_.corners[i]);
  }
  // An agent that halted at its stopping point (within the arrival
  // tolerance: the sums above carry rounding) reads exactly the stopping
  // distance, so "remaining <= stopping" tells its callers it arrived.
  if (d > stoppingDistance_ && d - stoppingDistance_ <= kArrived) return stoppingDistance_;
  return d;
}

Vec3 NavMeshAgent::SteeringTarget() const {
  if (!hasPath_ || corner_ >= path_.corners.size()) return position_;
  return path_.corners[corner_];
}

void NavMeshAgent::Step(INavigation& nav, float dt) {
  // The transform is read only when someone else moved it (a turn in place
  // leaves the agent where it is).
  bool movedOutside = false;
  if (movedOutside_) {
    movedOutside_ = false;
    const Vec3 now = transform().Position();
    // The limit is squared, so shifts up to 0.0001 units are ignored as rounding.
    movedOutside = math::SqrMagnitude(now - written_) > 1e-8f;
    if (movedOutside) {
      position_ = now - Offset();
      written_ = now;
    }
  }
  if (!onMesh_ || movedOutside || nav.MeshVersion() != meshVersion_) {
    const bool wasOnMesh = onMesh_;
    // Both old values must be read before Bind, which overwrites onMesh_ and meshVersion_.
    const bool meshChanged = nav.MeshVersion() != meshVersion_;
    Bind(nav, nav.AgentBindDistance());
    // An obstacle carved where the agent stands: step out to the mesh nearby.
    if (!onMesh_ && wasOnMesh && meshChanged && !movedOutside) {
      // Only a mesh change earns the wider search; an agent that was moved away by hand stays off
      // the mesh.
      Bind(nav, kStepOutFactor * nav.AgentBindDistance());
    }
    if (!onMesh_) return;
    WriteTransform();
    // A changed mesh or a new place: plan the way again.
    if (hasDestination_ && (wasOnMesh || hasPath_)) pending_ = true;
  }
  // Planning before moving lets a new destination take effect in this same step.
  if (pending_) Plan(nav);
  if (dt > 0.0f) Move(nav, dt);
}

void NavMeshAgent::Plan(INavigation& nav) {
  // Cleared before the query so that a failed plan is not repeated every frame. The destination is
  // kept, so a later mesh change can try again.
  pending_ = false;
  NavMeshPath path;
  if (!nav.CalculatePath(position_, destination_, areaMask_, path)) {
    path_ = path;
    path_.status = NavMeshPathStatus::PathInvalid;
    hasPath_ = false;
    corner_ = 0;
    return;
  }
  path_ = std::move(path);
  corner_ = 0;
  hasPath_ = true;
}

void NavMeshAgent::Move(INavigation& nav, float dt) {
  // Path length left before the stopping point; with 5 remaining and a stopping distance of 2 it
  // is 3.
  const float toStop = RemainingDistance() - stoppingDistance_;
  const bool following =
      hasPath_ && !stopped_ && corner_ < path_.corners.size() && toStop > kArrived;
  const float speedNow = math::Magnitude(velocity_);
  if (!following) {
    if (hasPath_ && !stopped_) {
      velocity_ = Vec3(0.0f);  // arrived
      return;
    }
    // Stopped, or the path was dropped: brake along the current motion.
    const float speedNext = math::MoveTowards(speedNow, 0.0f, acceleration_ * dt);
    // Past this check speedNow is above zero too, so the division below is sound.
    if (speedNext <= 0.0f) {
      velocity_ = Vec3(0.0f);
      return;
    }
    // Scaling keeps the direction: slowing from 4 to 3 multiplies the velocity by 0.75.
    velocity_ *= speedNext / speedNow;
    position_ = nav.MoveAlongSurface(position_, position_ + velocity_ * dt, areaMask_);
    WriteTransform();
    return;
  }

  float wanted = speed_;
  // At acceleration 8 with 1 unit left the limit is sqrt(16) = 4, and with 0.25 left it is 2.
  if (autoBraking_ && acceleration_ > 0.0f) {
    // Slow enough to stop at the stopping distance with this deceleration.
    wanted = std::min(wanted, std::sqrt(2.0f * acceleration_ * toStop));
  }
  const float speedNext = math::MoveTowards(speedNow, wanted, acceleration_ * dt);
  // Travel along the corners without passing the stopping point.
  float travel = std::min(speedNext * dt, toStop);
  Vec3 target = position_;
  // One step may pass several corners: a travel of 3 with the next corner 2 away uses up 2 and
  // spends 1 on the following leg.
  while (travel > 0.0f && corner_ < path_.corners.size()) {
    const Vec3& corner = path_.corners[corner_];
    const float d = math::Distance(target, corner);
    // A corner at distance zero is consumed here, so the division by d below never sees zero.
    if (d <= travel) {
      target = corner;
      travel -= d;
      ++corner_;
    } else {
      target += (corner - target) * (travel / d);
      travel = 0.0f;
    }
  }
  const Vec3 from = position_;
  position_ = corner_ >= path_.corners.size() ? target  // the end lies on the mesh
                                              : nav.MoveAlongSurface(from, target, areaMask_);
  const Vec3 moved = position_ - from;
  // The direction comes from the movement that took place, which may have slid along an edge,
  // while the magnitude is the planned speed.
  velocity_ = math::SqrMagnitude(moved) > 0.0f ? math::Normalized(moved) * speedNext : Vec3(0.0f);
  // Measured again because position_ and corner_ have both advanced; an agent that arrives in this
  // step reports no velocity.
  if (RemainingDistance() - stoppingDistance_ <= kArrived) velocity_ = Vec3(0.0f);

  if (updateRotation_) {
    // Height is dropped so that slopes do not tilt the object; it only aims for a level heading.
    const Vec3 flat(moved.x, 0.0f, moved.z);
    if (math::SqrMagnitude(flat) > 1e-10f) {
      writing_ = true;
      // The turn is limited per step: 120 degrees per second over 0.05 seconds allows 6 degrees.
      transform().SetRotation(math::RotateTowards(transform().Rotation(), math::LookRotation(flat),
                                                  angularSpeed_ * dt));
      writing_ = false;
    }
  }
  WriteTransform();
}

void NavMeshAgent::WriteTransform() {
  writing_ = true;
  transform().SetPosition(position_ + Offset());
  writing_ = false;
  // Read back from the transform, so that Step later compares against the value the transform
  // reports.
  written_ = transform().Position();
}

void NavMeshAgent::CopyTo(Component& target) const {
  auto* agent = dynamic_cast<NavMeshAgent*>(&target);
  if (agent == nullptr) return;
  // Only settings are copied. The path, mesh binding and velocity belong to the running agent and
  // stay with it.
  agent->speed_ = speed_;
  agent->angularSpeed_ = angularSpeed_;
  agent->acceleration_ = acceleration_;
  agent->stoppingDistance_ = stoppingDistance_;
  agent->autoBraking_ = autoBraking_;
  agent->areaMask_ = areaMask_;
  agent->updateRotation_ = updateRotation_;
  agent->baseOffset_ = baseOffset_;
}

void NavMeshAgent::Fields(FieldVisitor& v) {
  v.Field("speed", speed_);
  v.Field("angularSpeed", angularSpeed_);
  v.Field("acceleration", acceleration_);
  v.Field("stoppingDistance", stoppingDistance_);
  v.Field("autoBraking", autoBraking_);
  v.Field("areaMask", areaMask_);
  v.Field("updateRotation", updateRotation_);
  v.Field("baseOffset", baseOffset_);
}

void NavMeshAgent::OnFieldsSet(FieldContext&) {
  // Fields hands out the members directly, so passing the values through the setters applies their
  // sign rule to loaded data as well.
  SetSpeed(speed_);
  SetAngularSpeed(angularSpeed_);
  SetAcceleration(acceleration_);
  SetStoppingDistance(stoppingDistance_);
}

}  // namespace engine
