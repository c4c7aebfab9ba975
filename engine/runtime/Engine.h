#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/runtime/DelayedCalls.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  long long frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

// The runtime: objects and scenes, the frame loop, routines, delayed calls,
// destruction and the modules that join the frame. One engine is current at a
// time (the latest constructed that still lives); the static facades (Time,
// SceneObject::Create, Destroy, ...) act on it.
//
// The order of one frame (RunFrame) is fixed:
//   1. time advances (scaled by the time scale, capped by the maximum frame time);
//   2. modules' OnFrameStart (main-thread queue, input snapshot);
//   3. first-frame hooks: Start of every component enabled since the last frame;
//   4. physics steps while the fixed clock lags the frame clock (capped):
//      each runs FixedUpdate, then the modules' OnFixedStep;
//   5. modules' OnBeforeUpdate (pointer events);
//   6. Update;
//   7. due delayed calls;
//   8. due routines;
//   9. modules' OnAfterRoutines (animation, agents, audio);
//  10. LateUpdate;
//  11. modules' OnEndOfFrame;
//  12. end-of-frame destruction (deferred and due delayed destroys);
//  13. pending scene changes.
//
// Errors: run time: what cannot be done (destroying what cannot be destroyed, a parent inside its
// own child) logs an error and changes nothing; RequireModule of a module that is not installed
// throws std::logic_error (a programmer's mistake).
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame of `realDeltaTime` real seconds.
  void RunFrame(float realDeltaTime);
  const TimeState& Clock() const { return time_; }
  TimeState& MutableClock() { return time_; }
  // Catch-up physics steps allowed in one frame; the rest of the lag is
  // dropped.
  int MaxFixedStepsPerFrame() const { return maxFixedSteps_; }
  void SetMaxFixedStepsPerFrame(int steps) { maxFixedSteps_ = steps < 1 ? 1 : steps; }

  // Scenes.
  Scene& ActiveScene() { return *active_; }
  Scene& KeptScene() { return *kept_; }
  Scene& CreateScene(std::string name);
  void SetActiveScene(Scene& scene);
  Scene* FindScene(std::string_view name);
  // Loaded scenes in load order, the kept pseudo-scene last.
  std::vector<Scene*> LoadedScenes();
  // Destroys the scene's objects now (their teardown callbacks run) and
  // forgets the scene. The active scene falls back to another loaded one.
  void UnloadScene(Scene& scene);
  // Runs `change` after the end-of-frame destruction of the current frame.
  void RequestSceneChange(std::function<void()> change);
  // Takes over a scene built elsewhere (the scene loader builds the next
  // scene dormant, outside the loaded list) and lists it as loaded.
  Scene& AdoptScene(std::unique_ptr<Scene> scene);
  // Moves a root object (with its children) to the end of another scene's
  // roots; for the kept pseudo-scene this is KeepAcrossLoads.
  void MoveToScene(SceneObject& root, Scene& scene);

  // Objects.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr,
                            SceneObject::TransformKind kind = SceneObject::TransformKind::Spatial,
                            bool dormant = false);
  // Brings a dormant tree to life: Awake / OnEnable run over it, root first,
  // depth-first, component by component.
  void Awaken(SceneObject& root);
  // Awakens several dormant trees as one: all of them leave dormancy before
  // the first Awake runs, so each Awake can find the objects of the others.
  void Awaken(const std::vector<SceneObject*>& roots);
  void Destroy(Object* object, float delay = 0.0f);
  // Destroys now, with teardown callbacks (the data layer and scene unloads).
  void DestroyImmediate(Object* object);
  void KeepAcrossLoads(SceneObject& object);
  void Reparent(SceneObject& object, SceneObject* parent, bool worldPositionStays);
  void SetActive(SceneObject& object, bool active);
  void SetEnabled(Component& component, bool enabled);
  // The first active object with this name, or this path of names ("a/b").
  SceneObject* FindObject(std::string_view nameOrPath);

  // Components of a type or interface across the loaded scenes and the kept
  // objects, in creation order (a snapshot). Active only unless asked.
  //
  // Each type or interface asked for gets a list of its components, kept as
  // components come and go, so a query costs what it returns (the first
  // query of a type walks every component once to make its list).
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    const TypeList& list = ListOf<T>();
    out.reserve(list.entries.size());
    for (const TypeList::Entry& e : list.entries) {
      if (Listed(e, includeInactive)) out.push_back(static_cast<T*>(e.typed));
    }
    return out;
  }
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (const TypeList::Entry& e : ListOf<T>().entries) {
      if (Listed(e, includeInactive)) return static_cast<T*>(e.typed);
    }
    return nullptr;
  }

  // Counts the changes that can alter which widgets a pointer may hit or a
  // layout group places: objects and components made, destroyed or freed,
  // activity and enabling, parents, sibling order and scenes, and the widgets'
  // own hit-test and layout settings (see NoteUiChanged). The UI's caches are
  // kept until it moves; positions and sizes are read live and do not count.
  uint64_t UiVersion() const { return uiVersion_; }
  void NoteUiChanged() { ++uiVersion_; }

  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Calls() { return calls_; }

  // Modules (one per type).
  template <class M, class... A>
  M& AddModule(A&&... args) {
    auto owned = std::make_unique<M>(std::forward<A>(args)...);
    M& ref = *owned;
    modules_.push_back({std::type_index(typeid(M)), std::move(owned)});
    return ref;
  }
  template <class M>
  M* GetModule() const {
    for (const auto& m : modules_) {
      if (m.type == std::type_index(typeid(M))) return static_cast<M*>(m.module.get());
    }
    return nullptr;
  }
  // The first module (in registration order) that implements the interface
  // or derives from the class I, or null.
  template <class I>
  I* FindModule() const {
    for (const auto& m : modules_) {
      if (auto* found = dynamic_cast<I*>(m.module.get())) return found;
    }
    return nullptr;
  }

  // Application events, delivered to every active and enabled behaviour.
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  // Delivers OnApplicationQuit and asks the runner to stop.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

 private:
  friend class SceneObject;
  friend class Component;

  // The components of one queried type, in creation order; a freed one
  // leaves an empty entry until the lists are compacted.
  struct TypeList {
    struct Entry {
      uint64_t serial;
      Component* component;
      void* typed;  // the component as the queried type
    };
    void* (*cast)(Component*) = nullptr;  // null when it is not of the type
    std::vector<Entry> entries;
    bool holes = false;
  };
  // The lists a class of component belongs to (by its most derived type),
  // each with where the queried type lies inside such a component.
  struct ListJoin {
    TypeList* list;
    std::ptrdiff_t offset;
  };
  using ListSet = std::vector<ListJoin>;

  template <class T>
  const TypeList& ListOf() const {
    static_assert(std::is_polymorphic_v<T>, "a query type must be a class with virtual functions");
    return ListFor(std::type_index(typeid(T)),
                   [](Component* c) -> void* { return dynamic_cast<T*>(c); });
  }
  static bool Listed(const TypeList::Entry& e, bool includeInactive) {
    const Component* c = e.component;
    if (c == nullptr || !c->IsAlive() || c->object_->dormant_) return false;
    return includeInactive || c->object_->ActiveInHierarchy();
  }
  TypeList& ListFor(std::type_index type, void* (*cast)(Component*)) const;
  const ListSet& ListsOf(Component& c) const;

  // The started, enabled behaviours that take one of the frame callbacks, in
  // creation order (by serial). A component joins when it starts or is
  // enabled again after its start, and leaves when it is disabled, destroyed
  // or found not to override the callback; leaving leaves an empty entry
  // until the lists are compacted at the end of the frame. A pass over a list
  // keeps its place in `cursors`, so that a component joining in the middle
  // of it is called in the same pass only when it comes later in the order.
  struct CallList {
    struct Entry {
      uint64_t serial;
      Component* component;
    };
    std::vector<Entry> entries;
    std::vector<size_t*> cursors;
    bool holes = false;
  };
  enum CallSlot { kFixedUpdateCalls, kUpdateCalls, kLateUpdateCalls, kCallSlots };
  static constexpr uint8_t LacksBit(int slot) { return static_cast<uint8_t>(1u << slot); }
  void JoinCallLists(Component& c);
  void LeaveCallLists(Component& c);
  template <class F>
  void CallListed(int slot, F&& call);

  void Register(Component& c);
  void Unlist(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void RefreshHierarchyActive(SceneObject& o);
  void QueueStart(Component& c);
  void RunStarts();
  void RunFixedSteps();
  template <class F>
  void ForEachReadyBehaviour(F&& call);
  void ProcessDestroys();
  void TearDown(SceneObject& o);
  void TearDownComponent(Component& c);
  void Free(SceneObject& o);
  void FreeComponent(Component& c);
  void MarkTreeDying(SceneObject& o);
  void SetTreeScene(SceneObject& o, Scene* scene);
  std::vector<std::unique_ptr<SceneObject>>& ContainerOf(SceneObject& o);
  void CompactLists();

  struct Pending {
    Object* object;
    uint32_t index;
    uint32_t generation;
    double due;
  };
  struct ModuleEntry {
    std::type_index type;
    std::unique_ptr<EngineModule> module;
  };

  TimeState time_;
  int maxFixedSteps_ = 50;
  Engine* previous_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keptScene_;
  Scene* active_ = nullptr;
  Scene* kept_ = nullptr;
  std::vector<Component*> all_;         // creation order; null once freed
  std::vector<const std::type_info*> allClasses_;  // the most derived class of each of all_
  std::vector<Component*> behaviours_;  // creation order; null once freed
  CallList callLists_[kCallSlots];
  bool listsDirty_ = false;
  uint64_t nextSerial_ = 1;
  // The queried types' lists, and which of them each class of component
  // joins (worked out once per class).
  mutable std::unordered_map<std::type_index, std::unique_ptr<TypeList>> typeLists_;
  mutable std::unordered_map<std::type_index, ListSet> listSets_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Pending> destroyQueue_;
  std::vector<Pending> delayedDestroys_;
  std::vector<std::function<void()>> sceneChanges_;
  RoutineScheduler routines_;
  DelayedCalls calls_;
  std::vector<ModuleEntry> modules_;
  bool quitRequested_ = false;
  bool shuttingDown_ = false;
  uint64_t uiVersion_ = 1;
};


// Requests destruction of a scene object (with its children) or a component
// at the end of the frame, or after `delay` scaled seconds.
void Destroy(Object* object, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  if (T* p = ref.Get()) {
    if constexpr (std::is_base_of_v<Object, T>) Destroy(static_cast<Object*>(p), delay);
    else Destroy(dynamic_cast<Object*>(p), delay);
  }
}
// Keeps the object's root (and so the object) across scene loads.
void DontDestroyOnLoad(SceneObject* object);

// The current engine's module of type M: null without an engine or module.
template <class M>
M* FindModule() {
  return Engine::HasCurrent() ? Engine::Current().GetModule<M>() : nullptr;
}
// The same, for callers that cannot go on without it (`what` names it).
template <class M>
M& RequireModule(const char* what) {
  if (M* m = FindModule<M>()) return *m;
  throw std::logic_error(std::string("no ") + what + " is installed in the engine");
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
  return Engine::Current().FindAll<T>(includeInactive);
}
template <class T>
T* FindFirst(bool includeInactive = false) {
  return Engine::Current().FindFirst<T>(includeInactive);
}

}  // namespace engine
