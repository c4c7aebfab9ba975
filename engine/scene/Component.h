#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Engine;
class Collider;
struct Collision;
class NamedCalls;

// What the engine calls a component for. Behaviours get the frame callbacks;
// passive components (transforms, colliders, renderers, ...) only the
// lifecycle ones.
enum class ComponentKind { Behaviour, Passive };

// Base of every component. Lifecycle, in order:
//   Awake      when the component is created on an active object (inside
//              AddComponent / Instantiate / scene build), or when its object
//              first becomes active;
//   OnEnable   each time it becomes enabled on an active object;
//   Start      once, in the first-frame phase of the first frame on which it
//              is enabled on an active object, before its first Update;
//   FixedUpdate / Update / LateUpdate   every physics step / frame while
//              enabled on an active object, after Start;
//   OnDisable  each time it stops being enabled on an active object;
//   OnDestroy  once, when it is destroyed (only if it was ever awake).
// A component whose destruction has been requested gets no callback except
// its own teardown (OnDisable, OnDestroy).
//
// Errors: run time: a routine started on an inactive object, or a method called by a name the class
// does not declare, logs an error and does nothing.
// Tells the current engine (if any) that a widget's hit-test or layout setting
// changed, so that the UI's caches are made again (Engine::UiVersion).
void NoteUiChanged();

class Component : public Object {
 public:
  explicit Component(ComponentKind kind = ComponentKind::Behaviour) : kind_(kind) {}
  ~Component() override;

  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;
  bool IsAwake() const { return awake_; }
  // The methods of this component's class callable by name (null when the
  // class declares none or was added without a table).
  const NamedCalls* DeclaredCalls() const { return calls_; }
  bool HasStarted() const { return started_; }
  ComponentKind Kind() const { return kind_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Routines run on this component: the first step runs inside this call.
  // They end when this component's object is deactivated or destroyed. An
  // inactive object cannot start one (an error is logged, the handle is empty).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed calls by name (scaled time). Only names the class declared with
  // DeclareCalls can be called; several calls of one name may be pending.
  // Delay 0 still fires in a later frame.
  void CallLater(std::string_view name, float delay);
  // Calls `name` after `delay`, then every `rate` seconds until cancelled.
  void CallRepeating(std::string_view name, float delay, float rate);
  void CancelCall(std::string_view name);
  void CancelCalls();
  bool IsCallPending(std::string_view name) const;
  bool IsCallPending() const;

  // Frame and lifecycle callbacks. The engine calls FixedUpdate, Update and
  // LateUpdate only on classes that override them: the empty versions below
  // tell it, at their first call, that the class has none, and the component
  // leaves that call's list for good. An override therefore never calls these
  // base versions (they do nothing else).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { lacks_ |= kLacksFixedUpdate; }
  virtual void Update() { lacks_ |= kLacksUpdate; }
  virtual void LateUpdate() { lacks_ |= kLacksLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Contact callbacks, delivered by the physics module after a step.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

  // Copies this component's authored state onto `target` (a fresh component
  // of the same type on a cloned object). Classes with authored fields
  // override it; the data layer uses the field visitor instead where bound.
  virtual void CopyTo(Component& target) const {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class RoutineScheduler;
  friend class DelayedCalls;

  // Which of the frame callbacks the class turned out not to override.
  static constexpr uint8_t kLacksFixedUpdate = 1;
  static constexpr uint8_t kLacksUpdate = 2;
  static constexpr uint8_t kLacksLateUpdate = 4;

  SceneObject* object_ = nullptr;
  const NamedCalls* calls_ = nullptr;
  ComponentKind kind_;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  uint8_t lacks_ = 0;           // kLacks* bits
  int routineCount_ = 0;
  int pendingCalls_ = 0;
  uint64_t serial_ = 0;  // creation order, for the engine's per-type lists
  size_t registryIndex_ = static_cast<size_t>(-1);
  size_t behaviourIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine

// SceneObject also defines the component lookups declared above.
#include "engine/scene/SceneObject.h"
