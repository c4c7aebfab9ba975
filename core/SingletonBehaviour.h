#pragma once

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"

// CRTP base for the systems and managers reached as T::Instance() (T is the
// deriving component). Registration happens in Awake: a component that finds
// no live instance registers and gets AfterInit(); one that finds a live
// instance destroys its whole scene object at once and is never initialised.
//
// The instance is held by handle, so a destroyed instance reads as null and
// its successor may register. An instance kept across loads (or still
// alive for any reason) blocks its successor until ClearInstance(); the save
// system clears the per-scene ones at every scene change.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  // The current instance, or null.
  static T* Instance() { return instance_.Get(); }
  static void ClearInstance() { instance_.Reset(); }

  // Singleton creation runs here; subclasses extend AfterInit instead.
  void Awake() final {
    if (Instance() != nullptr) {
      engine::Destroy(&sceneObject());
      return;
    }
    instance_ = engine::Ref<T>(static_cast<T*>(this));
    AfterInit();
  }

 protected:
  virtual void AfterInit() {}

 private:
  static inline engine::Ref<T> instance_;
};
