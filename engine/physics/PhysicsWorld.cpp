#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

btVector3 ToBt(const Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
Vec3 FromBt(const btVector3& v) {
  return Vec3(v.x(), v.y(), v.z());
}
btQuaternion ToBt(const Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
btTransform PoseOf(const Transform& t) {
  return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

// What a Bullet object stands for (user index) and how it may pair (user
// index 2); user index 3 is the id of the rigid body it moves with (0: none).
enum OwnerKind : int { kOwnerNone = 0, kOwnerCollider = 1, kOwnerBody = 2 };
enum ObjectFlags : int { kMoving = 1, kDynamic = 2, kTrigger = 4 };

int LayerBit(int layer) {
  return static_cast<int>(1u << (layer & 31));
}

// Identifies a transform's placement: changes whenever a local value of it or
// of any ancestor below `stopAt` changes, or the chain of parents changes.
uint64_t ChainStamp(const Transform& t, const SceneObject* stopAt) {
  uint64_t h = 1469598103934665603ull;
  for (const SceneObject* o = &t.sceneObject(); o != nullptr && o != stopAt; o = o->Parent()) {
    h ^= o->transform().Version() + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(o)) + (h << 6) + (h >> 2);
  }
  return h;
}

Vec3 Factors(RigidbodyConstraints c, bool rotation) {
  using RC = RigidbodyConstraints;
  if (rotation) {
    return Vec3(HasFlag(c, RC::FreezeRotationX) ? 0.0f : 1.0f,
                HasFlag(c, RC::FreezeRotationY) ? 0.0f : 1.0f,
                HasFlag(c, RC::FreezeRotationZ) ? 0.0f : 1.0f);
  }
  return Vec3(HasFlag(c, RC::FreezePositionX) ? 0.0f : 1.0f,
              HasFlag(c, RC::FreezePositionY) ? 0.0f : 1.0f,
              HasFlag(c, RC::FreezePositionZ) ? 0.0f : 1.0f);
}

// Surfaces meet with the mean of their frictions and bouncinesses.
bool g_combinersInstalled = false;
btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar MeanRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Proxies by id (so that every pass over them, and so the order in which
// Bullet receives objects, is the order of registration, whatever the
// addresses) with a lookup by component.
template <class Component, class Proxy>
class Registry {
 public:
  Proxy* Find(const Component* c) const {
    auto it = index_.find(c);
    return it == index_.end() ? nullptr : it->second;
  }
  void Add(const Component* c, uint32_t id, std::unique_ptr<Proxy> proxy) {
    index_[c] = proxy.get();
    byId_[id] = std::move(proxy);
  }
  void Erase(const Component* c, uint32_t id) {
    index_.erase(c);
    byId_.erase(id);
  }
  void Clear() {
    index_.clear();
    byId_.clear();
  }
  size_t Size() const { return byId_.size(); }
  auto begin() { return byId_.begin(); }
  auto end() { return byId_.end(); }
  auto begin() const { return byId_.begin(); }
  auto end() const { return byId_.end(); }

 private:
  std::unordered_map<const Component*, Proxy*> index_;
  std::map<uint32_t, std::unique_ptr<Proxy>> byId_;
};

// A kinematic body's pose comes from its transform; Bullet derives the
// body's velocity from the change between steps.
struct KinematicMotionState : public btMotionState {
  btTransform target = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = target; }
  void setWorldTransform(const btTransform&) override {}
};

}  // namespace

struct PhysicsWorld::Impl {
  struct BodyProxy;

  struct ColliderProxy {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    uint32_t id = 0;
    BodyProxy* body = nullptr;  // the rigid body it moves with
    Collider::ShapePtr shape;
    bool concave = false;
    float volume = 0.0f;
    btTransform offset = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> object;  // own object when not part of a compound
    bool objectInWorld = false;
    int childIndex = -1;  // index in the body's compound
    uint64_t stamp = 0;
    Vec3 scale{1.0f};
    int layer = 0;
    bool trigger = false;
    bool shapeDirty = true;
    bool attachDirty = true;

    bool IsCompoundChild() const { return body != nullptr && !trigger && !concave && shape; }
  };

  struct BodyProxy {
    Rigidbody* body = nullptr;
    uint32_t id = 0;
    std::unique_ptr<btCompoundShape> compound;
    Collider::ShapePtr placeholder;
    std::unique_ptr<KinematicMotionState> motion;
    std::unique_ptr<btRigidBody> rb;
    bool inWorld = false;
    bool builtKinematic = false;
    std::vector<ColliderProxy*> children;
    btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in the object's
    uint64_t stamp = 0;
    Vec3 scale{1.0f};
    int layer = 0;
    int queryLayers = 0;
    bool rebuild = true;
    bool settingsDirty = true;
    Vec3 preStepVelocity{0.0f};

    bool Dynamic() const { return rb != nullptr && !builtKinematic; }
  };

  // One touching pair of colliders; `a` has the smaller proxy id, contact
  // normals point towards `a`.
  struct PairState {
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    bool trigger = false;
    std::vector<ContactPoint> points;
    Vec3 impulseOnA{0.0f};
    Vec3 relativeVelocity{0.0f};  // a minus b
  };
  struct ContactEvent {
    ContactPhase phase;
    PairState pair;
  };

  struct PairFilter : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
          (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
        return false;
      }
      const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
      const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
      const int fa = a->getUserIndex2();
      const int fb = b->getUserIndex2();
      if (((fa | fb) & kMoving) == 0) return false;                // static meets static
      if (((fa | fb) & (kTrigger | kDynamic)) == 0) return false;  // kinematic meets static
      const int ba = a->getUserIndex3();
      return ba == 0 || ba != b->getUserIndex3();  // parts of one body
    }
  };

  PhysicsWorld& owner;
  PhysicsSettings settings;
  PhysicsLayers layers;
  uint64_t layersVersion = 0;

  PairFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  Registry<Collider, ColliderProxy> colliders;
  Registry<Rigidbody, BodyProxy> bodies;
  uint32_t nextId = 1;
  bool structureDirty = false;
  std::map<uint64_t, PairState> pairs;
  std::vector<ContactEvent> pendingExits;
  bool shuttingDown = false;

  Impl(PhysicsWorld& o, PhysicsSettings s, PhysicsLayers l)
      : owner(o), settings(std::move(s)), layers(std::move(l)) {
    layersVersion = layers.Version();
    world.setGravity(ToBt(settings.gravity));
    world.getSolverInfo().m_numIterations = settings.solverIterations;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Only moving objects need their bounds refreshed each step; static ones
    // are refreshed where they are moved (SyncTransforms).
    world.setForceUpdateAllAabbs(false);
    gDeactivationTime = settings.sleepTime;
    if (!g_combinersInstalled) {
      gCalculateCombinedFrictionCallback = &MeanFriction;
      gCalculateCombinedRestitutionCallback = &MeanRestitution;
      g_combinersInstalled = true;
    }
  }

  ~Impl() {
    // Bullet objects go before the shapes they use.
    for (auto& [c, p] : colliders) {
      RemoveOwnObject(*p);
      p->collider->world_ = nullptr;
    }
    for (auto& [b, p] : bodies) {
      RemoveBodyFromWorld(*p, false);
      p->body->world_ = nullptr;
    }
    bodies.Clear();
    colliders.Clear();
  }

  // -------------------------------------------------------------------------
  // Registration

  void MarkAttachUnder(const SceneObject& root) {
    for (auto& [c, p] : colliders) {
      if (p->collider->sceneObject().IsDescendantOf(root)) p->attachDirty = true;
    }
    structureDirty = true;
  }

  BodyProxy* FindBody(const Collider& c) {
    for (const SceneObject* o = &c.sceneObject(); o != nullptr; o = o->Parent()) {
      for (Rigidbody* body : o->GetComponents<Rigidbody>()) {
        if (BodyProxy* found = bodies.Find(body)) return found;
      }
    }
    return nullptr;
  }

  void AddCollider(Collider& c) {
    if (colliders.Find(&c) != nullptr) return;
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &c;
    p->ref.Reset(&c);
    p->id = nextId++;
    c.world_ = &owner;
    const uint32_t id = p->id;
    colliders.Add(&c, id, std::move(p));
    structureDirty = true;
  }

  void RemoveCollider(Collider& c) {
    ColliderProxy* found = colliders.Find(&c);
    if (found == nullptr) return;
    ColliderProxy& p = *found;
    MovePairsToExits(p.id);
    if (p.objectInWorld && !(p.object->getUserIndex2() & kMoving)) WakeAround(*p.object);
    ReleaseFromBullet(p);
    c.world_ = nullptr;
    colliders.Erase(&c, p.id);
    structureDirty = true;
  }

  void ColliderChanged(Collider& c) {
    ColliderProxy* p = colliders.Find(&c);
    if (p == nullptr) return;
    p->shapeDirty = true;
    p->attachDirty = true;
    structureDirty = true;
  }

  void AddBody(Rigidbody& b) {
    if (bodies.Find(&b) != nullptr) return;
    auto p = std::make_unique<BodyProxy>();
    p->body = &b;
    p->id = nextId++;
    p->placeholder.reset(new btSphereShape(0.05f));
    b.world_ = &owner;
    const uint32_t id = p->id;
    bodies.Add(&b, id, std::move(p));
    MarkAttachUnder(b.sceneObject());
  }

  void RemoveBody(Rigidbody& b) {
    BodyProxy* found = bodies.Find(&b);
    if (found == nullptr) return;
    BodyProxy& p = *found;
    if (p.Dynamic() && p.inWorld) {
      b.velocity_ = FromBt(p.rb->getLinearVelocity());
      b.angularVelocity_ = FromBt(p.rb->getAngularVelocity());
    }
    b.velocityPending_ = b.angularVelocityPending_ = false;
    RemoveBodyFromWorld(p, false);
    for (auto& [c, cp] : colliders) {
      if (cp->body != &p) continue;
      RemoveOwnObject(*cp);
      cp->body = nullptr;
      cp->childIndex = -1;
      cp->attachDirty = true;
    }
    b.world_ = nullptr;
    bodies.Erase(&b, p.id);
    structureDirty = true;
  }

  void BodyChanged(Rigidbody& b, bool rebuild) {
    BodyProxy* p = bodies.Find(&b);
    if (p == nullptr) return;
    if (rebuild) p->rebuild = true;
    p->settingsDirty = true;
    structureDirty = true;
  }

  // -------------------------------------------------------------------------
  // Bullet objects

  void RemoveOwnObject(ColliderProxy& p) {
    if (p.objectInWorld) world.removeCollisionObject(p.object.get());
    p.objectInWorld = false;
  }

  // Takes the collider out of Bullet so that its shape may be replaced or
  // freed: its own object leaves the world, or its body does (to be rebuilt).
  void ReleaseFromBullet(ColliderProxy& p) {
    RemoveOwnObject(p);
    if (p.body != nullptr && p.childIndex >= 0) {
      RemoveBodyFromWorld(*p.body, true);
      p.body->rebuild = true;
      p.childIndex = -1;
    }
  }

  void RemoveBodyFromWorld(BodyProxy& b, bool keepMotion) {
    if (b.rb == nullptr) return;
    if (keepMotion && b.Dynamic() && b.inWorld) {
      Rigidbody& r = *b.body;
      if (!r.velocityPending_) {
        r.velocity_ = FromBt(b.rb->getLinearVelocity());
        r.velocityPending_ = true;
      }
      if (!r.angularVelocityPending_) {
        r.angularVelocity_ = FromBt(b.rb->getAngularVelocity());
        r.angularVelocityPending_ = true;
      }
    }
    if (b.inWorld) world.removeRigidBody(b.rb.get());
    b.inWorld = false;
    b.rb.reset();
    b.compound.reset();
    for (ColliderProxy* c : b.children) c->childIndex = -1;
    b.children.clear();
  }

  void SetFilter(btCollisionObject& o, int group, int mask) {
    btBroadphaseProxy* handle = o.getBroadphaseHandle();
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

  void ApplyMaterial(btCollisionObject& o, const Collider* c) {
    o.setFriction(c && c->Friction() ? *c->Friction() : settings.defaultFriction);
    o.setRestitution(c && c->Bounciness() ? *c->Bounciness() : settings.defaultBounciness);
  }

  void PlaceOwnObject(ColliderProxy& p) {
    RemoveOwnObject(p);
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
    if (p.body != nullptr) {
      flags |= kMoving;
      bulletFlags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
      bulletFlags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    o.setCollisionFlags(bulletFlags);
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
    p.stamp = ChainStamp(p.collider->transform(), nullptr);
    if (p.body == nullptr) WakeAround(o);
  }

  void Attach(ColliderProxy& p) {
    p.attachDirty = false;
    BodyProxy* body = FindBody(*p.collider);
    const bool trigger = p.collider->IsTrigger();
    const bool wasChild = p.childIndex >= 0;
    if (body == p.body && trigger == p.trigger && !wasChild && p.objectInWorld) return;
    ReleaseFromBullet(p);
    if (p.body != nullptr && p.body != body) p.body->rebuild = true;
    p.body = body;
    p.trigger = trigger;
    if (body != nullptr) body->rebuild = true;
    if (!p.shapeDirty) PlaceOwnObject(p);
  }

  void RebuildShape(ColliderProxy& p) {
    p.shapeDirty = false;
    ReleaseFromBullet(p);
    p.scale = p.collider->transform().LossyScale();
    Collider::Shape s = p.collider->CreateShape(p.scale);
    p.shape = std::move(s.shape);
    p.concave = s.concave;
    p.volume = s.volume;
    p.offset = btTransform(ToBt(s.rotation), ToBt(s.offset));
    if (p.object) p.object->setCollisionShape(nullptr);
    if (p.body != nullptr) p.body->rebuild = true;
    PlaceOwnObject(p);
  }

  void RebuildBody(BodyProxy& b) {
    b.rebuild = false;
    RemoveBodyFromWorld(b, true);
    Rigidbody& r = *b.body;
    const Transform& t = r.transform();
    for (auto& [c, p] : colliders) {
      if (p->body == &b && p->IsCompoundChild()) b.children.push_back(p.get());
    }
    std::sort(b.children.begin(), b.children.end(),
              [](const ColliderProxy* x, const ColliderProxy* y) { return x->id < y->id; });

    const btTransform objectPose = PoseOf(t);
    const bool kinematic = r.IsKinematic();
    btVector3 inertia(0, 0, 0);
    b.principal.setIdentity();
    btCollisionShape* shape = b.placeholder.get();
    b.queryLayers = 0;
    if (!b.children.empty()) {
      b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
      float totalVolume = 0.0f;
      for (ColliderProxy* c : b.children) {
        const btTransform rel = objectPose.inverse() * PoseOf(c->collider->transform()) * c->offset;
        c->childIndex = b.compound->getNumChildShapes();
        b.compound->addChildShape(rel, c->shape.get());
        c->stamp = ChainStamp(c->collider->transform(), &t.sceneObject());
        c->layer = c->collider->sceneObject().Layer();
        b.queryLayers |= LayerBit(c->layer);
        totalVolume += c->volume;
      }
      if (!kinematic) {
        // Mass spread over the colliders by volume; the body turns about its
        // centre of mass along its principal axes.
        std::vector<btScalar> masses;
        for (ColliderProxy* c : b.children) {
          masses.push_back(totalVolume > 0.0f ? r.Mass() * c->volume / totalVolume
                                              : r.Mass() / static_cast<float>(b.children.size()));
        }
        b.compound->calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
        for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
          b.compound->updateChildTransform(
              i, b.principal.inverse() * b.compound->getChildTransform(i), false);
        }
        b.compound->recalculateLocalAabb();
      }
      shape = b.compound.get();
    } else if (!kinematic) {
      b.placeholder->calculateLocalInertia(r.Mass(), inertia);
    }

    const btTransform pose = objectPose * b.principal;
    if (kinematic) {
      if (!b.motion) b.motion = std::make_unique<KinematicMotionState>();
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
    ApplyMaterial(rb, b.children.empty() ? nullptr : b.children.front()->collider);
    b.builtKinematic = kinematic;
    b.layer = t.sceneObject().Layer();
    const bool collides = !b.children.empty();
    world.addRigidBody(&rb, collides ? LayerBit(b.layer) : 0,
                       collides ? static_cast<int>(layers.CollisionMask(b.layer)) : 0);
    b.inWorld = true;
    b.stamp = ChainStamp(t, nullptr);
    b.scale = t.LossyScale();
    b.settingsDirty = true;
    ApplySettings(b);
    // Own objects of colliders moving with this body filter on its id.
    for (auto& [c, p] : colliders) {
      if (p->body == &b && p->objectInWorld) p->object->setUserIndex3(static_cast<int>(b.id));
    }
  }

  void ApplySettings(BodyProxy& b) {
    if (!b.settingsDirty || b.rb == nullptr) return;
    b.settingsDirty = false;
    Rigidbody& r = *b.body;
    btRigidBody& rb = *b.rb;
    if (b.builtKinematic) return;
    if (r.UseGravity()) {
      rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      rb.setGravity(world.getGravity());
    } else {
      rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      rb.setGravity(btVector3(0, 0, 0));
    }
    rb.setLinearFactor(ToBt(Factors(r.Constraints(), false)));
    rb.setAngularFactor(ToBt(Factors(r.Constraints(), true)));
    rb.setSleepingThresholds(settings.sleepLinearSpeed, settings.sleepAngularSpeed);
  }

  // Wakes the dynamic bodies near an object (a static collider that moved,
  // appeared or went away).
  void WakeAround(const btCollisionObject& o) {
    if (o.getCollisionShape() == nullptr) return;
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    const btVector3 pad(0.1f, 0.1f, 0.1f);
    struct Waker : public btBroadphaseAabbCallback {
      bool process(const btBroadphaseProxy* proxy) override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (auto* rb = btRigidBody::upcast(other); rb && !rb->isStaticOrKinematicObject()) {
          rb->activate(true);
        }
        return true;
      }
    } waker;
    broadphase.aabbTest(lo - pad, hi + pad, waker);
  }

  // -------------------------------------------------------------------------
  // Synchronisation

  void ApplyPending() {
    if (layers.Version() != layersVersion) {
      layersVersion = layers.Version();
      for (auto& [c, p] : colliders) p->attachDirty = true;
      for (auto& [b, p] : bodies) p->rebuild = true;
      structureDirty = true;
    }
    if (!structureDirty) return;
    structureDirty = false;
    for (auto& [c, p] : colliders) {
      if (p->attachDirty) Attach(*p);
    }
    for (auto& [c, p] : colliders) {
      if (p->shapeDirty) RebuildShape(*p);
    }
    for (auto& [b, p] : bodies) {
      if (p->rebuild) RebuildBody(*p);
      ApplySettings(*p);
    }
  }

  void SyncTransforms() {
    for (auto& [rbPtr, b] : bodies) {
      if (b->rb == nullptr) continue;
      const Transform& t = b->body->transform();
      const uint64_t stamp = ChainStamp(t, nullptr);
      const int layer = t.sceneObject().Layer();
      if (layer != b->layer) {
        b->rebuild = true;
        structureDirty = true;
      }
      for (ColliderProxy* c : b->children) {
        if (&c->collider->sceneObject() == &t.sceneObject()) continue;
        if (ChainStamp(c->collider->transform(), &t.sceneObject()) != c->stamp) {
          b->rebuild = true;
          structureDirty = true;
        }
      }
      if (stamp == b->stamp) continue;
      b->stamp = stamp;
      const Vec3 scale = t.LossyScale();
      if (scale != b->scale) {
        b->scale = scale;
        for (ColliderProxy* c : b->children) c->shapeDirty = true;
        b->rebuild = true;
        structureDirty = true;
      }
      const btTransform pose = PoseOf(t) * b->principal;
      if (b->builtKinematic) {
        b->motion->target = pose;
      } else {
        b->rb->setWorldTransform(pose);
        b->rb->setInterpolationWorldTransform(pose);
        b->rb->activate(true);
      }
      if (b->inWorld) world.updateSingleAabb(b->rb.get());
    }
    for (auto& [cPtr, p] : colliders) {
      if (p->IsCompoundChild()) continue;
      Collider& c = *p->collider;
      if (p->objectInWorld && c.sceneObject().Layer() != p->layer) {
        p->layer = c.sceneObject().Layer();
        SetFilter(*p->object, LayerBit(p->layer), static_cast<int>(layers.CollisionMask(p->layer)));
      }
      const uint64_t stamp = ChainStamp(c.transform(), nullptr);
      if (stamp == p->stamp) continue;
      p->stamp = stamp;
      if (FindBody(c) != p->body) {
        p->attachDirty = true;
        structureDirty = true;
        continue;
      }
      if (c.transform().LossyScale() != p->scale) {
        p->shapeDirty = true;
        structureDirty = true;
        continue;
      }
      if (!p->objectInWorld) continue;
      const bool isStatic = p->body == nullptr;
      if (isStatic) WakeAround(*p->object);
      p->object->setWorldTransform(PoseOf(c.transform()) * p->offset);
      p->object->setInterpolationWorldTransform(p->object->getWorldTransform());
      world.updateSingleAabb(p->object.get());
      if (isStatic) WakeAround(*p->object);
    }
  }

  void Sync() {
    ApplyPending();
    SyncTransforms();
    ApplyPending();
  }

  // Pending velocities, forces, wake and sleep requests, then drag.
  void ApplyBodyState(BodyProxy& b, float dt) {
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
      rb.applyCentralForce(ToBt(f.force + f.acceleration * m));
      rb.applyCentralImpulse(ToBt(f.impulse));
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
      const float keep = std::max(0.0f, 1.0f - r.Drag() * dt);
      const float keepAngular = std::max(0.0f, 1.0f - r.AngularDrag() * dt);
      rb.setLinearVelocity(rb.getLinearVelocity() * keep);
      rb.setAngularVelocity(rb.getAngularVelocity() * keepAngular);
    }
    b.preStepVelocity = dynamic ? FromBt(rb.getLinearVelocity()) : Vec3(0.0f);
  }

  void ReadBack() {
    for (auto& [rbPtr, b] : bodies) {
      if (!b->Dynamic() || !b->inWorld || !b->rb->isActive()) continue;
      btRigidBody& rb = *b->rb;
      Rigidbody& r = *b->body;
      const float maxSpin = r.MaxAngularVelocity();
      const btVector3 spin = rb.getAngularVelocity();
      if (spin.length2() > maxSpin * maxSpin)
        rb.setAngularVelocity(spin * (maxSpin / spin.length()));
      const btTransform objectPose = rb.getWorldTransform() * b->principal.inverse();
      Transform& t = r.transform();
      t.SetPositionAndRotation(FromBt(objectPose.getOrigin()),
                               glm::normalize(FromBt(objectPose.getRotation())));
      b->stamp = ChainStamp(t, nullptr);
    }
  }

  void Step(float dt) {
    if (!(dt > 0.0f)) return;
    Sync();
    for (auto& [rbPtr, b] : bodies) ApplyBodyState(*b, dt);
    world.stepSimulation(dt, 0);
    ReadBack();
    SyncTransforms();
    UpdateContacts();
  }

  // -------------------------------------------------------------------------
  // Contacts

  ColliderProxy* Resolve(const btCollisionObject* o, int childIndex) const {
    if (o == nullptr) return nullptr;
    switch (o->getUserIndex()) {
      case kOwnerCollider:
        return static_cast<ColliderProxy*>(o->getUserPointer());
      case kOwnerBody: {
        const auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size())) {
          return b->children[childIndex];
        }
        return b->children.size() == 1 ? b->children.front() : nullptr;
      }
      default:
        return nullptr;
    }
  }

  Vec3 PreStepVelocity(const ColliderProxy& c) const {
    return c.body != nullptr ? c.body->preStepVelocity : Vec3(0.0f);
  }

  void UpdateContacts() {
    std::map<uint64_t, PairState> current;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        if (pt.getDistance() > settings.contactOffset) continue;
        ColliderProxy* c0 = Resolve(m->getBody0(), pt.m_index0);
        ColliderProxy* c1 = Resolve(m->getBody1(), pt.m_index1);
        if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
        const bool firstIs0 = c0->id < c1->id;
        ColliderProxy* first = firstIs0 ? c0 : c1;
        ColliderProxy* second = firstIs0 ? c1 : c0;
        const uint64_t key = (static_cast<uint64_t>(first->id) << 32) | second->id;
        auto [it, inserted] = current.try_emplace(key);
        PairState& s = it->second;
        if (inserted) {
          s.a = first->ref;
          s.b = second->ref;
          s.bodyA = first->body ? first->body->body : nullptr;
          s.bodyB = second->body ? second->body->body : nullptr;
          s.trigger = first->trigger || second->trigger;
          s.relativeVelocity = PreStepVelocity(*first) - PreStepVelocity(*second);
        }
        if (s.trigger) continue;
        // Bullet's normal lies on body 1 and points towards body 0.
        const Vec3 normal = FromBt(pt.m_normalWorldOnB) * (firstIs0 ? 1.0f : -1.0f);
        ContactPoint cp;
        cp.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
        cp.normal = normal;
        cp.separation = pt.getDistance();
        cp.thisCollider = s.a;
        cp.otherCollider = s.b;
        s.points.push_back(cp);
        s.impulseOnA += normal * pt.getAppliedImpulse();
      }
    }

    std::vector<ContactEvent> events;
    events.swap(pendingExits);
    for (auto& [key, old] : pairs) {
      auto it = current.find(key);
      if (it == current.end() || it->second.trigger != old.trigger) {
        events.push_back({ContactPhase::Exit, std::move(old)});
      }
    }
    for (auto& [key, now] : current) {
      auto it = pairs.find(key);
      const bool continued = it != pairs.end() && it->second.trigger == now.trigger;
      events.push_back({continued ? ContactPhase::Stay : ContactPhase::Enter, now});
    }
    pairs = std::move(current);
    Deliver(events);
  }

  void MovePairsToExits(uint32_t id) {
    for (auto it = pairs.begin(); it != pairs.end();) {
      const uint32_t a = static_cast<uint32_t>(it->first >> 32);
      const uint32_t b = static_cast<uint32_t>(it->first & 0xFFFFFFFFu);
      if (a == id || b == id) {
        pendingExits.push_back({ContactPhase::Exit, std::move(it->second)});
        it = pairs.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Exits waiting for a collider that is about to be freed go out now, while
  // the collider still exists.
  void FlushExitsOf(const Collider& c) {
    std::vector<ContactEvent> now;
    for (auto it = pendingExits.begin(); it != pendingExits.end();) {
      if (it->pair.a.RawUnchecked() == &c || it->pair.b.RawUnchecked() == &c) {
        now.push_back(std::move(*it));
        it = pendingExits.erase(it);
      } else {
        ++it;
      }
    }
    Deliver(now);
  }

  static Collider* Existing(const Ref<Collider>& ref) {
    return HandleTable::Exists(ref.Index(), ref.Generation()) ? ref.RawUnchecked() : nullptr;
  }

  void Deliver(const std::vector<ContactEvent>& events) {
    if (shuttingDown) return;
    for (const ContactEvent& e : events) {
      const PairState& s = e.pair;
      if (s.trigger) {
        if (Collider* a = Existing(s.a); a && Existing(s.b)) {
          ContactDispatcher::Trigger(*a, *Existing(s.b), e.phase);
        }
        if (Collider* b = Existing(s.b); b && Existing(s.a)) {
          ContactDispatcher::Trigger(*b, *Existing(s.a), e.phase);
        }
        continue;
      }
      const bool exit = e.phase == ContactPhase::Exit;
      if (Collider* a = Existing(s.a); a && Existing(s.b)) {
        Collision c;
        c.collider = s.b;
        c.thisCollider = s.a;
        c.rigidbody = s.bodyB;
        if (!exit) c.contacts = s.points;
        c.impulse = exit ? Vec3(0.0f) : s.impulseOnA;
        c.relativeVelocity = s.relativeVelocity;
        ContactDispatcher::CollisionEvent(*a, c, e.phase);
      }
      if (Collider* b = Existing(s.b); b && Existing(s.a)) {
        Collision c;
        c.collider = s.a;
        c.thisCollider = s.b;
        c.rigidbody = s.bodyA;
        if (!exit) {
          for (ContactPoint p : s.points) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
            c.contacts.push_back(p);
          }
        }
        c.impulse = exit ? Vec3(0.0f) : -s.impulseOnA;
        c.relativeVelocity = -s.relativeVelocity;
        ContactDispatcher::CollisionEvent(*b, c, e.phase);
      }
    }
  }

  // -------------------------------------------------------------------------
  // Queries

  struct QueryFilter {
    int mask = -1;
    bool triggers = false;
    const std::unordered_set<const ColliderProxy*>* ignore = nullptr;

    bool AcceptsObject(const btCollisionObject* o) const {
      switch (o->getUserIndex()) {
        case kOwnerCollider: {
          const auto* p = static_cast<const ColliderProxy*>(o->getUserPointer());
          return (triggers || !p->trigger) && (LayerBit(p->layer) & mask) != 0;
        }
        case kOwnerBody:
          return (static_cast<const BodyProxy*>(o->getUserPointer())->queryLayers & mask) != 0;
        default:
          return false;
      }
    }
    bool Accepts(const ColliderProxy* c) const {
      if (c == nullptr || (c->trigger && !triggers) || (LayerBit(c->layer) & mask) == 0)
        return false;
      return ignore == nullptr || ignore->count(c) == 0;
    }
  };

  static int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
  }

  RaycastHit MakeHit(const ColliderProxy* c, const btVector3& point, const btVector3& normal,
                     float distance) const {
    RaycastHit hit;
    hit.collider = c->ref;
    hit.point = FromBt(point);
    hit.normal = math::Normalized(FromBt(normal));
    hit.distance = distance;
    return hit;
  }

  static bool ValidRay(const Ray& ray, float maxDistance) {
    return maxDistance > 0.0f && std::isfinite(maxDistance) &&
           math::SqrMagnitude(ray.direction) > 1e-12f;
  }

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int mask,
                                    QueryTriggers triggers) {
    if (!ValidRay(ray, maxDistance)) return std::nullopt;
    ApplyPending();
    const Vec3 dir = math::Normalized(ray.direction);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + dir * maxDistance);
    struct Callback : public btCollisionWorld::ClosestRayResultCallback {
      Callback(const btVector3& f, const btVector3& t, const Impl& i, QueryFilter q)
          : ClosestRayResultCallback(f, t), impl(i), filter(q) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      }
      btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
        const ColliderProxy* c = impl.Resolve(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        // A ray that starts inside a shape does not hit that shape.
        if (!filter.Accepts(c) || r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        hit = c;
        return ClosestRayResultCallback::addSingleResult(r, worldNormal);
      }
      const Impl& impl;
      QueryFilter filter;
      const ColliderProxy* hit = nullptr;
    } cb(from, to, *this, QueryFilter{mask, triggers == QueryTriggers::Collide, nullptr});
    world.rayTest(from, to, cb);
    if (!cb.hasHit() || cb.hit == nullptr) return std::nullopt;
    return MakeHit(cb.hit, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                   cb.m_closestHitFraction * maxDistance);
  }

  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int mask,
                                     QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    if (!ValidRay(ray, maxDistance)) return out;
    ApplyPending();
    const Vec3 dir = math::Normalized(ray.direction);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + dir * maxDistance);
    struct Callback : public btCollisionWorld::RayResultCallback {
      Callback(const Impl& i, QueryFilter q, float d, const btVector3& f, const btVector3& t)
          : impl(i), filter(q), length(d), from(f), to(t) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      }
      btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
        const ColliderProxy* c = impl.Resolve(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        if (!filter.Accepts(c) || r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const btVector3 normal =
            worldNormal ? r.m_hitNormalLocal
                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 point;
        point.setInterpolate3(from, to, r.m_hitFraction);
        // One hit per collider: the nearest.
        for (RaycastHit& h : hits) {
          if (h.collider.RawUnchecked() == c->collider) {
            if (r.m_hitFraction * length < h.distance)
              h = impl.MakeHit(c, point, normal, r.m_hitFraction * length);
            return m_closestHitFraction;
          }
        }
        hits.push_back(impl.MakeHit(c, point, normal, r.m_hitFraction * length));
        return m_closestHitFraction;
      }
      const Impl& impl;
      QueryFilter filter;
      float length;
      btVector3 from, to;
      std::vector<RaycastHit> hits;
    } cb(*this, QueryFilter{mask, triggers == QueryTriggers::Collide, nullptr}, maxDistance, from,
         to);
    world.rayTest(from, to, cb);
    out = std::move(cb.hits);
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
      return a.distance < b.distance;
    });
    return out;
  }

  // Colliders touching `shape` placed at `pose`.
  std::vector<const ColliderProxy*> Touching(btCollisionShape& shape, const btTransform& pose,
                                             QueryFilter filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    struct Callback : public btCollisionWorld::ContactResultCallback {
      Callback(const Impl& i, QueryFilter q, const btCollisionObject* p)
          : impl(i), filter(q), probe(p) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != probe && filter.AcceptsObject(o);
      }
      btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                               int index0, const btCollisionObjectWrapper* w1, int,
                               int index1) override {
        if (cp.getDistance() > 0.0f) return 0;
        const bool probeIs0 = w0->getCollisionObject() == probe;
        const ColliderProxy* c =
            impl.Resolve(probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject(),
                         probeIs0 ? index1 : index0);
        if (filter.Accepts(c) && std::find(found.begin(), found.end(), c) == found.end()) {
          found.push_back(c);
        }
        return 0;
      }
      const Impl& impl;
      QueryFilter filter;
      const btCollisionObject* probe;
      std::vector<const ColliderProxy*> found;
    } cb(*this, filter, &probe);
    world.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->id < b->id; });
    return cb.found;
  }

  std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int mask,
                                 QueryTriggers triggers) {
    ApplyPending();
    std::vector<Collider*> out;
    for (const ColliderProxy* c :
         Touching(shape, pose, QueryFilter{mask, triggers == QueryTriggers::Collide, nullptr})) {
      out.push_back(c->collider);
    }
    return out;
  }

  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, int mask,
                                       QueryTriggers triggers) {
    if (!(radius > 0.0f)) return Raycast(ray, maxDistance, mask, triggers);
    if (!ValidRay(ray, maxDistance)) return std::nullopt;
    ApplyPending();
    const QueryFilter base{mask, triggers == QueryTriggers::Collide, nullptr};
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    // Colliders that the sphere overlaps where it starts are not hit.
    std::unordered_set<const ColliderProxy*> startOverlaps;
    for (const ColliderProxy* c : Touching(sphere, from, base)) startOverlaps.insert(c);
    const Vec3 dir = math::Normalized(ray.direction);
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + dir * maxDistance));
    struct Callback : public btCollisionWorld::ClosestConvexResultCallback {
      Callback(const btVector3& f, const btVector3& t, const Impl& i, QueryFilter q)
          : ClosestConvexResultCallback(f, t), impl(i), filter(q) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      }
      btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool worldNormal) override {
        const ColliderProxy* c = impl.Resolve(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
        if (!filter.Accepts(c)) return m_closestHitFraction;
        hit = c;
        return ClosestConvexResultCallback::addSingleResult(r, worldNormal);
      }
      const Impl& impl;
      QueryFilter filter;
      const ColliderProxy* hit = nullptr;
    } cb(from.getOrigin(), to.getOrigin(), *this,
         QueryFilter{mask, triggers == QueryTriggers::Collide, &startOverlaps});
    world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.hasHit() || cb.hit == nullptr) return std::nullopt;
    return MakeHit(cb.hit, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                   cb.m_closestHitFraction * maxDistance);
  }
};

// ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(PhysicsSettings settings, PhysicsLayers layers)
    : impl_(std::make_unique<Impl>(*this, std::move(settings), std::move(layers))) {
  // Components enabled before the module arrived join now.
  if (!Engine::HasCurrent()) return;
  for (Rigidbody* b : Engine::Current().FindAll<Rigidbody>()) {
    if (b->IsActiveAndEnabled() && b->IsAwake()) impl_->AddBody(*b);
  }
  for (Collider* c : Engine::Current().FindAll<Collider>()) {
    if (c->IsActiveAndEnabled() && c->IsAwake()) impl_->AddCollider(*c);
  }
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(float step) {
  impl_->Step(step);
}

void PhysicsWorld::OnComponentDestroyed(Component& component) {
  if (auto* c = dynamic_cast<Collider*>(&component)) {
    RemoveCollider(*c);
    impl_->FlushExitsOf(*c);
  } else if (auto* b = dynamic_cast<Rigidbody*>(&component)) {
    RemoveBody(*b);
  }
}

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
  if (!(radius > 0.0f)) return {};
  btSphereShape sphere(radius);
  return impl_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask,
                        triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& orientation, int layerMask,
                                                QueryTriggers triggers) {
  const Vec3 half = glm::abs(halfExtents);
  if (half.x <= 0.0f || half.y <= 0.0f || half.z <= 0.0f) return {};
  btBoxShape box(ToBt(half));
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

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  impl_->settings.gravity = gravity;
  impl_->world.setGravity(ToBt(gravity));
  for (auto& [b, p] : impl_->bodies) {
    p->settingsDirty = true;
    if (p->Dynamic()) p->rb->activate(true);
  }
  impl_->structureDirty = true;
}

void PhysicsWorld::Step(float dt) {
  impl_->Step(dt);
}
void PhysicsWorld::SyncTransforms() {
  impl_->Sync();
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
  return p->rb->getActivationState() == ISLAND_SLEEPING;
}

Vec3 PhysicsWorld::BodyCenterOfMass(const Rigidbody& body) const {
  const auto* p = impl_->bodies.Find(&body);
  if (p == nullptr || !p->inWorld) return body.transform().Position();
  return FromBt(p->rb->getCenterOfMassPosition());
}

}  // namespace engine
