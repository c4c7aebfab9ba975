/*
 * Keeps a body's settings and queued motion on the component and passes them to the PhysicsWorld
 * it belongs to, if any. Setters such as SetDrag store the value first and then call Changed, so
 * the world sees the new state when it is told. Forces add up in pending_, while velocities and
 * sleep or wake requests are stored with flags. Velocity, AngularVelocity and IsSleeping answer
 * from that stored state while a request is open or there is no world, and otherwise ask the
 * world.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

// The comparison is exact and looks at sums: a force of 5 followed by -5 on the same axis counts
// as empty, while an entry in atPoints counts even if its force is zero.
bool Rigidbody::PendingForces::Empty() const {
  const Vec3 zero(0.0f);
  return force == zero && acceleration == zero && impulse == zero && velocityChange == zero &&
         torque == zero && angularAcceleration == zero && angularImpulse == zero &&
         angularVelocityChange == zero && atPoints.empty();
}

Rigidbody::Rigidbody() : Component(ComponentKind::Passive) {}

Rigidbody::~Rigidbody() {
  // The world is told before the object goes away, so that it does not keep a reference to a
  // destroyed body.
  if (world_ != nullptr) world_->RemoveBody(*this);
}

// Does nothing outside a world. Mass and kinematic changes pass true for rebuild; the other
// callers pass false.
void Rigidbody::Changed(bool rebuild) {
  if (world_ != nullptr) world_->BodyChanged(*this, rebuild);
}

void Rigidbody::SetMass(float mass) {
  // Written as a negated comparison so that NaN, for which every comparison is false, is rejected
  // as well; isfinite stops infinity.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Error("A rigid body's mass must be a positive number; " + std::to_string(mass) +
               " is ignored");
    return;
  }
  mass_ = mass;
  Changed(true);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag < 0.0f ? 0.0f : drag;
  Changed(false);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag < 0.0f ? 0.0f : drag;
  Changed(false);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  Changed(false);
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode mode) { collisionDetection_ = mode; }

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  if (world_ != nullptr && !kinematic) {
    // A body that stops being kinematic keeps the motion it had.
    velocity_ = Velocity();
    // Both velocities are read while kinematic_ is still true and before the pending flags are
    // set, because once a flag is set the getter returns the stored copy instead of asking the
    // world.
    angularVelocity_ = AngularVelocity();
    velocityPending_ = angularVelocityPending_ = true;
  }
  kinematic_ = kinematic;
  Changed(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  Changed(false);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  // The limit is a magnitude, so -7 is stored as 7.
  maxAngularVelocity_ = std::fabs(radiansPerSecond);
  Changed(false);
}

Vec3 Rigidbody::Velocity() const {
  // A velocity still marked pending wins over the world's value, so a caller reads back what it
  // just set.
  if (world_ == nullptr || velocityPending_) return velocity_;
  return world_->BodyVelocity(*this);
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
  velocity_ = velocity;
  velocityPending_ = true;
  // Wake and sleep requests exclude each other, and the later call wins: setting a velocity after
  // Sleep cancels the sleep.
  wakeRequested_ = true;
  sleepRequested_ = false;
  Changed(false);
}

Vec3 Rigidbody::AngularVelocity() const {
  if (world_ == nullptr || angularVelocityPending_) return angularVelocity_;
  return world_->BodyAngularVelocity(*this);
}

void Rigidbody::SetAngularVelocity(const Vec3& angularVelocity) {
  angularVelocity_ = angularVelocity;
  angularVelocityPending_ = true;
  wakeRequested_ = true;
  sleepRequested_ = false;
  Changed(false);
}

// Each mode has its own sum, so calls within one mode add up: Force calls with x = 1 and x = 2
// leave force.x at 3 and the other sums untouched.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      pending_.force += force;
      break;
    case ForceMode::Acceleration:
      pending_.acceleration += force;
      break;
    case ForceMode::Impulse:
      pending_.impulse += force;
      break;
    case ForceMode::VelocityChange:
      pending_.velocityChange += force;
      break;
  }
  wakeRequested_ = true;
  sleepRequested_ = false;
  Changed(false);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      pending_.torque += torque;
      break;
    case ForceMode::Acceleration:
      pending_.angularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      pending_.angularImpulse += torque;
      break;
    case ForceMode::VelocityChange:
      pending_.angularVelocityChange += torque;
      break;
  }
  wakeRequested_ = true;
  sleepRequested_ = false;
  Changed(false);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  // These are kept as separate entries because the turning effect of a force depends on where it
  // acts, which one summed vector would lose.
  pending_.atPoints.push_back({force, position, mode});
  wakeRequested_ = true;
  sleepRequested_ = false;
  Changed(false);
}

void Rigidbody::MovePosition(const Vec3& position) {
  transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  transform().SetRotation(rotation);
}

void Rigidbody::Sleep() {
  sleepRequested_ = true;
  wakeRequested_ = false;
  velocity_ = angularVelocity_ = Vec3(0.0f);
  velocityPending_ = angularVelocityPending_ = true;
  // Forces queued earlier are dropped, so they cannot set the body moving again after this call.
  pending_ = PendingForces();
  Changed(false);
}

void Rigidbody::WakeUp() {
  wakeRequested_ = true;
  sleepRequested_ = false;
  Changed(false);
}

bool Rigidbody::IsSleeping() const {
  // An open request outranks the world's answer, so the result changes right after Sleep or
  // WakeUp. Without a world, only a sleep request makes this true.
  if (sleepRequested_) return true;
  if (world_ == nullptr || wakeRequested_) return false;
  return world_->BodyIsSleeping(*this);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
  if (world_ == nullptr) return transform().Position();
  return world_->BodyCenterOfMass(*this);
}

void Rigidbody::OnEnable() {
  // Without a running engine or a PhysicsWorld module the body joins no world and works from its
  // stored values.
  if (!Engine::HasCurrent()) return;
  if (auto* world = Engine::Current().GetModule<PhysicsWorld>()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_ != nullptr) world_->RemoveBody(*this);
  // Forces and requests still queued are discarded, so they do not carry over to the next time the
  // body is enabled.
  pending_ = PendingForces();
  sleepRequested_ = wakeRequested_ = false;
}

void Rigidbody::CopyTo(Component& target) const {
  auto* body = dynamic_cast<Rigidbody*>(&target);
  if (body == nullptr) return;
  // Copying through the setters also tells the target's world. Velocities, queued forces and sleep
  // state stay behind, and a target of another type is left unchanged.
  body->SetMass(mass_);
  body->SetDrag(drag_);
  body->SetAngularDrag(angularDrag_);
  body->SetUseGravity(useGravity_);
  body->SetKinematic(kinematic_);
  body->SetConstraints(constraints_);
  body->SetMaxAngularVelocity(maxAngularVelocity_);
  body->SetCollisionDetection(collisionDetection_);
}

ENGINE_ENUM_NAMES(CollisionDetectionMode, Discrete, Continuous)

ENGINE_ENUM_NAMES(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ,
                  FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation,
                  FreezeAll)

void Rigidbody::Fields(FieldVisitor& v) {
  v.NonZero("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("useGravity", useGravity_);
  v.Field("isKinematic", kinematic_);
  v.Field("constraints", constraints_);
  v.Field("maxAngularVelocity", maxAngularVelocity_);
  v.Field("collisionDetectionMode", collisionDetection_);
}

}  // namespace engine
