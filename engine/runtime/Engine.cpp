/*
 * Owns the scenes and drives what is in them: the frame loop, the component life cycle, creating
 * and moving objects, and destruction. Components sit in lists sorted by serial_, which grows with
 * each registration. Leaving a list nulls the entry and CompactLists closes the holes at the end
 * of a frame, so loops that run callbacks can go by index. Destroy marks objects as dying at once,
 * while their callbacks and freeing wait for ProcessDestroys; DestroyImmediate, UnloadScene and
 * the destructor do all of it on the spot.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"

namespace engine {
namespace {
// The engine in use. Each engine remembers the one before it in previous_ and puts it back on its
// own destruction, so engines can nest.
Engine* g_current = nullptr;
}  // namespace

// Makes one active scene, so that objects created before any load have a place to go. The kept
// scene is held outside scenes_, which is why FindScene and the erase in UnloadScene never meet
// it.
Engine::Engine() {
  previous_ = g_current;
  g_current = this;
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  active_ = scenes_.back().get();
  keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad", true);
  kept_ = keptScene_.get();
}

Engine::~Engine() {
  shuttingDown_ = true;
  // Modules hear of the shutdown while the objects still exist.
  for (auto& m : modules_) m.module->OnShutdown();
  // Tear every scene down with its callbacks; callbacks may create or destroy
  // more, so go until nothing is left.
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    // Read again each round, because teardown callbacks may also have created scenes. The limit of
    // 8 rounds ends a teardown whose callbacks create objects without end.
    std::vector<Scene*> all = LoadedScenes();
    for (Scene* s : all) {
      while (!s->roots_.empty()) {
        any = true;
        // Roots go from the back, and the loop looks at the list afresh each time, so roots added
        // by callbacks are torn down too.
        SceneObject& root = *s->roots_.back();
        MarkTreeDying(root);
        TearDown(root);
        Free(root);
      }
    }
    if (!any) break;
  }
  // Cleared before the scenes are freed: retiring a delayed call writes to its component's
  // pendingCalls_, and components may be left over after the last round.
  routines_.Clear();
  calls_.Clear();
  modules_.clear();
  scenes_.clear();
  keptScene_.reset();
  // An engine that is not the current one leaves the current one in place.
  if (g_current == this) g_current = previous_;
}

// An engine must exist; code that may run without one asks HasCurrent first.
Engine& Engine::Current() {
  assert(g_current != nullptr && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------------------
// Frame

void Engine::RunFrame(float realDeltaTime) {
  TimeState& t = time_;
  // Negative and NaN times count as 0, so the clocks never run backwards through this argument.
  const float real = realDeltaTime > 0.0f ? realDeltaTime : 0.0f;
  ++t.frameCount;
  t.unscaledDeltaTime = real;
  // The cap is applied before the scale and leaves the unscaled time alone: a real 0.5 s with a
  // maximum of 0.1 and a scale of 2 gives a deltaTime of 0.2 and an unscaledDeltaTime of 0.5.
  t.deltaTime = std::min(real, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += real;
  routines_.SetClock(t.frameCount, t.time, t.unscaledTime);

  for (auto& m : modules_) m.module->OnFrameStart();
  // Starts come ahead of the fixed steps and updates, so a component has had its Start before its
  // first FixedUpdate or Update.
  RunStarts();
  RunFixedSteps();
  for (auto& m : modules_) m.module->OnBeforeUpdate();
  CallListed(kUpdateCalls, [](Component& c) { c.Update(); });
  calls_.FireDue(t.frameCount, t.time);
  routines_.StepDue();
  for (auto& m : modules_) m.module->OnAfterRoutines();
  CallListed(kLateUpdateCalls, [](Component& c) { c.LateUpdate(); });
  for (auto& m : modules_) m.module->OnEndOfFrame();
  // Objects passed to Destroy in the phases above stay allocated until here, so those phases may
  // still hold pointers to them.
  ProcessDestroys();

  std::vector<std::function<void()>> changes;
  // Changes run from a swapped-out list: one requested by a running change waits for the next
  // frame and does not disturb this loop.
  changes.swap(sceneChanges_);
  for (auto& change : changes) change();
  // Objects that a scene change destroyed are freed in the same frame.
  if (!changes.empty()) ProcessDestroys();
  // Compacting shifts entries, so it comes last, when the passes of this frame are over.
  if (listsDirty_) CompactLists();
}

// Calls the behaviours that have started and are enabled. The count is taken once, so a behaviour
// registered by a callback is not visited in this pass, and one freed by a callback has left a
// null behind.
template <class F>
void Engine::ForEachReadyBehaviour(F&& call) {
  // Only the component's own flags are read here (no walk to its object):
  // OnEnable delivered and not undone means enabled on an active object.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (c == nullptr || !c->started_ || !c->enabledCalled_ || c->IsDestroyRequested()) continue;
    call(*c);
  }
}

// Runs one kind of per-frame call over its list in serial order, with callbacks free to add or
// remove components. An entry inserted ahead of the current place is reached in this pass; one
// inserted at or before it is not.
template <class F>
void Engine::CallListed(int slot, F&& call) {
  CallList& list = callLists_[slot];
  const uint8_t lacks = LacksBit(slot);
  size_t i = 0;
  // The place of this pass, moved by components joining before it.
  struct Cursor {
    CallList& list;
    // The list holds a pointer to the loop's own index, so JoinCallLists can move it. Passes nest,
    // so the last one to register is the first to go.
    explicit Cursor(CallList& l, size_t* at) : list(l) { list.cursors.push_back(at); }
    ~Cursor() { list.cursors.pop_back(); }
  } cursor(list, &i);
  // The size and entry are read anew each time, since a call may insert entries and reallocate the
  // vector.
  for (; i < list.entries.size(); ++i) {
    Component* c = list.entries[i].component;
    if (c == nullptr || !c->started_ || !c->enabledCalled_ || c->IsDestroyRequested()) continue;
    call(*c);
    // Still listed means still there (freeing a component unlists it).
    if (i < list.entries.size() && list.entries[i].component == c && (c->lacks_ & lacks) != 0) {
      // The call itself can leave this slot's bit set in lacks_. The component then leaves the
      // list, and JoinCallLists passes over the slot as long as the bit is set, which saves the
      // empty call in later frames.
      list.entries[i].component = nullptr;
      list.holes = true;
      listsDirty_ = true;
    }
  }
}

// Enters a behaviour in the list of each slot whose bit is not set in lacks_. Joining twice is
// harmless, because the serial finds the entry already there.
void Engine::JoinCallLists(Component& c) {
  if (c.kind_ != ComponentKind::Behaviour) return;
  for (int slot = 0; slot < kCallSlots; ++slot) {
    if ((c.lacks_ & LacksBit(slot)) != 0) continue;
    CallList& list = callLists_[slot];
    auto it = std::lower_bound(list.entries.begin(), list.entries.end(), c.serial_,
                               [](const CallList::Entry& e, uint64_t s) { return e.serial < s; });
    // A component that was disabled and enabled again before compaction still has its nulled
    // entry, which is filled instead of adding a second one.
    if (it != list.entries.end() && it->serial == c.serial_) {
      it->component = &c;  // back in the place it left
      continue;
    }
    const size_t at = static_cast<size_t>(it - list.entries.begin());
    list.entries.insert(it, {c.serial_, &c});
    // Keeps running passes on the component they were at. With serials 3, 7, 9 and a pass at index
    // 1, serial 5 goes in at index 1 and 7 moves to 2; the index follows to 2, so 7 is not called
    // twice.
    for (size_t* cursor : list.cursors) {
      if (at <= *cursor) ++*cursor;
    }
  }
}

// Nulls the entries and keeps their places, since this may be called from inside a pass over the
// same list.
void Engine::LeaveCallLists(Component& c) {
  if (c.kind_ != ComponentKind::Behaviour) return;
  for (CallList& list : callLists_) {
    auto it = std::lower_bound(list.entries.begin(), list.entries.end(), c.serial_,
                               [](const CallList::Entry& e, uint64_t s) { return e.serial < s; });
    if (it != list.entries.end() && it->component == &c) {
      it->component = nullptr;
      list.holes = true;
      listsDirty_ = true;
    }
  }
}

// Gives each queued component its one Start. The queue is swapped out first, so components queued
// by a Start wait for the next frame.
void Engine::RunStarts() {
  std::vector<Ref<Component>> queue;
  queue.swap(startQueue_);
  for (Ref<Component>& ref : queue) {
    Component* c = ref.Get();
    if (c == nullptr) continue;
    // Cleared before the checks, so a component skipped here for being disabled can be queued
    // again when it is next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    // Joins before Start, so that a component disabling itself in Start is taken off the lists
    // again.
    JoinCallLists(*c);
    c->Start();
  }
}

// Advances fixedTime in whole steps up to the frame's time and carries the rest over: with a step
// of 0.02 and time going from 0 to 0.05, two steps run and about 0.01 is left for later frames. A
// step of 0 or less turns the phase off, which also keeps the loop from running forever.
void Engine::RunFixedSteps() {
  TimeState& t = time_;
  if (t.fixedDeltaTime <= 0.0f) return;
  const double step = t.fixedDeltaTime;
  int steps = 0;
  // The small tolerance keeps rounding from pushing a step that is due into the next frame.
  while (t.fixedTime + step <= t.time + 1e-9) {
    // Reached only when one more step is due, so running exactly maxFixedSteps_ steps drops no
    // time.
    if (steps == maxFixedSteps_) {
      t.fixedTime = t.time;  // drop the lag we cannot catch up
      break;
    }
    ++steps;
    t.fixedTime += step;
    t.inFixedStep = true;
    // Code called in a fixed step reads the fixed step as deltaTime; the frame's own value is put
    // back for the updates.
    const float savedDelta = t.deltaTime;
    t.deltaTime = t.fixedDeltaTime;
    CallListed(kFixedUpdateCalls, [](Component& c) { c.FixedUpdate(); });
    for (auto& m : modules_) m.module->OnFixedStep(t.fixedDeltaTime);
    t.deltaTime = savedDelta;
    t.inFixedStep = false;
  }
}

// ---------------------------------------------------------------------------
// Scenes

Scene& Engine::CreateScene(std::string name) {
  ++uiVersion_;
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  return *scenes_.back();
}

// The kept scene is refused, so new root objects do not end up in it by default.
void Engine::SetActiveScene(Scene& scene) {
  if (!scene.IsKeptScene()) active_ = &scene;
}

// Gives the first match in load order, or null; the kept scene is not searched.
Scene* Engine::FindScene(std::string_view name) {
  for (auto& s : scenes_) {
    if (s->Name() == name) return s.get();
  }
  return nullptr;
}

// Returns a fresh list with the kept scene last, so callers can loop over it while scenes come and
// go.
std::vector<Scene*> Engine::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  if (kept_) out.push_back(kept_);
  return out;
}

// Destroys the scene at once, with callbacks, and not at the end of the frame; RequestSceneChange
// is the way to put such work off. The kept scene cannot be unloaded.
void Engine::UnloadScene(Scene& scene) {
  if (scene.IsKeptScene()) return;
  while (!scene.roots_.empty()) {
    SceneObject& root = *scene.roots_.back();
    MarkTreeDying(root);
    TearDown(root);
    Free(root);
  }
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  ++uiVersion_;
  // Only the address is compared here, as the scene itself has been freed. A new scene is made
  // when none is left, so active_ has something to point to.
  if (active_ == &scene) {
    if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.front().get();
  }
}

// The change runs near the end of RunFrame, after the frame's destroys, when no update pass is
// under way.
void Engine::RequestSceneChange(std::function<void()> change) {
  sceneChanges_.push_back(std::move(change));
}

Scene& Engine::AdoptScene(std::unique_ptr<Scene> scene) {
  ++uiVersion_;
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

// Moves ownership of a root between the root lists. The object keeps its address, and no life
// cycle callbacks run.
void Engine::MoveToScene(SceneObject& root, Scene& scene) {
  if (root.parent_ != nullptr) {
    Log::Error("Only a root object can move to another scene: " + root.Name());
    return;
  }
  if (scene.IsKeptScene()) return KeepAcrossLoads(root);
  if (root.scene_ == &scene) return;
  ++uiVersion_;
  auto& from = root.scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &root; });
  if (it == from.end()) return;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  from.erase(it);
  scene.roots_.push_back(std::move(owned));
  SetTreeScene(root, &scene);
}

// ---------------------------------------------------------------------------
// Objects

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent,
                                  SceneObject::TransformKind kind, bool dormant) {
  // A parent that is already freed is dropped, and the object becomes a root of the active scene.
  if (parent != nullptr && !HandleTable::Exists(parent->HandleIndex(), parent->HandleGeneration())) {
    parent = nullptr;
  }
  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), kind));
  SceneObject* o = owned.get();
  // A child of a parent being destroyed dies with it: it reads as dead at
  // once, its components never wake, and it is freed with its parent.
  if (parent != nullptr && parent->IsDestroyRequested()) o->MarkDying();
  // A dormant object gets no callbacks until Awaken; children made under it are dormant as well.
  o->dormant_ = dormant || (parent != nullptr && parent->dormant_);
  if (parent != nullptr) {
    o->parent_ = parent;
    o->scene_ = parent->scene_;
    o->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    o->scene_ = active_;
    active_->roots_.push_back(std::move(owned));
  }
  std::unique_ptr<Component> transform;
  if (kind == SceneObject::TransformKind::Ui) transform = std::make_unique<UiRect>();
  else transform = std::make_unique<Transform>();
  // The raw pointer is taken before Attach receives ownership. The transform is attached before
  // anything else, so other components can count on it.
  o->transform_ = static_cast<Transform*>(transform.get());
  o->Attach(std::move(transform), nullptr);
  return o;
}

// Gives the list of components of one type, built at the first query by a walk over the registry
// and kept up by Register and Unlist after that. The walk follows registration order, so the list
// comes out sorted by serial, as the binary search in Unlist needs.
Engine::TypeList& Engine::ListFor(std::type_index type, void* (*cast)(Component*)) const {
  auto [it, added] = typeLists_.try_emplace(type);
  if (!added) return *it->second;
  it->second = std::make_unique<TypeList>();
  TypeList& list = *it->second;
  list.cast = cast;
  // Where the type lies inside a component depends only on the component's
  // most derived class, so the cast is made once per class met (components
  // of one class mostly come one after another: the last class is kept at
  // hand). The classes come from the list beside the registry: reading each
  // component's own would touch every component in memory, and a scene of
  // twenty thousand components makes that the whole cost of a first query.
  constexpr std::ptrdiff_t kNotOfType = PTRDIFF_MIN;
  // Keyed by the class's type_info object: a class met under two such objects is only
  // cast twice.
  std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* lastClass = nullptr;
  std::ptrdiff_t lastOffset = kNotOfType;
  for (size_t i = 0; i < all_.size(); ++i) {
    Component* c = all_[i];
    if (c == nullptr) continue;
    const std::type_info& cls = *allClasses_[i];
    if (&cls != lastClass) {
      auto [at, fresh] = offsets.try_emplace(&cls, kNotOfType);
      if (fresh) {
        if (void* typed = cast(c)) at->second = static_cast<char*>(typed) - reinterpret_cast<char*>(c);
      }
      lastClass = &cls;
      lastOffset = at->second;
    }
    if (lastOffset != kNotOfType) {
      list.entries.push_back({c->serial_, c, reinterpret_cast<char*>(c) + lastOffset});
    }
  }
  listSets_.clear();  // each class works out again which lists it joins
  return list;
}

// Gives the type lists that components of this class belong to, with the offset of each type
// inside the object. The answer is cached per class until ListFor adds a list. The component must
// be fully constructed and not yet in destruction, since typeid and the casts read its dynamic
// type.
const Engine::ListSet& Engine::ListsOf(Component& c) const {
  auto [it, added] = listSets_.try_emplace(std::type_index(typeid(c)));
  if (added) {
    // The place of a base inside an object depends only on its most derived
    // class, so the casts are made once per class.
    for (auto& [type, list] : typeLists_) {
      if (void* typed = list->cast(&c)) {
        it->second.push_back(
            {list.get(), static_cast<char*>(typed) - reinterpret_cast<char*>(&c)});
      }
    }
  }
  return it->second;
}

// Serials only grow, so appending keeps the lists sorted. The two indices let Unlist find the
// registry entries without a search.
void Engine::Register(Component& c) {
  ++uiVersion_;
  c.serial_ = nextSerial_++;
  for (const ListJoin& join : ListsOf(c)) {
    join.list->entries.push_back({c.serial_, &c, reinterpret_cast<char*>(&c) + join.offset});
  }
  c.registryIndex_ = all_.size();
  all_.push_back(&c);
  allClasses_.push_back(&typeid(c));
  if (c.kind_ == ComponentKind::Behaviour) {
    c.behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(&c);
  }
}

// Takes a component out of the lists by nulling its entries, because loops may be running over
// them. It has to run while the component is still whole, as ListsOf reads its class.
void Engine::Unlist(Component& c) {
  for (const ListJoin& join : ListsOf(c)) {
    auto& entries = join.list->entries;
    auto it = std::lower_bound(entries.begin(), entries.end(), c.serial_,
                               [](const TypeList::Entry& e, uint64_t s) { return e.serial < s; });
    if (it != entries.end() && it->component == &c) {
      it->component = nullptr;
      it->typed = nullptr;
      join.list->holes = true;
    }
  }
  // The slot is cleared only when it really holds this component, so a second call does no harm.
  if (c.registryIndex_ < all_.size() && all_[c.registryIndex_] == &c) all_[c.registryIndex_] = nullptr;
  if (c.behaviourIndex_ < behaviours_.size() && behaviours_[c.behaviourIndex_] == &c) {
    behaviours_[c.behaviourIndex_] = nullptr;
  }
  LeaveCallLists(c);
  ++uiVersion_;
  listsDirty_ = true;
}

// Only a behaviour that has neither started nor been queued goes in, so switching it off and on
// again does not queue it twice.
void Engine::QueueStart(Component& c) {
  if (c.kind_ != ComponentKind::Behaviour || c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

// Brings a component to life as far as its state allows: Awake once, even when it is disabled,
// then OnEnable when it is enabled on an active object. Either callback may destroy the component,
// so self is checked after each.
void Engine::ActivateComponent(Component& c) {
  Ref<Component> self(&c);
  if (!c.awake_) {
    c.awake_ = true;
    c.Awake();
    if (!self) return;
  }
  if (c.enabled_ && !c.enabledCalled_ && c.object_->ActiveInHierarchy()) {
    // Set before OnEnable, so that a component disabling itself there gets its OnDisable.
    c.enabledCalled_ = true;
    // One that has not started joins in RunStarts instead.
    if (c.started_) JoinCallLists(c);
    c.OnEnable();
    if (!self) return;
    if (c.enabledCalled_) QueueStart(c);
  }
}

// Does nothing unless OnEnable was delivered, which keeps the two callbacks in pairs. The flag is
// cleared first, so a nested call does not send OnDisable twice.
void Engine::DeactivateComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  LeaveCallLists(c);
  c.OnDisable();
}

void Engine::Awaken(SceneObject& root) { Awaken(std::vector<SceneObject*>{&root}); }

// Works in two passes: the whole of each tree stops being dormant before the first callback runs,
// then components are activated with parents ahead of their children. Objects that are inactive
// get their Awake later, from RefreshHierarchyActive.
void Engine::Awaken(const std::vector<SceneObject*>& roots) {
  ++uiVersion_;
  std::vector<Ref<SceneObject>> order;
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    o.dormant_ = false;
    order.emplace_back(&o);
    for (auto& child : o.children_) collect(*child);
  };
  for (SceneObject* root : roots) {
    if (root != nullptr && root->dormant_) collect(*root);
  }
  for (Ref<SceneObject>& ref : order) {
    SceneObject* o = ref.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : o->components_) comps.emplace_back(c.get());
    for (Ref<Component>& cref : comps) {
      Component* c = cref.Get();
      // The component is tested first: if the object was freed by a callback, its components went
      // with it, and o is not touched.
      if (c == nullptr || !o->ActiveInHierarchy()) continue;
      ActivateComponent(*c);
    }
  }
}

void Engine::SetActive(SceneObject& o, bool active) {
  if (o.activeSelf_ == active || o.IsDestroyRequested()) return;
  ++uiVersion_;
  o.activeSelf_ = active;
  RefreshHierarchyActive(o);
}

// Recomputes whether an object is active, from its own flag and its parent's state, and carries a
// change down the tree. It stops where the result is unchanged: a child switched off by itself
// stays as it is when its parent goes on or off.
void Engine::RefreshHierarchyActive(SceneObject& o) {
  const bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
  const bool now = parentActive && o.activeSelf_;
  if (now == o.activeInHierarchy_) return;
  ++uiVersion_;
  o.activeInHierarchy_ = now;
  Ref<SceneObject> self(&o);
  // A dormant object only has its flags updated; Awaken sends the callbacks later.
  if (!o.dormant_) {
    std::vector<Ref<Component>> comps;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (Ref<Component>& ref : comps) {
      Component* c = ref.Get();
      if (c == nullptr) continue;
      if (now) {
        // An earlier component's callback may have switched the object off again.
        if (o.activeInHierarchy_) ActivateComponent(*c);
      } else {
        // Routines end when the object goes inactive, but not when only the component is disabled
        // through SetEnabled. Delayed calls outlast both.
        routines_.StopAllOf(*c);
        DeactivateComponent(*c);
      }
    }
  }
  if (!self) return;
  std::vector<Ref<SceneObject>> children;
  for (auto& child : o.children_) children.emplace_back(child.get());
  for (Ref<SceneObject>& ref : children) {
    // A callback may have moved the child to another parent, whose state it then follows.
    if (SceneObject* child = ref.Get(); child && child->parent_ == &o) RefreshHierarchyActive(*child);
  }
}

void Engine::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled || c.IsDestroyRequested()) return;
  ++uiVersion_;
  c.enabled_ = enabled;
  // On an inactive object or before Awake only the flag is stored; ActivateComponent reads it when
  // the time comes.
  if (!c.awake_ || !c.object_->ActiveInHierarchy()) return;
  if (enabled) ActivateComponent(c);
  else DeactivateComponent(c);
}

// The list that owns the object, which depends on parent_ and scene_: fetch it before changing
// either.
std::vector<std::unique_ptr<SceneObject>>& Engine::ContainerOf(SceneObject& o) {
  return o.parent_ ? o.parent_->children_ : o.scene_->roots_;
}

void Engine::SetTreeScene(SceneObject& o, Scene* scene) {
  o.scene_ = scene;
  for (auto& child : o.children_) SetTreeScene(*child, scene);
}

// Moves an object with its tree under a new parent, or to the roots of its scene when parent is
// null. The world pose is read first, as it can no longer be worked out once the old parent is
// gone.
void Engine::Reparent(SceneObject& o, SceneObject* parent, bool worldPositionStays) {
  // A dying object goes with the tree it dies in.
  if (parent == o.parent_ || o.IsDestroyRequested()) return;
  // Without this check the tree could own itself in a cycle.
  if (parent != nullptr && (parent == &o || parent->IsDescendantOf(o))) {
    Log::Error("Cannot make an object a child of itself or of its own child: " + o.Name());
    return;
  }
  ++uiVersion_;
  Transform& t = o.transform();
  const Vec3 worldPos = t.Position();
  const Quat worldRot = t.Rotation();
  const Vec3 worldScale = t.LossyScale();

  auto& from = ContainerOf(o);
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &o; });
  std::unique_ptr<SceneObject> owned = std::move(*it);
  from.erase(it);
  // The listeners below move with the object.
  const int watched = t.watched_;
  // The subtree's count is taken from the old parent while parent_ still points to it, then added
  // to the new one.
  if (o.parent_ != nullptr && watched > 0) o.parent_->transform().AddWatched(-watched);
  if (parent != nullptr && watched > 0) parent->transform().AddWatched(watched);
  if (parent != nullptr) {
    o.parent_ = parent;
    parent->children_.push_back(std::move(owned));
    if (o.scene_ != parent->scene_) SetTreeScene(o, parent->scene_);
  } else {
    o.parent_ = nullptr;
    o.scene_->roots_.push_back(std::move(owned));
  }
  t.MarkDirty();
  if (worldPositionStays) {
    t.SetPosition(worldPos);
    t.SetRotation(worldRot);
    Transform* p = t.Parent();
    Vec3 parentScale = p ? p->LossyScale() : Vec3(1.0f);
    // World scale 2 under a parent of scale 4 gives a local 0.5. A parent scale of 0 cannot be
    // divided out, so the world value is kept as the local one.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    t.SetLocalScale(Vec3(div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                         div(worldScale.z, parentScale.z)));
  } else {
    t.OnLocalChanged();
  }
  t.NotifyChanged();  // a new chain of parents, even where the world pose stayed
  if (parent != nullptr && parent->IsDestroyRequested()) {
    // Moved under a parent that is being destroyed: it dies with it, with
    // its teardown callbacks when the parent's tree is torn down.
    MarkTreeDying(o);
    return;
  }
  // The new parent may be active where the old one was not, or the other way round.
  RefreshHierarchyActive(o);
}

// Children cannot be kept alone, so the whole tree moves, starting from its root.
void Engine::KeepAcrossLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == kept_) return;
  ++uiVersion_;
  auto& from = root->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == root; });
  if (it == from.end()) return;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  from.erase(it);
  kept_->roots_.push_back(std::move(owned));
  SetTreeScene(*root, kept_);
}

// Searches active objects depth first, scene by scene, with the kept scene last. A plain name
// matches at any depth. For "Canvas/Panel/Ok" a root must be called "Canvas", and FindChild gets
// "Panel/Ok"; if that fails, later roots of the same name are tried.
SceneObject* Engine::FindObject(std::string_view nameOrPath) {
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  SceneObject* found = nullptr;
  std::function<bool(SceneObject&)> visit = [&](SceneObject& o) {
    if (!o.IsAlive() || !o.ActiveInHierarchy()) return false;
    if (o.Name() == first) {
      if (slash == std::string_view::npos) {
        found = &o;
        return true;
      }
      if (SceneObject* child = o.FindChild(nameOrPath.substr(slash + 1));
          child && child->ActiveInHierarchy()) {
        found = child;
        return true;
      }
    }
    if (slash != std::string_view::npos) return false;  // a path starts at a root
    for (auto& child : o.children_) {
      if (visit(*child)) return true;
    }
    return false;
  };
  for (Scene* s : LoadedScenes()) {
    for (auto& root : s->roots_) {
      if (visit(*root)) return found;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Destruction

namespace {

// Only scene objects and components are destroyed through the engine; an
// asset or a template belongs to the data library that loaded it.
bool CanBeDestroyed(Object& object) {
  if (dynamic_cast<SceneObject*>(&object) != nullptr || dynamic_cast<Component*>(&object) != nullptr) {
    return true;
  }
  Log::Error(
      "Only a scene object or a component can be destroyed; an asset or a template belongs to "
      "the data library that loaded it");
  return false;
}

}  // namespace

// Asks for destruction at the end of the frame or after a delay. Without a delay the object reads
// as dead on return, and a second request does nothing. With one it stays alive until due,
// measured in scaled time, so a time scale of 0 holds it back.
void Engine::Destroy(Object* object, float delay) {
  if (object == nullptr || !object->IsAlive()) return;
  if (!CanBeDestroyed(*object)) return;
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Log::Error("A transform cannot be destroyed; destroy its object instead: " + t->Name());
    return;
  }
  // The handle is stored beside the pointer, because the object may be freed before its turn; the
  // handle is checked before the pointer is used.
  Pending p{object, object->HandleIndex(), object->HandleGeneration(),
            time_.time + (delay > 0.0f ? delay : 0.0)};
  if (delay > 0.0f) {
    delayedDestroys_.push_back(p);
    return;
  }
  if (auto* o = dynamic_cast<SceneObject*>(object)) MarkTreeDying(*o);
  else static_cast<Component*>(object)->MarkDying();
  ++uiVersion_;
  destroyQueue_.push_back(p);
}

void Engine::DestroyImmediate(Object* object) {
  // Tests for existence and not for being alive, so an object already waiting in the destroy queue
  // can be finished now. Its queue entry is then skipped.
  if (object == nullptr || !HandleTable::Exists(object->HandleIndex(), object->HandleGeneration())) {
    return;
  }
  if (!CanBeDestroyed(*object)) return;
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    MarkTreeDying(*o);
    TearDown(*o);
    Free(*o);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) return;
    c->MarkDying();
    TearDownComponent(*c);
    FreeComponent(*c);
  }
}

// Marks the whole tree before any callback runs, so teardown code sees each part of it as dead.
void Engine::MarkTreeDying(SceneObject& o) {
  ++uiVersion_;
  o.MarkDying();
  for (auto& c : o.components_) c->MarkDying();
  for (auto& child : o.children_) MarkTreeDying(*child);
}

// Ends a component's life: its routines and delayed calls stop, then OnDisable and OnDestroy run,
// each only if its counterpart did. The flags are cleared before the callbacks, so a second
// teardown repeats neither. Modules are told last, even of a component that never woke.
void Engine::TearDownComponent(Component& c) {
  routines_.StopAllOf(c);
  calls_.CancelAll(c);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    LeaveCallLists(c);
    c.OnDisable();
  }
  if (c.awake_) {
    c.awake_ = false;
    c.OnDestroy();
  }
  routines_.StopAllOf(c);  // teardown callbacks may have started more
  calls_.CancelAll(c);
  for (auto& m : modules_) m.module->OnComponentDestroyed(c);
}

void Engine::TearDown(SceneObject& o) {
  // Children first gets their callbacks before their parent's go; the whole
  // tree already reads as dead.
  std::vector<SceneObject*> children;
  for (auto& child : o.children_) children.push_back(child.get());
  for (SceneObject* child : children) TearDown(*child);
  std::vector<Component*> comps;
  for (auto& c : o.components_) comps.push_back(c.get());
  // Components go in reverse order, so later ones can still use those listed before them.
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) TearDownComponent(**it);
}

void Engine::FreeComponent(Component& c) {
  // Has to come before the erase, which frees the component.
  Unlist(c);
  auto& list = c.object_->components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Frees an object and its tree without callbacks; TearDown is to be run first.
void Engine::Free(SceneObject& o) {
  // Null out every component of the tree in the dispatch lists.
  std::function<void(SceneObject&)> unlist = [&](SceneObject& x) {
    for (auto& c : x.components_) Unlist(*c);
    for (auto& child : x.children_) unlist(*child);
  };
  unlist(o);
  auto& from = ContainerOf(o);
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &o; });
  if (it != from.end()) from.erase(it);  // frees the tree
}

void Engine::ProcessDestroys() {
  // Delayed destroys that are due join the queue.
  for (size_t i = 0; i < delayedDestroys_.size();) {
    // Copied, because the entry is erased before it is used.
    Pending p = delayedDestroys_[i];
    if (p.due <= time_.time) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      if (HandleTable::IsLive(p.index, p.generation)) Destroy(p.object, 0.0f);
    } else {
      ++i;
    }
  }
  // Each round takes the queue as it stands, and destroys requested by its callbacks go into the
  // next one. The limit of 64 keeps callbacks that always ask for more from hanging the frame.
  for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
    std::vector<Pending> queue;
    queue.swap(destroyQueue_);
    for (const Pending& p : queue) {
      // A child destroyed with its parent earlier in this pass is gone.
      if (!HandleTable::Exists(p.index, p.generation)) continue;
      if (auto* o = dynamic_cast<SceneObject*>(p.object)) {
        TearDown(*o);
        // A teardown callback may already have freed the object through DestroyImmediate.
        if (HandleTable::Exists(p.index, p.generation)) Free(*o);
      } else if (auto* c = dynamic_cast<Component*>(p.object)) {
        TearDownComponent(*c);
        if (HandleTable::Exists(p.index, p.generation)) FreeComponent(*c);
      }
    }
  }
  if (!destroyQueue_.empty()) {
    Log::Error("Destruction kept requesting more destruction; the rest waits for the next frame");
  }
}

// Closes the holes left by removed components without changing the order, since the binary
// searches rely on sorted serials. The registry and its list of classes are shifted together, as
// they share indices.
void Engine::CompactLists() {
  size_t kept = 0;
  for (size_t i = 0; i < all_.size(); ++i) {
    if (all_[i] == nullptr) continue;
    all_[kept] = all_[i];
    allClasses_[kept] = allClasses_[i];
    ++kept;
  }
  all_.resize(kept);
  allClasses_.resize(kept);
  std::erase(behaviours_, nullptr);
  // Entries have moved, so the index stored in each component is renewed; Unlist depends on it.
  for (size_t i = 0; i < all_.size(); ++i) all_[i]->registryIndex_ = i;
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = i;
  for (auto& [type, list] : typeLists_) {
    if (!list->holes) continue;
    std::erase_if(list->entries, [](const TypeList::Entry& e) { return e.component == nullptr; });
    list->holes = false;
  }
  for (CallList& list : callLists_) {
    // A list with a pass under way is left alone, because erasing would shift entries under its
    // index.
    if (!list.holes || !list.cursors.empty()) continue;
    std::erase_if(list.entries, [](const CallList::Entry& e) { return e.component == nullptr; });
    list.holes = false;
  }
  listsDirty_ = false;
}

// ---------------------------------------------------------------------------
// Application events

void Engine::SendApplicationFocus(bool hasFocus) {
  ForEachReadyBehaviour([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
  ForEachReadyBehaviour([&](Component& c) { c.OnApplicationPause(paused); });
}

// Notifies behaviours only at the first call. Unlike the focus and pause events, it also reaches
// those that are enabled but have not started.
void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (c != nullptr && c->IsActiveAndEnabled()) c->OnApplicationQuit();
  }
}

// ---------------------------------------------------------------------------
// Free functions

void Destroy(Object* object, float delay) { Engine::Current().Destroy(object, delay); }

// Does nothing without an engine, so it can be called outside an engine's lifetime.
void NoteUiChanged() {
  if (Engine::HasCurrent()) Engine::Current().NoteUiChanged();
}

// Null is ignored; otherwise an engine must be running.
void DontDestroyOnLoad(SceneObject* object) {
  if (object != nullptr) Engine::Current().KeepAcrossLoads(*object);
}

}  // namespace engine
