// The navigation world: obstacles carved where they appear, change or move
// (their transforms tell), and cleared where they go.

#include "engine/navigation/NavigationWorldImpl.h"

#include <cmath>

#include "engine/navigation/NavMeshObstacle.h"

namespace engine {

// The map is keyed by address, so its own order does not tell which obstacle came first; sorting
// by order restores registration order. The pointers lead into the map and hold only until their
// entry is removed.
std::vector<NavigationWorld::Impl::ObstacleEntry*> NavigationWorld::Impl::OrderedObstacles() {
  std::vector<ObstacleEntry*> out;
  for (auto& [o, e] : obstacles) out.push_back(&e);
  std::sort(out.begin(), out.end(),
            [](const ObstacleEntry* a, const ObstacleEntry* b) { return a->order < b->order; });
  return out;
}

void NavigationWorld::Impl::Queue(ObstacleEntry& e) {
  if (e.queued) return;
  e.queued = true;
  // The list holds the entry's address, so RemoveObstacle must take a queued entry out before
  // erasing it.
  changedObstacles.push_back(&e);
}

void NavigationWorld::Impl::OnTransformChanged(Transform& watched, const Transform&) {
  auto it = watches.find(&watched);
  if (it == watches.end()) return;
  for (ObstacleEntry* e : it->second) Queue(*e);
}

void NavigationWorld::Impl::Watch(ObstacleEntry& e) {
  Transform& t = e.obstacle->transform();
  watches[&t].push_back(&e);
  t.AddListener(*this);
}

void NavigationWorld::Impl::Unwatch(ObstacleEntry& e) {
  Transform& t = e.obstacle->transform();
  auto it = watches.find(&t);
  if (it == watches.end()) return;
  std::erase(it->second, &e);
  // Several obstacles can share one transform, so listening stops only when the last of them goes.
  if (it->second.empty()) {
    watches.erase(it);
    t.RemoveListener(*this);
  }
}

void NavigationWorld::Impl::UpdateObstacles() {
  // Without a mesh nothing is taken off the queue, so changes wait until there is one to carve.
  if (!live || (changedObstacles.empty() && removedRefs.empty())) return;
  std::vector<ObstacleEntry*> changed;
  changed.swap(changedObstacles);
  std::sort(changed.begin(), changed.end(),
            [](const ObstacleEntry* a, const ObstacleEntry* b) { return a->order < b->order; });
  ObstacleBatch batch(*live, settings.agentRadius);
  for (dtObstacleRef ref : removedRefs) batch.Remove(ref);
  removedRefs.clear();
  for (ObstacleEntry* e : changed) {
    e->queued = false;
    Vec3 base;
    float radius = 0.0f;
    float height = 0.0f;
    e->obstacle->WorldCylinder(base, radius, height);
    // Measured from the base last carved, not from the last look, so slow drift adds up: with a
    // threshold of 0.1 and steps of 0.04, the looks at 0.04 and 0.08 are skipped and the one at
    // 0.12 carves again.
    const bool moved = math::Distance(base, e->base) > e->obstacle->CarvingMoveThreshold();
    const bool resized =
        std::fabs(radius - e->radius) > 1e-4f || std::fabs(height - e->height) > 1e-4f;
    if (!e->dirty && e->ref != 0 && !moved && !resized) continue;
    if (e->ref != 0) batch.Remove(e->ref);
    e->base = base;
    e->radius = radius;
    e->height = height;
    e->ref = batch.Add(base, radius, height);
    e->dirty = false;
  }
  batch.Flush();
  if (batch.Changed()) ++meshVersion;
}

}  // namespace engine
