/*
 * Keeps records in copies_ of the objects it instantiated, and the waiting ones in free_, listed
 * by template. A copy goes from Spawn to Despawn, then directly or through timers_ and
 * OnEndOfFrame to TakeBack, which parks it under the holder for a later Spawn. The use number in a
 * record goes up with each reuse and ties a timer to the use it was set for.
 */
#include "engine/data/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

ObjectPool* ObjectPool::Find() {
  return FindModule<ObjectPool>();
}

ObjectPool& ObjectPool::Current() {
  return RequireModule<ObjectPool>("object pool");
}

// The index fills the high half and the generation the low: index 3 with generation 2 gives
// 0x0000000300000002. An object that has the same index under another generation thus gets a
// different key.
uint64_t ObjectPool::Key(const SceneObject& o) {
  return (uint64_t{o.HandleIndex()} << 32) | o.HandleGeneration();
}

SceneObject* ObjectPool::Spawn(const Template& original, Transform* parent,
                               const Vec3& localPosition, const Quat& localRotation) {
  Engine& engine = Engine::Current();
  auto& list = free_[&original];
  while (!list.empty()) {
    SceneObject* o = list.back().Get();
    list.pop_back();
    if (o == nullptr) continue;  // destroyed while it waited
    Copy& copy = copies_.at(Key(*o));
    copy.free = false;
    // Outdates timers from earlier uses: if one was set during use 1 and the copy is taken back
    // and spawned again before it is due, the record says 2 and OnEndOfFrame ignores the timer.
    ++copy.use;
    o->transform().SetParent(parent, false);
    if (parent == nullptr) engine.MoveToScene(*o, engine.ActiveScene());
    o->transform().SetLocalPosition(localPosition);
    o->transform().SetLocalRotation(localRotation);
    // Activated only once parent, scene and placement are set, because this runs OnEnable.
    o->SetActive(true);
    return o;
  }
  Prune();
  SceneObject* o = Instantiate(original, parent, localPosition, localRotation);
  if (o != nullptr) copies_[Key(*o)] = Copy{Ref<SceneObject>(o), &original, 1, false};
  return o;
}

void ObjectPool::Despawn(SceneObject& object, float delay) {
  if (!object.IsAlive()) return;
  auto it = copies_.find(Key(object));
  if (it == copies_.end()) {
    Log::Warning("'" + object.Name() + "' did not come from the object pool; it is destroyed");
    Engine::Current().Destroy(&object, delay);
    return;
  }
  Copy& copy = it->second;
  if (copy.free) return;
  if (delay > 0.0f) {
    timers_.push_back({copy.object, copy.use, Engine::Current().Clock().time + delay});
    return;
  }
  TakeBack(copy);
}

void ObjectPool::TakeBack(Copy& copy) {
  SceneObject* o = copy.object.Get();
  if (o == nullptr || copy.free) return;
  // Set before deactivating, so that a Despawn called from OnDisable finds the copy free and
  // returns.
  copy.free = true;
  o->SetActive(false);
  if (!o->IsAlive()) return;  // its OnDisable destroyed it
  o->transform().SetParent(&Holder().transform(), false);
  free_[copy.original].push_back(copy.object);
}

SceneObject& ObjectPool::Holder() {
  if (SceneObject* h = holder_.Get()) return *h;
  Engine& engine = Engine::Current();
  SceneObject* h = engine.CreateObject("Object Pool");
  engine.KeepAcrossLoads(*h);
  holder_ = h;
  return *h;
}

bool ObjectPool::IsFromPool(const SceneObject& object) const {
  return copies_.count(Key(object)) != 0;
}

int ObjectPool::FreeCount(const Template& original) const {
  auto it = free_.find(&original);
  if (it == free_.end()) return 0;
  return static_cast<int>(
      std::count_if(it->second.begin(), it->second.end(),
                    [](const Ref<SceneObject>& r) { return r.Get() != nullptr; }));
}

void ObjectPool::OnEndOfFrame() {
  if (timers_.empty()) return;
  const double now = Engine::Current().Clock().time;
  std::vector<Timer> due;
  // Due timers are moved out of timers_ before the first is acted on: TakeBack runs OnDisable,
  // which may call Despawn and append to timers_.
  std::erase_if(timers_, [&](const Timer& t) {
    if (t.due > now) return false;
    due.push_back(t);
    return true;
  });
  std::stable_sort(due.begin(), due.end(),
                   [](const Timer& a, const Timer& b) { return a.due < b.due; });
  for (const Timer& t : due) {
    SceneObject* o = t.object.Get();
    if (o == nullptr) continue;
    auto it = copies_.find(Key(*o));
    if (it != copies_.end() && it->second.use == t.use) TakeBack(it->second);
  }
}

void ObjectPool::Prune() {
  std::erase_if(copies_, [](const auto& entry) { return entry.second.object.Get() == nullptr; });
}

}  // namespace engine
