#pragma once

// The physics world's own parts, shared by its sources (PhysicsWorld.cpp, the
// facade; PhysicsBodies.cpp, registration and Bullet's objects; PhysicsSync.cpp,
// transform and state sync and the step; PhysicsContacts.cpp; PhysicsQueries.cpp).
// Nothing else includes it.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace physics_detail {

inline btVector3 ToBt(const Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline Vec3 FromBt(const btVector3& v) {
  return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform PoseOf(const Transform& t) {
  return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

// What a Bullet object stands for (user index) and how it may pair (user
// index 2); user index 3 is the id of the rigid body it moves with (0: none).
enum OwnerKind : int { kOwnerNone = 0, kOwnerCollider = 1, kOwnerBody = 2 };
enum ObjectFlags : int { kMoving = 1, kDynamic = 2, kTrigger = 4 };

inline int LayerBit(int layer) {
  return static_cast<int>(1u << (layer & 31));
}

inline Vec3 Factors(RigidbodyConstraints c, bool rotation) {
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

// Bullet's dynamics world with the engine's own rules where Bullet would
// read process-wide settings: surfaces meet with the mean of their frictions
// and bouncinesses, and a body sleeps after the world's own sleep time. Each
// world keeps its rules to itself.
class EngineDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  EngineDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                      btConstraintSolver* solver, btCollisionConfiguration* configuration)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

  void SetSleepTime(float seconds) { sleepTime_ = seconds; }

  void solveConstraints(btContactSolverInfo& info) override {
    btDispatcher* d = getDispatcher();
    for (int i = 0; i < d->getNumManifolds(); ++i) {
      btPersistentManifold* m = d->getManifoldByIndexInternal(i);
      const btCollisionObject* a = m->getBody0();
      const btCollisionObject* b = m->getBody1();
      const btScalar friction = (a->getFriction() + b->getFriction()) * 0.5f;
      const btScalar restitution = (a->getRestitution() + b->getRestitution()) * 0.5f;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        btManifoldPoint& pt = m->getContactPoint(j);
        pt.m_combinedFriction = friction;
        pt.m_combinedRestitution = restitution;
      }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

 protected:
  // Bullet's own rule, with the world's sleep time: a body below both sleep
  // thresholds for that long wants to sleep (its island sleeps when all of
  // its bodies do); 0 never sleeps.
  void updateActivationState(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body == nullptr) continue;
      body->updateDeactivation(timeStep);
      if (WantsSleeping(*body)) {
        if (body->isStaticOrKinematicObject()) {
          body->setActivationState(ISLAND_SLEEPING);
        } else {
          if (body->getActivationState() == ACTIVE_TAG) {
            body->setActivationState(WANTS_DEACTIVATION);
          }
          if (body->getActivationState() == ISLAND_SLEEPING) {
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->setLinearVelocity(btVector3(0, 0, 0));
          }
        }
      } else if (body->getActivationState() != DISABLE_DEACTIVATION) {
        body->setActivationState(ACTIVE_TAG);
      }
    }
  }

 private:
  bool WantsSleeping(const btRigidBody& body) const {
    const int state = body.getActivationState();
    if (state == DISABLE_DEACTIVATION || !(sleepTime_ > 0.0f)) return false;
    if (state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION) return true;
    return body.getDeactivationTime() > sleepTime_;
  }

  float sleepTime_ = 0.5f;
};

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

}  // namespace physics_detail

using namespace physics_detail;

struct PhysicsWorld::Impl : public TransformListener {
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
    Vec3 scale{1.0f};
    int layer = 0;
    bool trigger = false;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool queued = false;  // in the dirty list
    bool moved = false;   // in the moved list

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
    // Radius of the sphere about the centre of mass inside the body's
    // colliders (0: none); a continuous body's long steps are swept with it.
    float sweepRadius = 0.0f;
    std::vector<ColliderProxy*> children;
    // Every collider moving with this body (its `body` is this one), compound part or not.
    std::vector<ColliderProxy*> attached;
    btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in the object's
    Vec3 scale{1.0f};
    int layer = 0;
    int queryLayers = 0;
    bool rebuild = true;
    bool settingsDirty = true;
    bool queued = false;  // in the dirty list
    bool moved = false;   // in the moved list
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

  // The proxies on one watched transform.
  struct Watched {
    std::vector<ColliderProxy*> colliders;
    BodyProxy* body = nullptr;
  };
  PairFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  EngineDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  Registry<Collider, ColliderProxy> colliders;
  Registry<Rigidbody, BodyProxy> bodies;
  uint32_t nextId = 1;
  // What changed since the last synchronisation: proxies to attach, rebuild
  // or update (dirty), and those whose transforms moved. Nothing else is
  // visited, so colliders that stay put cost nothing.
  bool structureDirty = false;
  std::vector<ColliderProxy*> dirtyColliders;
  std::vector<BodyProxy*> dirtyBodies;
  std::vector<ColliderProxy*> movedColliders;
  std::vector<BodyProxy*> movedBodies;
  std::unordered_map<const Transform*, Watched> watches;
  StepCounts counts;      // since the step under way began
  StepCounts lastCounts;  // of the last step
  std::map<uint64_t, PairState> pairs;
  std::vector<ContactEvent> pendingExits;
  bool shuttingDown = false;
  Impl(PhysicsWorld& o, PhysicsSettings s, PhysicsLayers l);
  ~Impl();

  // -------------------------------------------------------------------------
  // Registration

  void QueueDirty(ColliderProxy& p);
  void QueueDirty(BodyProxy& b);
  void MarkRebuild(BodyProxy& b);
  void MarkAttachUnder(const SceneObject& root);

  // Transform changes: the proxies on the transform are marked moved (a
  // part of a body's compound only when it moved against its body).
  void WatchTransform(Transform& t, ColliderProxy* c, BodyProxy* b);
  void UnwatchTransform(Transform& t, ColliderProxy* c, BodyProxy* b);
  void OnTransformChanged(Transform& watched, const Transform& origin) override;
  BodyProxy* FindBody(const Collider& c);
  // Moves a collider to another body's list of attached colliders (or to none).
  void SetBody(ColliderProxy& p, BodyProxy* body);
  // The attached colliders of a body in registration order.
  std::vector<ColliderProxy*> AttachedById(const BodyProxy& b) const;
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void BodyChanged(Rigidbody& b, bool rebuild);

  // -------------------------------------------------------------------------
  // Bullet objects

  void RemoveOwnObject(ColliderProxy& p);

  // Takes the collider out of Bullet so that its shape may be replaced or
  // freed: its own object leaves the world, or its body does (to be rebuilt).
  void ReleaseFromBullet(ColliderProxy& p);
  void RemoveBodyFromWorld(BodyProxy& b, bool keepMotion);
  void SetFilter(btCollisionObject& o, int group, int mask);
  void ApplyMaterial(btCollisionObject& o, const Collider* c);
  void PlaceOwnObject(ColliderProxy& p);
  void Attach(ColliderProxy& p);
  void RebuildShape(ColliderProxy& p);
  void RebuildBody(BodyProxy& b);
  void ApplySettings(BodyProxy& b);

  // Wakes the dynamic bodies near an object (a static collider that moved,
  // appeared or went away).
  void WakeAround(const btCollisionObject& o);

  // -------------------------------------------------------------------------
  // Synchronisation

  template <class Proxy>
  static void SortById(std::vector<Proxy*>& list) {
    std::sort(list.begin(), list.end(), [](const Proxy* a, const Proxy* b) { return a->id < b->id; });
  }

  // Attachments, shapes and bodies that changed, in registration order (the
  // order Bullet receives objects in).
  void ApplyPending();

  // Brings the simulation to the transforms that moved since the last time.
  void SyncTransforms();
  void Sync();

  // Pending velocities, forces, wake and sleep requests, then drag.
  void ApplyBodyState(BodyProxy& b, float dt);
  // A continuous body whose step carried its centre from `from` further than
  // its sphere: put back where the sphere first touched what it collides with.
  void StopAtFirstTouch(BodyProxy& b, const btVector3& from);
  void ReadBack();
  void Step(float dt);

  // -------------------------------------------------------------------------
  // Contacts

  ColliderProxy* Resolve(const btCollisionObject* o, int childIndex) const;
  Vec3 PreStepVelocity(const ColliderProxy& c) const;
  void UpdateContacts();
  void MovePairsToExits(uint32_t id);

  // Exits waiting for a collider that is about to be freed go out now, while
  // the collider still exists.
  void FlushExitsOf(const Collider& c);
  static Collider* Existing(const Ref<Collider>& ref);
  void Deliver(const std::vector<ContactEvent>& events);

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
  static int ChildOf(const btCollisionWorld::LocalShapeInfo* info);
  RaycastHit MakeHit(const ColliderProxy* c, const btVector3& point, const btVector3& normal,
                     float distance) const;

  static bool ValidRay(const Ray& ray, float maxDistance);
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int mask,
                                    QueryTriggers triggers);

  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int mask,
                                     QueryTriggers triggers);

  // Colliders touching `shape` placed at `pose`.
  std::vector<const ColliderProxy*> Touching(btCollisionShape& shape, const btTransform& pose,
                                             QueryFilter filter);

  std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int mask,
                                 QueryTriggers triggers);

  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, int mask,
                                       QueryTriggers triggers);
};

}  // namespace engine
