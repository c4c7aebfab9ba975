// The physics world: registration of colliders and bodies, and the Bullet
// objects built for them.

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// Work is only noted here and done later. The queued flag keeps a proxy from entering the list
// twice, while structureDirty is raised even for one already waiting.
void PhysicsWorld::Impl::QueueDirty(ColliderProxy& p) {
  structureDirty = true;
  if (p.queued) return;
  p.queued = true;
  dirtyColliders.push_back(&p);
}

void PhysicsWorld::Impl::QueueDirty(BodyProxy& b) {
  structureDirty = true;
  if (b.queued) return;
  b.queued = true;
  dirtyBodies.push_back(&b);
}

// The Bullet body stays as it is until RebuildBody runs, so several changes cost one rebuild.
void PhysicsWorld::Impl::MarkRebuild(BodyProxy& b) {
  b.rebuild = true;
  QueueDirty(b);
}

void PhysicsWorld::Impl::MarkAttachUnder(const SceneObject& root) {
  // The registered colliders on the root and everything below it.
  std::vector<const SceneObject*> open{&root};
  while (!open.empty()) {
    const SceneObject* o = open.back();
    open.pop_back();
    for (Collider* c : o->GetComponents<Collider>()) {
      if (ColliderProxy* p = colliders.Find(c)) {
        p->attachDirty = true;
        QueueDirty(*p);
      }
    }
    for (const auto& child : o->Children()) open.push_back(child.get());
  }
  structureDirty = true;
}

// Keeps both directions of the link in step: p.body and the body's attached list. The list covers
// every collider that belongs to the body, while children holds just those inside its compound.
void PhysicsWorld::Impl::SetBody(ColliderProxy& p, BodyProxy* body) {
  if (p.body == body) return;
  if (p.body != nullptr) std::erase(p.body->attached, &p);
  p.body = body;
  if (body != nullptr) body->attached.push_back(&p);
}

// Returns a sorted copy, so callers such as RemoveBody may change the attached list while they
// loop. Ids come from nextId++, which makes the order independent of how the list was edited.
std::vector<PhysicsWorld::Impl::ColliderProxy*> PhysicsWorld::Impl::AttachedById(
    const BodyProxy& b) const {
  std::vector<ColliderProxy*> list = b.attached;
  SortById(list);
  return list;
}

// The nearest registered body wins, starting at the collider's own object. A Rigidbody that is not
// registered is passed over and the search goes on upwards.
PhysicsWorld::Impl::BodyProxy* PhysicsWorld::Impl::FindBody(const Collider& c) {
  for (const SceneObject* o = &c.sceneObject(); o != nullptr; o = o->Parent()) {
    for (Rigidbody* body : o->GetComponents<Rigidbody>()) {
      if (BodyProxy* found = bodies.Find(body)) return found;
    }
  }
  return nullptr;
}

// Registering twice does nothing. No Bullet object is made here; the queue entry leads to that
// later.
void PhysicsWorld::Impl::AddCollider(Collider& c) {
  if (colliders.Find(&c) != nullptr) return;
  auto p = std::make_unique<ColliderProxy>();
  p->collider = &c;
  p->ref.Reset(&c);
  p->id = nextId++;
  c.world_ = &owner;
  // The id and the reference are taken before the pointer is moved into the registry.
  const uint32_t id = p->id;
  ColliderProxy& added = *p;
  colliders.Add(&c, id, std::move(p));
  QueueDirty(added);
  WatchTransform(c.transform(), &added, nullptr);
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
  ColliderProxy* found = colliders.Find(&c);
  if (found == nullptr) return;
  ColliderProxy& p = *found;
  MovePairsToExits(p.id);
  // Bodies asleep on a static collider would otherwise hang in the air once it is gone. This must
  // come before the release, while the object still has its shape and place.
  if (p.objectInWorld && !(p.object->getUserIndex2() & kMoving)) WakeAround(*p.object);
  ReleaseFromBullet(p);
  c.world_ = nullptr;
  UnwatchTransform(c.transform(), &p, nullptr);
  // After ReleaseFromBullet, which needs p.body to take apart a compound holding this shape.
  SetBody(p, nullptr);
  // The lists hold bare pointers, so they must let go before the registry entry is erased.
  if (p.queued) std::erase(dirtyColliders, &p);
  std::erase(movedColliders, &p);
  colliders.Erase(&c, p.id);
  structureDirty = true;
}

void PhysicsWorld::Impl::ColliderChanged(Collider& c) {
  ColliderProxy* p = colliders.Find(&c);
  if (p == nullptr) return;
  p->shapeDirty = true;
  p->attachDirty = true;
  QueueDirty(*p);
}

void PhysicsWorld::Impl::AddBody(Rigidbody& b) {
  if (bodies.Find(&b) != nullptr) return;
  auto p = std::make_unique<BodyProxy>();
  p->body = &b;
  p->id = nextId++;
  // Bullet needs a shape for every rigid body; this small sphere serves while no collider is part
  // of it.
  p->placeholder.reset(new btSphereShape(0.05f));
  b.world_ = &owner;
  const uint32_t id = p->id;
  BodyProxy& added = *p;
  bodies.Add(&b, id, std::move(p));
  QueueDirty(added);
  WatchTransform(b.transform(), nullptr, &added);
  // Colliders at or below this object may now have a nearer body, so each looks for its body
  // again.
  MarkAttachUnder(b.sceneObject());
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& b) {
  BodyProxy* found = bodies.Find(&b);
  if (found == nullptr) return;
  BodyProxy& p = *found;
  // The last simulated velocity goes back to the component while the Bullet body still exists;
  // hence keepMotion is false below.
  if (p.Dynamic() && p.inWorld) {
    b.velocity_ = FromBt(p.rb->getLinearVelocity());
    b.angularVelocity_ = FromBt(p.rb->getAngularVelocity());
  }
  b.velocityPending_ = b.angularVelocityPending_ = false;
  RemoveBodyFromWorld(p, false);
  for (ColliderProxy* cp : AttachedById(p)) {
    RemoveOwnObject(*cp);
    SetBody(*cp, nullptr);
    cp->childIndex = -1;
    // Each collider then looks for a body further up, or becomes static if there is none.
    cp->attachDirty = true;
    QueueDirty(*cp);
  }
  b.world_ = nullptr;
  UnwatchTransform(b.transform(), nullptr, &p);
  if (p.queued) std::erase(dirtyBodies, &p);
  std::erase(movedBodies, &p);  // also an entry its own write-back left
  bodies.Erase(&b, p.id);
  structureDirty = true;
}

// Without rebuild, the existing Bullet body is kept and only its settings are applied again.
void PhysicsWorld::Impl::BodyChanged(Rigidbody& b, bool rebuild) {
  BodyProxy* p = bodies.Find(&b);
  if (p == nullptr) return;
  if (rebuild) p->rebuild = true;
  p->settingsDirty = true;
  QueueDirty(*p);
}

// The object leaves the world but is not destroyed, so PlaceOwnObject can use it again.
void PhysicsWorld::Impl::RemoveOwnObject(ColliderProxy& p) {
  if (p.objectInWorld) world.removeCollisionObject(p.object.get());
  p.objectInWorld = false;
}

void PhysicsWorld::Impl::ReleaseFromBullet(ColliderProxy& p) {
  RemoveOwnObject(p);
  // A compound keeps bare pointers to its child shapes. Before one shape can change or go, the
  // whole body is taken out and marked for rebuilding, with its motion kept.
  if (p.body != nullptr && p.childIndex >= 0) {
    RemoveBodyFromWorld(*p.body, true);
    MarkRebuild(*p.body);
    p.childIndex = -1;
  }
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyProxy& b, bool keepMotion) {
  if (b.rb == nullptr) return;
  if (keepMotion && b.Dynamic() && b.inWorld) {
    Rigidbody& r = *b.body;
    // A velocity already pending is newer than the simulated one and must not be overwritten.
    if (!r.velocityPending_) {
      r.velocity_ = FromBt(b.rb->getLinearVelocity());
      r.velocityPending_ = true;
    }
    if (!r.angularVelocityPending_) {
      r.angularVelocity_ = FromBt(b.rb->getAngularVelocity());
      r.angularVelocityPending_ = true;
    }
  }
  // Out of the world first, then the body, then the compound it points to; another order would
  // leave Bullet with a dangling pointer.
  if (b.inWorld) world.removeRigidBody(b.rb.get());
  b.inWorld = false;
  b.rb.reset();
  b.compound.reset();
  for (ColliderProxy* c : b.children) c->childIndex = -1;
  b.children.clear();
}

void PhysicsWorld::Impl::SetFilter(btCollisionObject& o, int group, int mask) {
  btBroadphaseProxy* handle = o.getBroadphaseHandle();
  // No broadphase handle means the object is not in the world, so there is no filter to change.
  if (handle == nullptr) return;
  if (handle->m_collisionFilterGroup == group && handle->m_collisionFilterMask == mask) return;
  // Pairs are only formed when proxies start to overlap: re-adding the
  // object makes the broadphase see it afresh under the new filter.
  if (auto* rb = btRigidBody::upcast(&o)) {
    world.removeRigidBody(rb);
    world.addRigidBody(rb, group, mask);
  } else {
    world.removeCollisionObject(&o);
    world.addCollisionObject(&o, group, mask);
  }
}

// A null collider, as for a body without children, gets the default friction and bounciness.
void PhysicsWorld::Impl::ApplyMaterial(btCollisionObject& o, const Collider* c) {
  o.setFriction(c && c->Friction() ? *c->Friction() : settings.defaultFriction);
  o.setRestitution(c && c->Bounciness() ? *c->Bounciness() : settings.defaultBounciness);
}

void PhysicsWorld::Impl::PlaceOwnObject(ColliderProxy& p) {
  RemoveOwnObject(p);
  // A compound child is represented by its body's shape; an object of its own would make it
  // collide twice.
  if (!p.shape || p.IsCompoundChild()) return;
  if (!p.object) p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.shape.get());
  o.setWorldTransform(PoseOf(p.collider->transform()) * p.offset);
  o.setInterpolationWorldTransform(o.getWorldTransform());
  int flags = 0;
  int bulletFlags = 0;
  if (p.trigger) {
    flags |= kTrigger;
    bulletFlags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  // A collider that has a body but is no compound child is moved along as a kinematic object; one
  // without a body is static.
  if (p.body != nullptr) {
    flags |= kMoving;
    bulletFlags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    bulletFlags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  o.setCollisionFlags(bulletFlags);
  // Bullet skips a pair when both objects are inactive. Triggers and moving objects therefore
  // never sleep, while static ones count as asleep and do not keep resting bodies busy.
  o.forceActivationState(p.trigger || p.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  o.setUserPointer(&p);
  o.setUserIndex(kOwnerCollider);
  o.setUserIndex2(flags);
  o.setUserIndex3(p.body ? static_cast<int>(p.body->id) : 0);
  ApplyMaterial(o, p.collider);
  p.layer = p.collider->sceneObject().Layer();
  world.addCollisionObject(&o, LayerBit(p.layer),
                           static_cast<int>(layers.CollisionMask(p.layer)));
  p.objectInWorld = true;
  // A newly placed static object may touch sleeping bodies, which would not react until woken.
  if (p.body == nullptr) WakeAround(o);
}

void PhysicsWorld::Impl::Attach(ColliderProxy& p) {
  p.attachDirty = false;
  BodyProxy* body = FindBody(*p.collider);
  const bool trigger = p.collider->IsTrigger();
  const bool wasChild = p.childIndex >= 0;
  // Nothing to do if body and trigger state match and the object is in the world. RemoveBody takes
  // the object out, so its colliders do not stop here even when no new body is found.
  if (body == p.body && trigger == p.trigger && !wasChild && p.objectInWorld) return;
  // Before SetBody, so that the release reaches the old body's compound.
  ReleaseFromBullet(p);
  if (p.body != nullptr && p.body != body) MarkRebuild(*p.body);
  SetBody(p, body);
  p.trigger = trigger;
  if (body != nullptr) MarkRebuild(*body);
  // With a shape change still waiting, the old shape is not placed; RebuildShape will place the
  // new one.
  if (!p.shapeDirty) PlaceOwnObject(p);
}

void PhysicsWorld::Impl::RebuildShape(ColliderProxy& p) {
  p.shapeDirty = false;
  // Must run while the old shape is alive, since assigning p.shape below destroys it.
  ReleaseFromBullet(p);
  p.scale = p.collider->transform().LossyScale();
  Collider::Shape s = p.collider->CreateShape(p.scale);
  p.shape = std::move(s.shape);
  p.concave = s.concave;
  p.volume = s.volume;
  p.offset = btTransform(ToBt(s.rotation), ToBt(s.offset));
  // The kept object still points to the destroyed shape, and PlaceOwnObject may return without
  // setting a new one.
  if (p.object) p.object->setCollisionShape(nullptr);
  if (p.body != nullptr) MarkRebuild(*p.body);
  PlaceOwnObject(p);
}

void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
  b.rebuild = false;
  // Also empties the child list, which is then gathered afresh.
  RemoveBodyFromWorld(b, true);
  Rigidbody& r = *b.body;
  const Transform& t = r.transform();
  for (ColliderProxy* p : AttachedById(b)) {
    if (p->IsCompoundChild()) b.children.push_back(p);
  }

  const btTransform objectPose = PoseOf(t);
  const bool kinematic = r.IsKinematic();
  btVector3 inertia(0, 0, 0);
  b.principal.setIdentity();
  b.sweepRadius = 0.0f;
  btCollisionShape* shape = b.placeholder.get();
  b.queryLayers = 0;
  if (!b.children.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    float totalVolume = 0.0f;
    for (ColliderProxy* c : b.children) {
      // The shape's place relative to the body: unrotated, with the body at (10, 0, 0), the
      // collider at (12, 1, 0) and no offset, it is (2, 1, 0).
      const btTransform rel = objectPose.inverse() * PoseOf(c->collider->transform()) * c->offset;
      c->childIndex = b.compound->getNumChildShapes();
      b.compound->addChildShape(rel, c->shape.get());
      c->layer = c->collider->sceneObject().Layer();
      b.queryLayers |= LayerBit(c->layer);
      totalVolume += c->volume;
    }
    if (!kinematic) {
      // Mass spread over the colliders by volume; the body turns about its
      // centre of mass along its principal axes.
      std::vector<btScalar> masses;
      for (ColliderProxy* c : b.children) {
        // Mass 10 over volumes 1 and 3 gives 2.5 and 7.5. If all volumes are 0 the mass is split
        // evenly, which avoids dividing by zero.
        masses.push_back(totalVolume > 0.0f ? r.Mass() * c->volume / totalVolume
                                            : r.Mass() / static_cast<float>(b.children.size()));
      }
      b.compound->calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
      // Bullet takes a body's origin as its centre of mass, so the children are moved into the
      // principal frame. The bounds are recomputed once after the loop instead of per child.
      for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
        b.compound->updateChildTransform(
            i, b.principal.inverse() * b.compound->getChildTransform(i), false);
      }
      b.compound->recalculateLocalAabb();
    }
    shape = b.compound.get();
    if (!kinematic) {
      btVector3 lo, hi;
      b.compound->getAabb(btTransform::getIdentity(), lo, hi);
      // The shortest distance from the centre of mass to a side of the bounds: lo (-1, -0.5, -2)
      // and hi (1, 0.5, 2) give 0.5. A centre outside the bounds gives 0.
      b.sweepRadius = std::max(0.0f, std::min({-lo.x(), -lo.y(), -lo.z(), hi.x(), hi.y(), hi.z()}));
    }
  } else if (!kinematic) {
    // Bullet treats zero inertia as unable to turn, so a body without colliders borrows the
    // sphere's.
    b.placeholder->calculateLocalInertia(r.Mass(), inertia);
  }

  // The Bullet pose is that of the centre of mass, not of the object; going back to the object's
  // pose means undoing b.principal.
  const btTransform pose = objectPose * b.principal;
  if (kinematic) {
    if (!b.motion) b.motion = std::make_unique<KinematicMotionState>();
    // Set before the body is built, because Bullet's constructor already reads the pose from the
    // motion state.
    b.motion->target = pose;
  }
  btRigidBody::btRigidBodyConstructionInfo info(
      kinematic ? 0.0f : r.Mass(), kinematic ? b.motion.get() : nullptr, shape, inertia);
  info.m_startWorldTransform = pose;
  info.m_linearDamping = 0.0f;
  info.m_angularDamping = 0.0f;
  b.rb = std::make_unique<btRigidBody>(info);
  btRigidBody& rb = *b.rb;
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
  if (kinematic) {
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.forceActivationState(DISABLE_DEACTIVATION);
  }
  rb.setUserPointer(&b);
  rb.setUserIndex(kOwnerBody);
  rb.setUserIndex2(kMoving | (kinematic ? 0 : kDynamic));
  rb.setUserIndex3(static_cast<int>(b.id));
  // One Bullet body has one material, so the first child's applies to the whole compound.
  ApplyMaterial(rb, b.children.empty() ? nullptr : b.children.front()->collider);
  b.builtKinematic = kinematic;
  b.layer = t.sceneObject().Layer();
  const bool collides = !b.children.empty();
  // Without children, group and mask are 0: the body moves but the placeholder sphere meets
  // nothing.
  world.addRigidBody(&rb, collides ? LayerBit(b.layer) : 0,
                     collides ? static_cast<int>(layers.CollisionMask(b.layer)) : 0);
  b.inWorld = true;
  b.scale = t.LossyScale();
  // The new body has none of the settings yet. They are applied after addRigidBody, which by
  // itself gives a dynamic body the world's gravity.
  b.settingsDirty = true;
  ApplySettings(b);
  // Own objects of colliders moving with this body filter on its id.
  for (ColliderProxy* p : b.attached) {
    if (p->objectInWorld) p->object->setUserIndex3(static_cast<int>(b.id));
  }
}

void PhysicsWorld::Impl::ApplySettings(BodyProxy& b) {
  // With no Bullet body the flag stays set, and RebuildBody applies the settings later.
  if (!b.settingsDirty || b.rb == nullptr) return;
  b.settingsDirty = false;
  Rigidbody& r = *b.body;
  btRigidBody& rb = *b.rb;
  if (b.builtKinematic) return;
  if (r.UseGravity()) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(world.getGravity());
  } else {
    // Zero gravity alone would not last: adding the body to the world again, as SetFilter does,
    // would restore it without this flag.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
  rb.setLinearFactor(ToBt(Factors(r.Constraints(), false)));
  rb.setAngularFactor(ToBt(Factors(r.Constraints(), true)));
  rb.setSleepingThresholds(settings.sleepLinearSpeed, settings.sleepAngularSpeed);
}

void PhysicsWorld::Impl::WakeAround(const btCollisionObject& o) {
  if (o.getCollisionShape() == nullptr) return;
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  // The margin reaches bodies that rest with a small gap rather than a true overlap.
  const btVector3 pad(0.1f, 0.1f, 0.1f);
  struct Waker : public btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
      // Only dynamic bodies are woken; static and kinematic ones are left as they are.
      if (auto* rb = btRigidBody::upcast(other); rb && !rb->isStaticOrKinematicObject()) {
        rb->activate(true);
      }
      return true;
    }
  } waker;
  broadphase.aabbTest(lo - pad, hi + pad, waker);
}

}  // namespace engine
