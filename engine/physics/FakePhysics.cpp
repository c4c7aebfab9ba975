/*
 * Answers physics queries from prepared results instead of a simulation, and records each one in
 * queries_ in call order. Single-hit casts go through Cast and overlaps through Overlap, while
 * RaycastAll uses its own script. The Inject methods play a contact event to both colliders
 * through ContactDispatcher, side a first.
 */
#include "engine/physics/FakePhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

RaycastHit FakePhysics::MakeHit(Collider& collider, const Vec3& point, const Vec3& normal,
                                float distance) {
  RaycastHit hit;
  hit.collider = &collider;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

// Queued answers are used up first, one per cast, whether it is a ray or a sphere. A queued
// nullopt counts as an answer, namely a miss, and does not fall through to the script. With
// neither queue nor script, the cast misses.
std::optional<RaycastHit> FakePhysics::Cast(const Query& q) {
  queries_.push_back(q);
  if (!queuedCasts_.empty()) {
    // Moved out before the pop, which destroys the front element.
    std::optional<RaycastHit> answer = std::move(queuedCasts_.front());
    queuedCasts_.pop_front();
    return answer;
  }
  return castScript_ ? castScript_(q) : std::nullopt;
}

std::vector<Collider*> FakePhysics::Overlap(const Query& q) {
  queries_.push_back(q);
  return overlapScript_ ? overlapScript_(q) : std::vector<Collider*>{};
}

std::optional<RaycastHit> FakePhysics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                               QueryTriggers triggers) {
  Query q{QueryKind::Raycast, ray, maxDistance, 0.0f, Vec3(0.0f), layerMask, triggers};
  return Cast(q);
}

std::vector<RaycastHit> FakePhysics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                QueryTriggers triggers) {
  Query q{QueryKind::RaycastAll, ray, maxDistance, 0.0f, Vec3(0.0f), layerMask, triggers};
  // Recorded here and not through Cast, so it leaves the queued single-hit answers untouched.
  queries_.push_back(q);
  return allScript_ ? allScript_(q) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> FakePhysics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                  int layerMask, QueryTriggers triggers) {
  Query q{QueryKind::SphereCast, ray, maxDistance, radius, Vec3(0.0f), layerMask, triggers};
  return Cast(q);
}

std::vector<Collider*> FakePhysics::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                  QueryTriggers triggers) {
  // An overlap has no direction or distance: the centre travels as the ray's origin, and the
  // unused values are zero.
  Query q{QueryKind::OverlapSphere,
          Ray{center, Vec3(0.0f)},
          0.0f,
          radius,
          Vec3(0.0f),
          layerMask,
          triggers};
  return Overlap(q);
}

std::vector<Collider*> FakePhysics::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                               const Quat& orientation, int layerMask,
                                               QueryTriggers triggers) {
  Query q{
      QueryKind::OverlapBox, Ray{center, Vec3(0.0f)}, 0.0f, 0.0f, halfExtents, layerMask, triggers};
  return Overlap(q);
}

void FakePhysics::InjectTrigger(ContactPhase phase, Collider& a, Collider& b) {
  // Taken before the first dispatch, so that they can tell afterwards whether both colliders still
  // exist.
  Ref<Collider> refA(&a);
  Ref<Collider> refB(&b);
  ContactDispatcher::Trigger(a, b, phase);
  // The first side's handlers may have destroyed either collider.
  if (refA && refB) ContactDispatcher::Trigger(b, a, phase);
}

void FakePhysics::InjectCollision(ContactPhase phase, Collider& a, Collider& b,
                                  std::vector<ContactPoint> contactsOnA, Vec3 relativeVelocity) {
  Ref<Collider> refA(&a);
  Ref<Collider> refB(&b);
  // Both reports are filled in before any handler runs, so the bodies and contacts that b hears of
  // are those from before a's handlers acted. The impulse stays zero on both sides.
  Collision onA;
  onA.collider = refB;
  onA.thisCollider = refA;
  onA.rigidbody = b.AttachedRigidbody();
  onA.relativeVelocity = relativeVelocity;
  Collision onB;
  onB.collider = refA;
  onB.thisCollider = refB;
  onB.rigidbody = a.AttachedRigidbody();
  onB.relativeVelocity = -relativeVelocity;
  // Each contact is a copy, stored for a first and then turned round for b: a normal of (0, 1, 0)
  // becomes (0, -1, 0) and the two colliders swap, while point and separation stay the same.
  for (ContactPoint p : contactsOnA) {
    p.thisCollider = refA;
    p.otherCollider = refB;
    onA.contacts.push_back(p);
    p.normal = -p.normal;
    std::swap(p.thisCollider, p.otherCollider);
    onB.contacts.push_back(p);
  }
  ContactDispatcher::CollisionEvent(a, onA, phase);
  // Side b hears nothing if a's handlers destroyed either collider.
  if (refA && refB) ContactDispatcher::CollisionEvent(b, onB, phase);
}

}  // namespace engine
