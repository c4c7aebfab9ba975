#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"

namespace engine {

// The components of one type a module steps, without scanning the whole
// scene every frame: components add themselves when they wake, and the first
// visit also picks up those that woke before the module was installed.
// Visits run in the order the components were added, over a snapshot, and
// skip components that are gone.
template <class T>
class ComponentList {
 public:
  void Add(T* component) { items_.emplace_back(component); }

  template <class F>
  void ForEach(F&& visit) {
    if (!scanned_) Scan();
    std::erase_if(items_, [](const Ref<T>& r) { return r.Get() == nullptr; });
    const std::vector<Ref<T>> snapshot = items_;
    for (const Ref<T>& ref : snapshot) {
      if (T* t = ref.Get()) visit(*t);
    }
  }

 private:
  void Scan() {
    scanned_ = true;
    std::unordered_set<const T*> known;
    for (const Ref<T>& r : items_) known.insert(r.RawUnchecked());
    for (T* t : Engine::Current().FindAll<T>(true)) {
      if (!known.contains(t)) items_.emplace_back(t);
    }
  }

  std::vector<Ref<T>> items_;
  bool scanned_ = false;
};

// Hands `component` to module M's Register, when M is installed.
template <class M, class T>
void RegisterWithModule(T* component) {
  if (!Engine::HasCurrent()) return;
  if (M* m = Engine::Current().GetModule<M>()) m->Register(component);
}

}  // namespace engine
