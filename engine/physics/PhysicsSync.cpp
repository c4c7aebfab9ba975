// The physics world: what moved and changed brought into the simulation,
// body state, the step and the write-back of moving bodies.

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// Colliders and a body on the same object share one watch entry, made on first use; a null
// argument leaves that part of the entry as it was.
void PhysicsWorld::Impl::WatchTransform(Transform& t, ColliderProxy* c, BodyProxy* b) {
  Watched& w = watches[&t];
  if (c != nullptr) w.colliders.push_back(c);
  if (b != nullptr) w.body = b;
  t.AddListener(*this);
}

// The entry and the listener go only once neither a collider nor a body is left, so taking a
// collider away does not cut off a body on the same transform.
void PhysicsWorld::Impl::UnwatchTransform(Transform& t, ColliderProxy* c, BodyProxy* b) {
  auto it = watches.find(&t);
  if (it == watches.end()) return;
  if (c != nullptr) std::erase(it->second.colliders, c);
  if (b != nullptr && it->second.body == b) it->second.body = nullptr;
  if (it->second.colliders.empty() && it->second.body == nullptr) {
    watches.erase(it);
    t.RemoveListener(*this);
  }
}

// Only marks and queues; Bullet is not touched here. The moved flag keeps a proxy from being
// listed twice, so ten writes between two syncs cost one update, made from the final pose in
// SyncTransforms.
void PhysicsWorld::Impl::OnTransformChanged(Transform& watched, const Transform& origin) {
  auto it = watches.find(&watched);
  if (it == watches.end()) return;
  if (BodyProxy* b = it->second.body; b != nullptr && !b->moved) {
    b->moved = true;
    movedBodies.push_back(b);
  }
  for (ColliderProxy* c : it->second.colliders) {
    if (c->moved) continue;
    // Its body (or a parent of it) moved: the compound moves as one.
    if (c->IsCompoundChild() && c->body->body->sceneObject().IsDescendantOf(origin.sceneObject())) {
      continue;
    }
    c->moved = true;
    movedColliders.push_back(c);
  }
}

// Works in three passes: attachments, then shapes, then bodies. Each pass reads its flags only
// when it runs, so a shape or body marked by an earlier pass is still handled in this call.
void PhysicsWorld::Impl::ApplyPending() {
  // Checked before the early return below, because MutableLayers hands out the layers directly and
  // an edit there queues no proxy.
  if (layers.Version() != layersVersion) {
    layersVersion = layers.Version();
    for (auto& [c, p] : colliders) {
      p->attachDirty = true;
      QueueDirty(*p);
    }
    for (auto& [b, p] : bodies) MarkRebuild(*p);
  }
  if (!structureDirty) return;
  structureDirty = false;
  std::vector<ColliderProxy*> changed;
  // Swapped out so that proxies queued during the passes land in the member list, not in the
  // vector being walked.
  changed.swap(dirtyColliders);
  SortById(changed);
  counts.changedColliders += static_cast<int>(changed.size());
  // Cleared for the whole batch first, so a proxy marked again by a later pass can be queued
  // again.
  for (ColliderProxy* p : changed) p->queued = false;
  for (ColliderProxy* p : changed) {
    if (p->attachDirty) Attach(*p);
  }
  for (ColliderProxy* p : changed) {
    if (p->shapeDirty) RebuildShape(*p);
  }
  // Taken only after the collider passes, so bodies they marked are rebuilt now rather than at the
  // next sync.
  std::vector<BodyProxy*> changedBodies;
  changedBodies.swap(dirtyBodies);
  SortById(changedBodies);
  counts.changedBodies += static_cast<int>(changedBodies.size());
  for (BodyProxy* b : changedBodies) b->queued = false;
  for (BodyProxy* b : changedBodies) {
    if (b->rebuild) RebuildBody(*b);
    ApplySettings(*b);
  }
  // Rebuilding may have asked for more (a released compound).
  if (!dirtyColliders.empty() || !dirtyBodies.empty()) structureDirty = true;
}

// Poses are written to Bullet directly, while changes of scale, layer or attachment are only
// queued; that is why Sync calls ApplyPending afterwards.
void PhysicsWorld::Impl::SyncTransforms() {
  std::vector<BodyProxy*> bodiesMoved;
  bodiesMoved.swap(movedBodies);
  SortById(bodiesMoved);
  for (BodyProxy* b : bodiesMoved) {
    if (!b->moved) continue;  // its own write-back
    b->moved = false;
    ++counts.movedBodies;
    if (b->rb == nullptr) continue;
    const Transform& t = b->body->transform();
    if (t.sceneObject().Layer() != b->layer) MarkRebuild(*b);
    const Vec3 scale = t.LossyScale();
    // A new scale on the body changes the size of its parts as well, so each child's shape is
    // queued along with the body's rebuild.
    if (scale != b->scale) {
      b->scale = scale;
      for (ColliderProxy* c : b->children) {
        c->shapeDirty = true;
        QueueDirty(*c);
      }
      MarkRebuild(*b);
    }
    // Bullet places a body by its centre of mass, so the object's pose is carried into that frame.
    // With an unrotated object at (5, 0, 0) and principal offset by (0, 1, 0), Bullet gets (5, 1,
    // 0); ReadBack applies the inverse to return to (5, 0, 0).
    const btTransform pose = PoseOf(t) * b->principal;
    if (b->builtKinematic) {
      // Bullet takes the velocity from the last step's pose to this one at
      // the next step; queries see the new pose at once.
      b->motion->target = pose;
      b->rb->setWorldTransform(pose);
    } else {
      // A teleport: the interpolation pose is set too, so the jump is not taken for motion, and
      // the body is woken because a sleeping one would hang at its new place.
      b->rb->setWorldTransform(pose);
      b->rb->setInterpolationWorldTransform(pose);
      b->rb->activate(true);
    }
    if (b->inWorld) world.updateSingleAabb(b->rb.get());
  }
  std::vector<ColliderProxy*> collidersMoved;
  collidersMoved.swap(movedColliders);
  SortById(collidersMoved);
  for (ColliderProxy* p : collidersMoved) {
    if (!p->moved) continue;
    p->moved = false;
    ++counts.movedColliders;
    Collider& c = *p->collider;
    if (p->IsCompoundChild()) {
      // Moved against its body: the compound is built again.
      if (c.transform().LossyScale() != p->scale) p->shapeDirty = true;
      p->attachDirty = true;
      QueueDirty(*p);
      continue;
    }
    if (p->objectInWorld && c.sceneObject().Layer() != p->layer) {
      p->layer = c.sceneObject().Layer();
      SetFilter(*p->object, LayerBit(p->layer), static_cast<int>(layers.CollisionMask(p->layer)));
    }
    // The object was moved under or away from a rigid body. The pose is left alone here, since the
    // attachment has to be settled first.
    if (FindBody(c) != p->body) {
      p->attachDirty = true;
      QueueDirty(*p);
      continue;
    }
    if (c.transform().LossyScale() != p->scale) {
      p->shapeDirty = true;
      QueueDirty(*p);
      continue;
    }
    if (!p->objectInWorld) continue;
    const bool isStatic = p->body == nullptr;
    // Woken around the old place and again around the new one: a crate asleep on a floor that is
    // moved away must start to fall, and one asleep where the floor arrives must react to it.
    if (isStatic) WakeAround(*p->object);
    p->object->setWorldTransform(PoseOf(c.transform()) * p->offset);
    p->object->setInterpolationWorldTransform(p->object->getWorldTransform());
    world.updateSingleAabb(p->object.get());
    if (isStatic) WakeAround(*p->object);
  }
}

// The first pass brings in new and changed proxies, the transform pass may queue more, and the
// second pass applies those before a step or query looks at the world.
void PhysicsWorld::Impl::Sync() {
  ApplyPending();
  SyncTransforms();
  ApplyPending();
}

// The order decides who wins: set velocities come first, forces add to them, a sleep request then
// cancels both, and drag acts last. For a kinematic body the requests are dropped. Without a
// Bullet body yet, the early return keeps them for a later step.
void PhysicsWorld::Impl::ApplyBodyState(BodyProxy& b, float dt) {
  if (b.rb == nullptr) return;
  Rigidbody& r = *b.body;
  btRigidBody& rb = *b.rb;
  const bool dynamic = b.Dynamic();
  if (r.wakeRequested_) {
    if (dynamic) rb.activate(true);
    r.wakeRequested_ = false;
  }
  if (r.velocityPending_) {
    if (dynamic) rb.setLinearVelocity(ToBt(r.velocity_));
    r.velocityPending_ = false;
  }
  if (r.angularVelocityPending_) {
    if (dynamic) rb.setAngularVelocity(ToBt(r.angularVelocity_));
    r.angularVelocityPending_ = false;
  }
  Rigidbody::PendingForces& f = r.pending_;
  if (dynamic && !f.Empty()) {
    const float m = r.Mass();
    const btVector3 linear = rb.getLinearFactor();
    const btVector3 angular = rb.getAngularFactor();
    // Bullet divides forces by mass, so an acceleration is multiplied by it first: 3 on a mass of
    // 2 becomes a force of 6.
    rb.applyCentralForce(ToBt(f.force + f.acceleration * m));
    rb.applyCentralImpulse(ToBt(f.impulse));
    // Setting a velocity bypasses the freeze factors that Bullet's apply calls honour, so they are
    // multiplied in by hand here and for the spin below.
    rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(f.velocityChange) * linear);
    rb.applyTorque(ToBt(f.torque));
    rb.applyTorqueImpulse(ToBt(f.angularImpulse));
    rb.setAngularVelocity(rb.getAngularVelocity() +
                          ToBt(f.angularAcceleration * dt + f.angularVelocityChange) * angular);
    const btVector3 com = rb.getCenterOfMassPosition();
    for (const auto& p : f.atPoints) {
      const btVector3 rel = ToBt(p.position) - com;
      switch (p.mode) {
        case ForceMode::Force:
          rb.applyForce(ToBt(p.force), rel);
          break;
        case ForceMode::Acceleration:
          rb.applyForce(ToBt(p.force * m), rel);
          break;
        case ForceMode::Impulse:
          rb.applyImpulse(ToBt(p.force), rel);
          break;
        case ForceMode::VelocityChange:
          rb.applyImpulse(ToBt(p.force * m), rel);
          break;
      }
    }
  }
  // Cleared for kinematic bodies too, otherwise gathered forces would burst out once the body
  // turned dynamic.
  f = Rigidbody::PendingForces();
  if (r.sleepRequested_) {
    if (dynamic) {
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      rb.clearForces();
      rb.setActivationState(ISLAND_SLEEPING);
    }
    r.sleepRequested_ = false;
  }
  if (dynamic && rb.isActive()) {
    // With drag 0.5 and dt 0.02 the body keeps 0.99 of its velocity. Drag 60 would give -0.2, so
    // the clamp to 0 stops the body instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - r.Drag() * dt);
    const float keepAngular = std::max(0.0f, 1.0f - r.AngularDrag() * dt);
    rb.setLinearVelocity(rb.getLinearVelocity() * keep);
    rb.setAngularVelocity(rb.getAngularVelocity() * keepAngular);
  }
  // Saved now because the solver changes velocities during the step.
  b.preStepVelocity = dynamic ? FromBt(rb.getLinearVelocity()) : Vec3(0.0f);
}

void PhysicsWorld::Impl::ReadBack() {
  for (auto& [rbPtr, b] : bodies) {
    if (!b->Dynamic() || !b->inWorld || !b->rb->isActive()) continue;
    btRigidBody& rb = *b->rb;
    Rigidbody& r = *b->body;
    const float maxSpin = r.MaxAngularVelocity();
    const btVector3 spin = rb.getAngularVelocity();
    // Scales the spin down along its own axis: length 10 with a limit of 7 is multiplied by 0.7. A
    // zero spin never gets here, so the division is defined.
    if (spin.length2() > maxSpin * maxSpin)
      rb.setAngularVelocity(spin * (maxSpin / spin.length()));
    const btTransform objectPose = rb.getWorldTransform() * b->principal.inverse();
    Transform& t = r.transform();
    t.SetPositionAndRotation(FromBt(objectPose.getOrigin()),
                             glm::normalize(FromBt(objectPose.getRotation())));
    b->moved = false;  // where the simulation put it: nothing to bring back
  }
}

namespace {

// What the sphere of a continuous body stops at: what the body collides with
// (its layer's mask), not triggers, not the body itself or colliders moving
// with it, and only surfaces it moves into.
struct FirstTouch : public btCollisionWorld::ClosestConvexResultCallback {
  // Takes over the body's own group and mask, so the sweep follows the same layer rules as its
  // contacts.
  FirstTouch(const btRigidBody& body, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self(body), motion(to - from) {
    if (const btBroadphaseProxy* proxy = body.getBroadphaseHandle()) {
      m_collisionFilterGroup = proxy->m_collisionFilterGroup;
      m_collisionFilterMask = proxy->m_collisionFilterMask;
    }
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != &self && o->hasContactResponse() && o->getUserIndex3() != self.getUserIndex3();
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool worldNormal) override {
    const btVector3 normal = worldNormal ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
    // Returning the current closest fraction leaves the search unchanged. A ball sliding along a
    // floor has normal (0, 1, 0) and motion (2, 0, 0), a dot product of 0, so the floor does not
    // stop it.
    if (normal.dot(motion) >= 0.0f) return m_closestHitFraction;  // moving away from it
    return ClosestConvexResultCallback::addSingleResult(r, worldNormal);
  }
  const btRigidBody& self;
  btVector3 motion;
};

}  // namespace

void PhysicsWorld::Impl::StopAtFirstTouch(BodyProxy& b, const btVector3& from) {
  btRigidBody& rb = *b.rb;
  const btTransform to = rb.getWorldTransform();
  // Short moves are left to ordinary contacts: with radius 0.5 a move of 0.4 compares 0.16 with
  // 0.25 and is not swept.
  if ((to.getOrigin() - from).length2() <= b.sweepRadius * b.sweepRadius) return;
  btSphereShape sphere(b.sweepRadius);
  FirstTouch touch(rb, from, to.getOrigin());
  world.convexSweepTest(&sphere, btTransform(to.getBasis(), from), to, touch);
  if (!touch.hasHit()) return;
  // The rotation of the finished step is kept; only the centre goes back. From x = 0 to 10 with a
  // hit at 0.3, it stops at 3.
  const btTransform stop(to.getBasis(), from.lerp(to.getOrigin(), touch.m_closestHitFraction));
  rb.setWorldTransform(stop);
  rb.setInterpolationWorldTransform(stop);
  // It meets the surface as a contact would: what carried it into it is gone.
  const btVector3 normal = touch.m_hitNormalWorld;
  const btScalar into = rb.getLinearVelocity().dot(normal);
  // Velocity (3, -4, 0) against normal (0, 1, 0) gives -4 and leaves (3, 0, 0), so sliding along
  // the surface goes on.
  if (into < 0.0f) rb.setLinearVelocity(rb.getLinearVelocity() - normal * into);
  world.updateSingleAabb(&rb);
}

void PhysicsWorld::Impl::Step(float dt) {
  // Written this way round so that NaN is refused along with zero and negative steps.
  if (!(dt > 0.0f)) return;
  counts = StepCounts();
  Sync();
  for (auto& [rbPtr, b] : bodies) ApplyBodyState(*b, dt);
  // Start centres must be noted before the simulation overwrites them.
  std::vector<std::pair<BodyProxy*, btVector3>> swept;
  for (auto& [rbPtr, b] : bodies) {
    if (b->Dynamic() && b->inWorld && b->sweepRadius > 0.0f &&
        b->body->CollisionDetection() == CollisionDetectionMode::Continuous) {
      swept.emplace_back(b.get(), b->rb->getWorldTransform().getOrigin());
    }
  }
  // With zero substeps Bullet advances by exactly dt, without its own fixed-step clock or
  // interpolation.
  world.stepSimulation(dt, 0);
  // Has to come before ReadBack, so that the transforms receive the stopped pose.
  for (auto& [b, from] : swept) StopAtFirstTouch(*b, from);
  ReadBack();
  // ReadBack moved transforms that may carry triggers or concave colliders, which have objects of
  // their own; these must follow their body before contacts are worked out.
  SyncTransforms();
  lastCounts = counts;
  UpdateContacts();
}

}  // namespace engine
