#pragma once

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"

// Base of every component of which one instance at a time is reached through
// a static Instance() (T is the component type itself).
//
// The first component created becomes the instance and receives AfterInit();
// a later one, while the instance lives, destroys its own scene object. The
// instance is held by handle, so an instance whose object has been destroyed
// (its scene unloaded) counts as none: the next scene's component takes its
// place even if nobody called ClearInstance().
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
