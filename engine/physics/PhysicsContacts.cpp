// The physics world: trigger and collision enter / stay / exit from the
// narrow-phase contacts, and their delivery.

#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/ContactDispatcher.h"

namespace engine {

// Turns a Bullet object back into a collider. The user index tells which type the user pointer
// holds, so both must be set together. A body with several colliders needs a valid child index and
// gives null without one. A body with a single collider resolves to it whatever the index, -1
// included.
PhysicsWorld::Impl::ColliderProxy* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int childIndex) const {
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

// A collider without a body counts as standing still.
Vec3 PhysicsWorld::Impl::PreStepVelocity(const ColliderProxy& c) const {
  return c.body != nullptr ? c.body->preStepVelocity : Vec3(0.0f);
}

// Rebuilds the set of touching pairs from Bullet's manifolds, then compares it with the set of the
// previous call: pairs found only there exit, pairs in both stay, new ones enter.
void PhysicsWorld::Impl::UpdateContacts() {
  std::map<uint64_t, PairState> current;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // A positive distance is a gap. With an offset of 0.01, a point 0.008 apart counts as
      // touching and one 0.02 apart does not.
      if (pt.getDistance() > settings.contactOffset) continue;
      ColliderProxy* c0 = Resolve(m->getBody0(), pt.m_index0);
      ColliderProxy* c1 = Resolve(m->getBody1(), pt.m_index1);
      if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
      // Bullet may list the two bodies in either order. Putting the lower id first gives a pair
      // the same key in every step: ids 7 and 3 always make 0x0000000300000007.
      const bool firstIs0 = c0->id < c1->id;
      ColliderProxy* first = firstIs0 ? c0 : c1;
      ColliderProxy* second = firstIs0 ? c1 : c0;
      const uint64_t key = (static_cast<uint64_t>(first->id) << 32) | second->id;
      // A pair can have many points, so only the first one fills in the shared fields; later
      // points add to the same entry.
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
      // For a trigger pair it is enough that the entry exists; it carries no points and no
      // impulse.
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
      // The normal points towards a, so this sum is the push on a. Bullet keeps friction impulses
      // apart, and they are not included.
      s.impulseOnA += normal * pt.getAppliedImpulse();
    }
  }

  std::vector<ContactEvent> events;
  // Takes over the exits queued by MovePairsToExits and leaves that queue empty, so they go out
  // once, ahead of the events found here.
  events.swap(pendingExits);
  for (auto& [key, old] : pairs) {
    auto it = current.find(key);
    // A pair whose trigger flag changed ends as the old kind here and enters as the new kind
    // below.
    if (it == current.end() || it->second.trigger != old.trigger) {
      // The next loop still reads the trigger flag of this entry, so a move must leave that flag
      // readable.
      events.push_back({ContactPhase::Exit, std::move(old)});
    }
  }
  for (auto& [key, now] : current) {
    auto it = pairs.find(key);
    const bool continued = it != pairs.end() && it->second.trigger == now.trigger;
    events.push_back({continued ? ContactPhase::Stay : ContactPhase::Enter, now});
  }
  // Replaced before delivery, so handlers run against the new set; the events hold their own pair
  // states.
  pairs = std::move(current);
  Deliver(events);
}

// Ends the pairs of one collider id without calling handlers; the exits wait for UpdateContacts or
// FlushExitsOf. A pair still touching at the next update is reported as a new enter.
void PhysicsWorld::Impl::MovePairsToExits(uint32_t id) {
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

// Takes the matching exits out of the queue before delivering them, so a handler that changes the
// queue cannot disturb this loop.
void PhysicsWorld::Impl::FlushExitsOf(const Collider& c) {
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

Collider* PhysicsWorld::Impl::Existing(const Ref<Collider>& ref) { return ref.GetExisting(); }

// Tells a first, then b. Both colliders are looked up again for the second call, because the first
// handler may have destroyed either one. If one is gone, neither side is told from then on.
void PhysicsWorld::Impl::Deliver(const std::vector<ContactEvent>& events) {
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
      // An exit has no contacts and zero impulse, but keeps the relative velocity stored when the
      // pair was last seen touching.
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
        // Each point is copied and turned round, so b also sees itself as thisCollider with the
        // normal pointing towards it.
        for (ContactPoint p : s.points) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
          c.contacts.push_back(p);
        }
      }
      // Equal and opposite: if a received (0, 5, 0), b gets (0, -5, 0).
      c.impulse = exit ? Vec3(0.0f) : -s.impulseOnA;
      c.relativeVelocity = -s.relativeVelocity;
      ContactDispatcher::CollisionEvent(*b, c, e.phase);
    }
  }
}

}  // namespace engine
