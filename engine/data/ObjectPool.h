#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class SceneObject;
class Template;
class Transform;

// Copies of templates handed out and taken back, so short-lived objects
// (arrows, pop-ups, effects) are not rebuilt each time. Spawn reuses a
// despawned copy of the same template when there is one (it is moved under
// the parent, placed and activated again: OnEnable runs, Awake does not)
// and instantiates a new one otherwise. Despawned copies wait inactive under
// a holder object ("Object Pool") kept across scene loads. A copy keeps its
// components' state between uses; components reset what they need in
// OnEnable.
//
// Errors: run time: despawning an object that did not come from the pool destroys it, with a
// warning.
class ObjectPool : public EngineModule {
 public:
  ObjectPool() = default;

  // The pool of the current engine (null / an exception when it has none).
  static ObjectPool* Find();
  static ObjectPool& Current();

  // A copy of the template under `parent` (a root of the active scene when
  // null) at a local position and rotation; null when the template's data is
  // broken.
  SceneObject* Spawn(const Template& original, Transform* parent,
                     const Vec3& localPosition = Vec3(0.0f),
                     const Quat& localRotation = IdentityQuat());
  // Takes a copy back now, or after `delay` seconds of scaled time (a later
  // Despawn of the same use wins; a copy spawned again in between is not
  // taken). An object that did not come from the pool is destroyed instead,
  // with a warning.
  void Despawn(SceneObject& object, float delay = 0.0f);

  bool IsFromPool(const SceneObject& object) const;
  // Despawned copies of a template waiting for reuse.
  int FreeCount(const Template& original) const;

  void OnEndOfFrame() override;

 private:
  struct Copy {
    Ref<SceneObject> object;
    const Template* original;
    uint64_t use;
    bool free;
  };
  struct Timer {
    Ref<SceneObject> object;
    uint64_t use;
    double due;
  };
  static uint64_t Key(const SceneObject& o);
  void TakeBack(Copy& copy);
  SceneObject& Holder();
  void Prune();

  std::unordered_map<uint64_t, Copy> copies_;
  std::map<const Template*, std::vector<Ref<SceneObject>>> free_;
  std::vector<Timer> timers_;
  Ref<SceneObject> holder_;
};

}  // namespace engine
