// The physics world: rays, sphere casts and overlaps.

#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>

namespace engine {

// Bullet passes the child index of a compound shape in the triangle index. Without shape info the
// result is -1, which Resolve can still match to a collider with its own object or to a body with
// one child.
int PhysicsWorld::Impl::ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info != nullptr ? info->m_triangleIndex : -1;
}

RaycastHit PhysicsWorld::Impl::MakeHit(const ColliderProxy* c, const btVector3& point, const btVector3& normal,
                   float distance) const {
  RaycastHit hit;
  hit.collider = c->ref;
  hit.point = FromBt(point);
  hit.normal = math::Normalized(FromBt(normal));
  hit.distance = distance;
  return hit;
}

// Bullet takes a start and an end point, so the length must be finite. A NaN length or direction
// fails these comparisons too. The limit is on the squared length: directions of about 1e-6 or
// shorter are refused.
bool PhysicsWorld::Impl::ValidRay(const Ray& ray, float maxDistance) {
  return maxDistance > 0.0f && std::isfinite(maxDistance) &&
         math::SqrMagnitude(ray.direction) > 1e-12f;
}

// The direction is normalized so that a hit fraction converts straight to a distance: fraction
// 0.25 of a 20 unit ray is 5 units.
std::optional<RaycastHit> PhysicsWorld::Impl::Raycast(const Ray& ray, float maxDistance, int mask,
                                  QueryTriggers triggers) {
  if (!ValidRay(ray, maxDistance)) return std::nullopt;
  Sync();
  const Vec3 dir = math::Normalized(ray.direction);
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + dir * maxDistance);
  struct Callback : public btCollisionWorld::ClosestRayResultCallback {
    Callback(const btVector3& f, const btVector3& t, const Impl& i, QueryFilter q)
        : ClosestRayResultCallback(f, t), impl(i), filter(q) {}
    // Filters in two stages: this refuses whole objects cheaply, and addSingleResult then checks
    // the one collider that was hit, since a body can hold several.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
      const ColliderProxy* c = impl.Resolve(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
      // A ray that starts inside a shape does not hit that shape.
      if (!filter.Accepts(c) || r.m_hitFraction <= 0.0f) return m_closestHitFraction;
      hit = c;
      // The base class stores the point and normal and shortens the ray, so later reports can only
      // be as near or nearer. `hit` is set together with them so that all describe the same
      // surface.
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

// Finds every accepted collider along the ray, once each, ordered by distance.
std::vector<RaycastHit> PhysicsWorld::Impl::RaycastAll(const Ray& ray, float maxDistance, int mask,
                                   QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  if (!ValidRay(ray, maxDistance)) return out;
  Sync();
  const Vec3 dir = math::Normalized(ray.direction);
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + dir * maxDistance);
  struct Callback : public btCollisionWorld::RayResultCallback {
    Callback(const Impl& i, QueryFilter q, float d, const btVector3& f, const btVector3& t)
        : impl(i), filter(q), length(d), from(f), to(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // Returns m_closestHitFraction without ever lowering it, so the ray keeps its full length and
    // colliders behind a hit are still reported.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
      const ColliderProxy* c = impl.Resolve(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
      if (!filter.Accepts(c) || r.m_hitFraction <= 0.0f) return m_closestHitFraction;
      m_collisionObject = r.m_collisionObject;
      // A normal not yet in world space is rotated by the object's orientation.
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
  // Bullet does not report hits in order of distance, and a nearer hit can replace a stored one,
  // so sorting waits until the end. Ties keep the order in which they were reported.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return out;
}

// Lists the colliders that a shape touches at a pose, using a temporary object that is never added
// to the world. It does not call Sync, so callers must do that first. The shape is borrowed for
// the length of the call.
std::vector<const PhysicsWorld::Impl::ColliderProxy*> PhysicsWorld::Impl::Touching(btCollisionShape& shape, const btTransform& pose,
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
      // Bullet can also report points with a gap between the surfaces; only contact at distance 0
      // or penetration counts as an overlap.
      if (cp.getDistance() > 0.0f) return 0;
      // The probe can be on either side of the contact. The object and the child index must both
      // come from the other side, or the wrong collider would be resolved.
      const bool probeIs0 = w0->getCollisionObject() == probe;
      const ColliderProxy* c =
          impl.Resolve(probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject(),
                       probeIs0 ? index1 : index0);
      // One collider can produce several contact points but is listed once.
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
  // Ordering by id makes the result independent of the order in which Bullet visits objects.
  std::sort(cb.found.begin(), cb.found.end(),
            [](const ColliderProxy* a, const ColliderProxy* b) { return a->id < b->id; });
  return cb.found;
}

std::vector<Collider*> PhysicsWorld::Impl::Overlap(btCollisionShape& shape, const btTransform& pose, int mask,
                               QueryTriggers triggers) {
  Sync();
  std::vector<Collider*> out;
  for (const ColliderProxy* c :
       Touching(shape, pose, QueryFilter{mask, triggers == QueryTriggers::Collide, nullptr})) {
    out.push_back(c->collider);
  }
  return out;
}

std::optional<RaycastHit> PhysicsWorld::Impl::SphereCast(const Ray& ray, float radius, float maxDistance, int mask,
                                     QueryTriggers triggers) {
  // A zero, negative or NaN radius becomes a plain ray cast; the negated test is what catches NaN.
  if (!(radius > 0.0f)) return Raycast(ray, maxDistance, mask, triggers);
  if (!ValidRay(ray, maxDistance)) return std::nullopt;
  Sync();
  const QueryFilter base{mask, triggers == QueryTriggers::Collide, nullptr};
  // The same sphere serves the overlap test at the start and the sweep, so both agree on its size.
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
  // Colliders that the sphere overlaps where it starts are not hit; the
  // Bullet objects made only of such colliders are left out before the
  // sweep tests them (the player's own capsule around a ground check).
  std::unordered_set<const ColliderProxy*> startOverlaps;
  for (const ColliderProxy* c : Touching(sphere, from, base)) startOverlaps.insert(c);
  std::vector<const btCollisionObject*> skipped;
  for (const ColliderProxy* c : startOverlaps) {
    // A collider with its own Bullet object can be left out whole.
    if (c->objectInWorld) {
      skipped.push_back(c->object.get());
    } else if (c->IsCompoundChild() && c->body->rb != nullptr &&
               std::find(skipped.begin(), skipped.end(), c->body->rb.get()) == skipped.end() &&
               std::all_of(c->body->children.begin(), c->body->children.end(),
                           [&](const ColliderProxy* part) {
                             // A compound is left out only if each part either overlaps the start
                             // or is refused by the filter anyway. If one of two accepted parts
                             // overlaps and the other does not, the body is still swept so that
                             // the second can be hit.
                             return startOverlaps.count(part) != 0 || !base.Accepts(part);
                           })) {
      skipped.push_back(c->body->rb.get());
    }
  }
  const Vec3 dir = math::Normalized(ray.direction);
  const btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + dir * maxDistance));
  struct Callback : public btCollisionWorld::ClosestConvexResultCallback {
    // `skipped` is held by reference and the filter gets a pointer to startOverlaps, so both
    // locals must outlive the sweep.
    Callback(const btVector3& f, const btVector3& t, const Impl& i, QueryFilter q,
             const std::vector<const btCollisionObject*>& s)
        : ClosestConvexResultCallback(f, t), impl(i), filter(q), skipped(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return filter.AcceptsObject(o) &&
             std::find(skipped.begin(), skipped.end(), o) == skipped.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool worldNormal) override {
      const ColliderProxy* c = impl.Resolve(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
      // Unlike the ray callbacks, this has no test for fraction 0; start overlaps are handled
      // through the set given to the filter.
      if (!filter.Accepts(c)) return m_closestHitFraction;
      hit = c;
      return ClosestConvexResultCallback::addSingleResult(r, worldNormal);
    }
    const Impl& impl;
    QueryFilter filter;
    const std::vector<const btCollisionObject*>& skipped;
    const ColliderProxy* hit = nullptr;
  } cb(from.getOrigin(), to.getOrigin(), *this,
       QueryFilter{mask, triggers == QueryTriggers::Collide, &startOverlaps}, skipped);
  world.convexSweepTest(&sphere, from, to, cb);
  if (!cb.hasHit() || cb.hit == nullptr) return std::nullopt;
  // The distance is how far the sphere's centre travels, not how far away the hit point is. A
  // sphere of radius 0.5 cast down 10 units from 3 above a floor stops at fraction 0.25, so the
  // distance is 2.5.
  return MakeHit(cb.hit, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                 cb.m_closestHitFraction * maxDistance);
}

}  // namespace engine
