/*
 * Forwards the public physics calls to a hidden Impl that owns Bullet's world and a proxy for each
 * registered collider and rigid body. Construction sets up that world and then takes in components
 * that are already enabled; later ones come through the add and remove calls. Component changes
 * are passed to Impl, which queues work for its next sync, and OnFixedStep and Step both run the
 * same simulation step. The body getters read Bullet's state once a body is in the world and fall
 * back to the component's own values before that.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/runtime/Engine.h"

namespace engine {

PhysicsWorld::Impl::Impl(PhysicsWorld& o, PhysicsSettings s, PhysicsLayers l)
    : owner(o), settings(std::move(s)), layers(std::move(l)) {
  // Remembering the starting version keeps the first sync from treating the initial layers as a
  // change and rebuilding everything.
  layersVersion = layers.Version();
  world.setGravity(ToBt(settings.gravity));
  world.getSolverInfo().m_numIterations = settings.solverIterations;
  // Replaces Bullet's plain group and mask test. The filter is a member declared before the world,
  // so it outlives the world that points to it.
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Only moving objects need their bounds refreshed each step; static ones
  // are refreshed where they are moved (SyncTransforms).
  world.setForceUpdateAllAabbs(false);
  world.SetSleepTime(settings.sleepTime);
  // A box meets a triangle of the terrain (or of a mesh) at one point per
  // step: resting on one corner at a time, a body rocks, pivots on that corner
  // and sinks through the triangle. Touching pairs with fewer than three points
  // are tried again slightly turned, so a face lying on a triangle is held at
  // its corners.
  configuration.setConvexConvexMultipointIterations();
}

// Components and transforms can outlive the world, so each one is detached here: a listener left
// behind would be called after its end, and a world_ left set would point to freed memory.
PhysicsWorld::Impl::~Impl() {
  // Bullet objects go before the shapes they use.
  for (auto& [c, p] : colliders) {
    RemoveOwnObject(*p);
    p->collider->transform().RemoveListener(*this);
    p->collider->world_ = nullptr;
  }
  for (auto& [b, p] : bodies) {
    RemoveBodyFromWorld(*p, false);
    p->body->transform().RemoveListener(*this);
    p->body->world_ = nullptr;
  }
  // Bodies go first because a compound shape holds plain pointers to the shapes of its parts.
  bodies.Clear();
  colliders.Clear();
}

// ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(PhysicsSettings settings, PhysicsLayers layers)
    : impl_(std::make_unique<Impl>(*this, std::move(settings), std::move(layers))) {
  // Components enabled before the module arrived join now.
  if (!Engine::HasCurrent()) return;
  // Bodies join before colliders, so a body's proxy already exists when the colliders that move
  // with it are registered.
  for (Rigidbody* b : Engine::Current().FindAll<Rigidbody>()) {
    // Components that are not awake yet are passed over; they register themselves later through
    // AddBody or AddCollider.
    if (b->IsActiveAndEnabled() && b->IsAwake()) impl_->AddBody(*b);
  }
  for (Collider* c : Engine::Current().FindAll<Collider>()) {
    if (c->IsActiveAndEnabled() && c->IsAwake()) impl_->AddCollider(*c);
  }
}

// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(float step) {
  impl_->Step(step);
}

// The collider is taken out first and its waiting exits are sent straight after, while callbacks
// can still use it; by the next step it would be gone.
void PhysicsWorld::OnComponentDestroyed(Component& component) {
  if (auto* c = dynamic_cast<Collider*>(&component)) {
    RemoveCollider(*c);
    impl_->FlushExitsOf(*c);
  } else if (auto* b = dynamic_cast<Rigidbody*>(&component)) {
    RemoveBody(*b);
  }
}

// Only sets the flag; the Bullet objects stay until the destructor.
void PhysicsWorld::OnShutdown() {
  impl_->shuttingDown = true;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                                QueryTriggers triggers) {
  return impl_->Raycast(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggers triggers) {
  return impl_->RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                   int layerMask, QueryTriggers triggers) {
  return impl_->SphereCast(ray, radius, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
  // A zero, negative or NaN radius gives an empty list.
  if (!(radius > 0.0f)) return {};
  btSphereShape sphere(radius);
  return impl_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask,
                        triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& orientation, int layerMask,
                                                QueryTriggers triggers) {
  // Negative half extents count as their positive size, but a box that is flat along one axis
  // finds nothing.
  const Vec3 half = glm::abs(halfExtents);
  if (half.x <= 0.0f || half.y <= 0.0f || half.z <= 0.0f) return {};
  btBoxShape box(ToBt(half));
  // Keeps the collision margin small against a thin box: with half extents (0.05, 1, 1) it is at
  // most 0.01.
  box.setMargin(std::min(box.getMargin(), 0.2f * std::min({half.x, half.y, half.z})));
  return impl_->Overlap(box, btTransform(ToBt(glm::normalize(orientation)), ToBt(center)),
                        layerMask, triggers);
}

const PhysicsLayers& PhysicsWorld::Layers() const {
  return impl_->layers;
}
PhysicsLayers& PhysicsWorld::MutableLayers() {
  return impl_->layers;
}
const PhysicsSettings& PhysicsWorld::Settings() const {
  return impl_->settings;
}
Vec3 PhysicsWorld::Gravity() const {
  return FromBt(impl_->world.getGravity());
}

// Bullet hands new gravity only to bodies that are active, so each body is queued to have its
// settings applied again. Dynamic ones are also woken, or a sleeping body would stay at rest under
// the old gravity.
void PhysicsWorld::SetGravity(const Vec3& gravity) {
  impl_->settings.gravity = gravity;
  impl_->world.setGravity(ToBt(gravity));
  for (auto& [b, p] : impl_->bodies) {
    p->settingsDirty = true;
    impl_->QueueDirty(*p);
    if (p->Dynamic()) p->rb->activate(true);
  }
}

void PhysicsWorld::Step(float dt) {
  impl_->Step(dt);
}
// Runs the whole Impl::Sync, so waiting registrations and shape changes are applied as well as
// moved transforms.
void PhysicsWorld::SyncTransforms() {
  impl_->Sync();
}

// Copied at the end of a step, so syncs made by queries in between do not alter it. The reference
// shows new numbers after the next step.
const PhysicsWorld::StepCounts& PhysicsWorld::LastStepCounts() const {
  return impl_->lastCounts;
}

int PhysicsWorld::ColliderCount() const {
  return static_cast<int>(impl_->colliders.Size());
}
int PhysicsWorld::BodyCount() const {
  return static_cast<int>(impl_->bodies.Size());
}

void PhysicsWorld::AddCollider(Collider& collider) {
  impl_->AddCollider(collider);
}
void PhysicsWorld::RemoveCollider(Collider& collider) {
  impl_->RemoveCollider(collider);
}
void PhysicsWorld::ColliderChanged(Collider& collider) {
  impl_->ColliderChanged(collider);
}
void PhysicsWorld::AddBody(Rigidbody& body) {
  impl_->AddBody(body);
}
void PhysicsWorld::RemoveBody(Rigidbody& body) {
  impl_->RemoveBody(body);
}
void PhysicsWorld::BodyChanged(Rigidbody& body, bool rebuild) {
  impl_->BodyChanged(body, rebuild);
}

// Until the body is in Bullet's world, the velocity stored on the component is the answer;
// afterwards the simulated one is.
Vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
  const auto* p = impl_->bodies.Find(&body);
  if (p == nullptr || !p->inWorld) return body.velocity_;
  return FromBt(p->rb->getLinearVelocity());
}

Vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) const {
  const auto* p = impl_->bodies.Find(&body);
  if (p == nullptr || !p->inWorld) return body.angularVelocity_;
  return FromBt(p->rb->getAngularVelocity());
}

bool PhysicsWorld::BodyIsSleeping(const Rigidbody& body) const {
  const auto* p = impl_->bodies.Find(&body);
  if (p == nullptr || !p->inWorld) return false;
  // A body that merely wants to sleep, because its island is still awake, counts as awake.
  return p->rb->getActivationState() == ISLAND_SLEEPING;
}

Vec3 PhysicsWorld::BodyCenterOfMass(const Rigidbody& body) const {
  const auto* p = impl_->bodies.Find(&body);
  // Without a Bullet body there is no mass frame to ask, so the object's position stands in for
  // the centre of mass.
  if (p == nullptr || !p->inWorld) return body.transform().Position();
  return FromBt(p->rb->getCenterOfMassPosition());
}

}  // namespace engine
