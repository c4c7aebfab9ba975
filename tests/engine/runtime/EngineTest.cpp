/*
 * Pins down when component callbacks run, in which order, and what happens when objects are made,
 * switched or destroyed in between. Recorder writes to g_log; a test builds objects, steps the
 * ManualRunner and compares the log. Creation callbacks run inside the creating call, frame
 * callbacks inside a step, and objects passed to Destroy are torn down at the end of a step, so
 * tests clear the log between phases to look at one of them alone. Other tests use small local
 * components to cover queries, scenes, time, application events and modules.
 */
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Asset.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Outlives each test's Engine, whose own shutdown still logs callbacks; SetUp clears such
// leftovers before the next test.
std::vector<std::string> g_log;

// Records every callback it gets, as "<object name>.<callback>".
struct Recorder : Component {
  // CallLater accepts only declared names, so the frame order test depends on this.
  static void DeclareCalls(NamedCalls& calls) { calls.Add("Delayed", &Recorder::Delayed); }
  // The name is read at the time of the call, so renaming an object changes the prefix of its
  // later entries.
  void Say(const char* what) { g_log.push_back(Name() + "." + what); }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
  void Delayed() { Say("Delayed"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  Recorder* Make(const std::string& tag, SceneObject* parent = nullptr) {
    SceneObject* o = engine.CreateObject(tag, parent);
    return o->AddComponent<Recorder>();
  }
  Engine engine;
  // Refers to engine, so it must stay declared after it.
  ManualRunner run{engine};
};

TEST_F(EngineTest, FrameRunsItsPhasesInTheDocumentedOrder) {
  // Adds a routine and a delayed call to the recorded callbacks. Both begin in Start, so they
  // first come due in the second frame and show their place between Update and LateUpdate.
  struct Phases : Recorder {
    bool first = true;
    Routine Body() {
      while (true) {
        // Waiting comes before saying, so starting the routine logs nothing in the first frame.
        co_await NextFrame();
        Say("Routine");
      }
    }
    void Start() override {
      // The override replaces the recording one, so it has to call it to keep "p.Start" in the
      // log.
      Recorder::Start();
      (void)StartRoutine(Body());
      CallLater("Delayed", 0.0f);
    }
  };
  SceneObject* o = engine.CreateObject("p");
  o->AddComponent<Phases>();
  // Drops the Awake and OnEnable that AddComponent has already logged.
  g_log.clear();
  run.Step(0.02f);  // Start, one physics step, Update, LateUpdate
  run.Step(0.02f);  // the delayed call and the routine now come due
  Destroy(o);       // reads as dead at once: the next frame only tears it down
  run.Step(0.02f);
  EXPECT_EQ(g_log, (std::vector<std::string>{
                       "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate",
                       "p.FixedUpdate", "p.Update", "p.Delayed", "p.Routine", "p.LateUpdate",
                       "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(EngineTest, CreationHooksRunInsideTheCallParentFirst) {
  Recorder* a = Make("a");
  Make("b", &a->sceneObject());
  // Awake and OnEnable come at once; Start waits for the next frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  run.Step(0.01f);
  // Entries 0 to 3 are the creation callbacks. With b.Start right behind a.Start, no frame
  // callback of a can have run before every Start was done.
  EXPECT_EQ(g_log[4], "a.Start");
  EXPECT_EQ(g_log[5], "b.Start");
}

TEST_F(EngineTest, DormantTreeAwakensInHierarchyOrder) {
  // The last argument makes the tree dormant, so components can be added without any callback
  // until Awaken. The objects created under root become dormant without passing the flag
  // themselves.
  SceneObject* root = engine.CreateObject("root", nullptr, SceneObject::TransformKind::Spatial, true);
  SceneObject* child = engine.CreateObject("child", root);
  SceneObject* grandchild = engine.CreateObject("grandchild", child);
  SceneObject* sibling = engine.CreateObject("sibling", root);
  for (SceneObject* o : {root, child, grandchild, sibling}) o->AddComponent<Recorder>();
  sibling->SetActive(false);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(engine.FindFirst<Recorder>(true), nullptr);  // half-built trees are invisible
  engine.Awaken(*root);
  // Each object finishes Awake and OnEnable before its child begins. The inactive sibling gets
  // neither, since Awake waits for the first activation.
  EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable", "grandchild.Awake",
                                             "grandchild.OnEnable"}));
}

TEST_F(EngineTest, ActivationAndEnablingDeliverEnableAndDisableOnce) {
  Recorder* a = Make("a");
  Recorder* b = Make("b", &a->sceneObject());
  run.Step(0.01f);
  g_log.clear();
  a->sceneObject().SetActive(false);
  // Setting the same state again changes nothing, so OnDisable is logged once for each component.
  a->sceneObject().SetActive(false);
  b->SetEnabled(false);  // already off in the hierarchy: no callback
  a->sceneObject().SetActive(true);
  // The hierarchy is active again by now and only b's own flag held it back, so OnEnable comes at
  // once.
  b->SetEnabled(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnEnable",
                                             "b.OnEnable"}));
}

TEST_F(EngineTest, ComponentOnInactiveObjectAwakesOnFirstActivationAndStartsOnce) {
  SceneObject* o = engine.CreateObject("o");
  o->SetActive(false);
  o->AddComponent<Recorder>();
  // Nothing has been logged yet, so every entry will carry the new name.
  o->SetName("r");
  run.Step(0.01f);
  EXPECT_TRUE(g_log.empty());
  o->SetActive(true);
  run.Step(0.01f);
  o->SetActive(false);
  o->SetActive(true);
  run.Step(0.01f);
  // Awake and Start come once in a lifetime, OnEnable for each of the two activations.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Awake"), 1);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Start"), 1);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.OnEnable"), 2);
}

// The frame callbacks go in creation order, whatever was switched off and on
// in between; a change made during a pass reaches the rest of that pass only:
// one enabled again later in the order is called, one earlier waits for the
// next frame, one destroyed or made during the pass is not called.
TEST_F(EngineTest, FrameCallbacksKeepCreationOrderThroughChangesMidPass) {
  // Runs an action from inside Update, so that its changes land in the middle of the pass.
  struct Scripted : Recorder {
    std::function<void()> onUpdate;
    void Update() override {
      Recorder::Update();
      // std::exchange empties the member before the action runs, so it fires in one frame only.
      if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
  };
  std::vector<Scripted*> all;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    all.push_back(engine.CreateObject(name)->AddComponent<Scripted>());
  }
  auto [a, b, c, d, e] = std::tuple(all[0], all[1], all[2], all[3], all[4]);
  run.Step(0.02f);
  b->SetEnabled(false);
  d->sceneObject().SetActive(false);
  c->onUpdate = [&] {
    b->SetEnabled(true);
    d->sceneObject().SetActive(true);
    Destroy(e);
    engine.CreateObject("f")->AddComponent<Scripted>();
  };
  g_log.clear();
  run.Step(0.0f);  // no physics step
  // The pass is at c when everything changes. d comes later in the order and is still called; b
  // was passed while disabled, so it misses Update but gets LateUpdate. e is dead at once and only
  // torn down at the end. f wakes inside the call but has not started, so it gets neither Update
  // nor LateUpdate in this frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "c.Update", "b.OnEnable", "d.OnEnable",
                                             "f.Awake", "f.OnEnable", "d.Update", "a.LateUpdate",
                                             "b.LateUpdate", "c.LateUpdate", "d.LateUpdate",
                                             "e.OnDisable", "e.OnDestroy"}));
  g_log.clear();
  run.Step(0.0f);
  // f now starts ahead of all the updates and takes its place last, as the newest. b is back in
  // its old place, not behind those that stayed enabled.
  EXPECT_EQ(g_log, (std::vector<std::string>{"f.Start", "a.Update", "b.Update", "c.Update",
                                             "d.Update", "f.Update", "a.LateUpdate",
                                             "b.LateUpdate", "c.LateUpdate", "d.LateUpdate",
                                             "f.LateUpdate"}));
}

// A class is called only for the frame callbacks it has; turning it off and
// on again does not bring the others back, nor lose its own.
TEST_F(EngineTest, AClassGetsOnlyTheFrameCallbacksItOverrides) {
  struct LateOnly : Component {
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  struct Nothing : Component {
    int started = 0;
    void Start() override { ++started; }
  };
  auto* late = engine.CreateObject("late")->AddComponent<LateOnly>();
  auto* nothing = engine.CreateObject("nothing")->AddComponent<Nothing>();
  Make("full");
  run.StepFrames(3, 0.02f);
  late->SetEnabled(false);
  run.Step(0.02f);
  late->SetEnabled(true);
  // Off and on again must not lead to a second Start.
  nothing->sceneObject().SetActive(false);
  nothing->sceneObject().SetActive(true);
  g_log.clear();
  run.StepFrames(2, 0.02f);
  // Three frames before it was disabled and two after; the frame in between does not count.
  EXPECT_EQ(late->late, 5);
  EXPECT_EQ(nothing->started, 1);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "full.Update"), 2);
  // A physics step is 0.02 s, so two frames of that length give two steps.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "full.FixedUpdate"), 2);
}

TEST_F(EngineTest, DestroyIsDeferredButHandlesDieAtOnce) {
  Recorder* a = Make("a");
  Recorder* child = Make("child", &a->sceneObject());
  Ref<Recorder> ref(a);
  Ref<Recorder> childRef(child);
  run.Step(0.01f);
  g_log.clear();
  Destroy(&a->sceneObject());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(g_log.empty());  // nothing torn down yet
  EXPECT_EQ(engine.FindAll<Recorder>().size(), 0u);
  run.Step(0.01f);
  // No Update for the dying pair; teardown at the end of the frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "a.OnDisable",
                                             "a.OnDestroy"}));
  EXPECT_EQ(engine.ActiveScene().RootCount(), 0);
}

TEST_F(EngineTest, DestroyWithDelayAndDestroyingAComponentOnly) {
  Recorder* a = Make("a");
  Recorder* extra = a->sceneObject().AddComponent<Recorder>();
  Ref<Recorder> aRef(a);
  // Takes one component only; the object and its first Recorder stay.
  Destroy(extra);
  // Not yet due at 0.1 s; the frame that reaches 0.3 s is the first past 0.25 and takes the object
  // away.
  Destroy(&a->sceneObject(), 0.25f);
  run.Step(0.1f);
  EXPECT_TRUE(aRef);
  EXPECT_EQ(a->sceneObject().GetComponents<Recorder>().size(), 1u);
  run.StepFrames(2, 0.1f);
  EXPECT_FALSE(aRef);
  EXPECT_EQ(engine.ActiveScene().RootCount(), 0);
}

TEST_F(EngineTest, TeardownCallbacksMayDestroyAndCreateSafely) {
  // Destroys its neighbour and creates a new object from within OnDestroy, so the set of objects
  // changes while the engine is tearing some of them down.
  struct Chain : Component {
    Ref<SceneObject> next;
    void OnDestroy() override {
      if (next) Destroy(next.Get());
      SceneObject::Create("made during teardown");
    }
  };
  SceneObject* a = engine.CreateObject("a");
  SceneObject* b = engine.CreateObject("b");
  a->AddComponent<Chain>()->next = b;
  b->AddComponent<Chain>()->next = a;  // already dying: ignored
  Destroy(a);
  // One step is enough for both: a's OnDestroy condemns b, which is torn down before the step
  // ends. Each leaves one new object behind, and those survive.
  run.Step(0.01f);
  std::vector<std::string> names;
  for (SceneObject* r : engine.ActiveScene().RootObjects()) names.push_back(r->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"made during teardown", "made during teardown"}));
}

// A child made under, or moved under, a parent that is being destroyed dies
// with it: it reads as dead at once, never wakes, is no root, and goes with
// the parent's tree at the end of the frame.
TEST_F(EngineTest, ChildrenOfADyingParentDieWithIt) {
  Recorder* parent = Make("parent");
  Recorder* mover = Make("mover");
  run.Step(0.01f);
  g_log.clear();
  Destroy(&parent->sceneObject());
  Recorder* late = Make("late", &parent->sceneObject());
  mover->transform().SetParent(&parent->transform());
  const Ref<SceneObject> lateRef(&late->sceneObject());
  // Taken only after the move, so the handle is null from the start: being under a dying parent is
  // enough to read as dead.
  const Ref<SceneObject> moverRef(&mover->sceneObject());
  EXPECT_FALSE(lateRef);
  EXPECT_FALSE(moverRef);
  EXPECT_EQ(late->sceneObject().Parent(), &parent->sceneObject());
  EXPECT_TRUE(engine.FindAll<Recorder>(true).empty());
  EXPECT_TRUE(engine.ActiveScene().RootObjects().empty());
  run.Step(0.01f);
  // late never woke, so it gets no OnDisable or OnDestroy. mover had been running and gets both,
  // ahead of its new parent.
  EXPECT_EQ(g_log, (std::vector<std::string>{"mover.OnDisable", "mover.OnDestroy",
                                             "parent.OnDisable", "parent.OnDestroy"}));
  EXPECT_EQ(engine.ActiveScene().RootCount(), 0);
  // The refs already read as null before the step, so they cannot show that teardown happened. The
  // handle table is asked directly whether the objects are really gone.
  EXPECT_FALSE(HandleTable::Exists(lateRef.Index(), lateRef.Generation()));
  EXPECT_FALSE(HandleTable::Exists(moverRef.Index(), moverRef.Generation()));
}

// Assets and templates belong to the data that loaded them: destroying one
// is refused with an error and leaves it whole.
TEST_F(EngineTest, DestroyRefusesWhatIsNeitherAnObjectNorAComponent) {
  struct Sound : Asset {};
  // Lives on the stack, so an engine that deleted it would free memory it does not own.
  Sound sound;
  LogCapture log;
  Destroy(&sound);
  Destroy(&sound, 1.0f);
  engine.DestroyImmediate(&sound);
  // Frames have to pass, because an accepted Destroy would act only at the end of one.
  run.StepFrames(3, 0.5f);
  EXPECT_TRUE(sound.IsAlive());
  // One error for each way of destroying: at the end of the frame, after a delay and at once.
  EXPECT_EQ(log.Count(LogLevel::Error, "Only a scene object or a component can be destroyed"), 3);
}

TEST_F(EngineTest, QueriesSnapshotInCreationOrderAndRespectActivity) {
  // Not a Component, which shows that a query may ask for an interface. The virtual destructor
  // makes the type polymorphic, as dynamic_cast needs.
  struct Marker {
    virtual ~Marker() = default;
  };
  struct Tagged : Component, Marker {};
  SceneObject* a = engine.CreateObject("a");
  SceneObject* b = engine.CreateObject("b");
  SceneObject* c = engine.CreateObject("c", b);
  auto* ta = a->AddComponent<Tagged>();
  auto* tc = c->AddComponent<Tagged>();
  auto* tb = b->AddComponent<Tagged>();
  tb->SetEnabled(false);  // disabled components still count
  // The order is that in which the components were added: c got its Tagged before b, so tc comes
  // before tb although b is the older object and the parent.
  EXPECT_EQ(engine.FindAll<Marker>(), (std::vector<Marker*>{ta, tc, tb}));
  b->SetActive(false);
  // c is inactive along with its parent b, so only ta is left.
  EXPECT_EQ(engine.FindAll<Marker>(), (std::vector<Marker*>{ta}));
  EXPECT_EQ(engine.FindAll<Marker>(true).size(), 3u);
  EXPECT_EQ(b->GetComponentInChildren<Tagged>(), nullptr);
  EXPECT_EQ(b->GetComponentInChildren<Tagged>(true), tb);
  EXPECT_EQ(c->GetComponentInParent<Tagged>(true), tc);
  // Searching below an object follows the hierarchy, so b's own component comes first, unlike in
  // FindAll.
  EXPECT_EQ(b->GetComponentsInChildren<Tagged>(true), (std::vector<Tagged*>{tb, tc}));
  EXPECT_EQ(engine.FindObject("a"), a);
  EXPECT_EQ(engine.FindObject("b/c"), nullptr);  // inactive
  b->SetActive(true);
  // The path names the root first and then its child.
  EXPECT_EQ(engine.FindObject("b/c"), c);
}

// The old way of answering a query: every component ever made, in creation
// order, with a cast.
template <class T>
std::vector<T*> WalkEveryComponent(const std::vector<Ref<Component>>& made, bool includeInactive) {
  std::vector<T*> out;
  for (const Ref<Component>& ref : made) {
    Component* c = ref.Get();
    // A destroyed component leaves a null Ref. Dormant trees are left out even when inactive
    // objects are asked for.
    if (c == nullptr || c->sceneObject().IsDormant()) continue;
    if (!includeInactive && !c->sceneObject().ActiveInHierarchy()) continue;
    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

// On a large scene with objects made, destroyed, deactivated and built
// dormant as the game does, each query returns what a walk over every
// component gives, whether its type was first asked for before or after
// the components existed.
TEST_F(EngineTest, QueriesByTypeMatchAWalkOverEveryComponent) {
  struct Noisy {
    virtual ~Noisy() = default;
  };
  struct Heavy {
    virtual ~Heavy() = default;
  };
  struct Wolf : Component, Noisy {};
  // Has both interfaces, so it must turn up in both queries.
  struct Bear : Component, Noisy, Heavy {};
  struct Stone : Component, Heavy {};
  std::vector<Ref<Component>> made;
  std::vector<Ref<SceneObject>> objects;
  // Noisy is asked for now, Heavy only after the scene is built, which covers both cases named
  // above.
  EXPECT_TRUE(engine.FindAll<Noisy>().empty());  // asked for before anything exists
  auto add = [&](SceneObject* o, int kind) {
    // The branches of a conditional need a common type, hence the casts to Component.
    Component* c = kind == 0   ? static_cast<Component*>(o->AddComponent<Wolf>())
                   : kind == 1 ? static_cast<Component*>(o->AddComponent<Bear>())
                               : static_cast<Component*>(o->AddComponent<Stone>());
    made.emplace_back(c);
  };
  for (int i = 0; i < 3000; ++i) {
    // Hangs every seventh object under the one halfway along the list so far. For i = 10 that is
    // objects[5], which is dormant because 5 % 97 == 5, so some children land in dormant trees.
    // The first case is i = 3, so the list is never empty, and nothing has been destroyed yet.
    SceneObject* parent = i % 7 == 3 ? objects[objects.size() / 2].Get() : nullptr;
    SceneObject* o = engine.CreateObject("o" + std::to_string(i), parent,
                                         SceneObject::TransformKind::Spatial, i % 97 == 5);
    // The transform is recorded as well, and before the others, because the query for Transform is
    // compared with the same walk.
    made.emplace_back(&o->transform());
    objects.emplace_back(o);
    add(o, i % 3);
    // Every fifth object gets a second component. Object 0 ends up with two Wolves, object 5 with
    // a Stone and a Bear.
    if (i % 5 == 0) add(o, (i / 5) % 3);
  }
  // The strides 11, 13 and 17 share no factor, so the destroyed, deactivated and extended objects
  // overlap in varied ways.
  for (size_t i = 0; i < objects.size(); i += 11) Destroy(objects[i]);
  for (size_t i = 4; i < objects.size(); i += 13) {
    // Null for the objects destroyed above and for children that died with their parent.
    if (SceneObject* o = objects[i].Get()) o->SetActive(false);
  }
  run.Step(0.01f);  // the destroyed go
  // Adds Bears to objects that have long existed, so the order of components no longer follows the
  // order of objects.
  for (size_t i = 2; i < objects.size(); i += 17) {
    if (SceneObject* o = objects[i].Get()) add(o, 1);
  }
  for (bool inactive : {false, true}) {
    EXPECT_EQ(engine.FindAll<Noisy>(inactive), WalkEveryComponent<Noisy>(made, inactive));
    EXPECT_EQ(engine.FindAll<Heavy>(inactive), WalkEveryComponent<Heavy>(made, inactive));
    EXPECT_EQ(engine.FindAll<Bear>(inactive), WalkEveryComponent<Bear>(made, inactive));
    EXPECT_EQ(engine.FindAll<Transform>(inactive), WalkEveryComponent<Transform>(made, inactive));
    EXPECT_EQ(engine.FindFirst<Stone>(inactive), WalkEveryComponent<Stone>(made, inactive).front());
  }
  // Keeps the comparisons above from passing on lists that are nearly empty.
  EXPECT_GT(engine.FindAll<Noisy>().size(), 1500u);
}

TEST_F(EngineTest, KeptObjectsLiveInTheirOwnSceneAndSurviveUnload) {
  Recorder* kept = Make("kept");
  Recorder* child = Make("kept child", &kept->sceneObject());
  Make("plain");
  // Called on the child, it applies to the whole tree, so kept survives too.
  DontDestroyOnLoad(&child->sceneObject());  // keeps its root
  Scene& first = engine.ActiveScene();
  Scene& second = engine.CreateScene("Second");
  // Done before the unload, so the scene that goes is not the active one.
  engine.SetActiveScene(second);
  engine.UnloadScene(first);
  EXPECT_TRUE(kept->sceneObject().IsKeptAcrossLoads());
  EXPECT_TRUE(child->sceneObject().IsKeptAcrossLoads());
  EXPECT_EQ(&engine.ActiveScene(), &second);
  EXPECT_EQ(engine.FindAll<Recorder>().size(), 2u);
  // No step has run in this test, so UnloadScene tears its objects down within the call.
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "plain.OnDestroy"), g_log.end());
}

TEST_F(EngineTest, SiblingIndexOrdersRootsAndChildren) {
  SceneObject* a = engine.CreateObject("a");
  SceneObject* b = engine.CreateObject("b");
  SceneObject* c = engine.CreateObject("c");
  // Roots have a sibling order of their own; index 1 puts c between a and b.
  c->transform().SetSiblingIndex(1);
  EXPECT_EQ(engine.ActiveScene().RootObjects(), (std::vector<SceneObject*>{a, c, b}));
  b->transform().SetParent(&a->transform());
  c->transform().SetParent(&a->transform());
  // b was moved under a first and had index 0; putting c in front pushes it to 1.
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(a->transform().GetChild(0), &c->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
}

TEST_F(EngineTest, ReparentingIntoItsOwnSubtreeIsRefused) {
  LogCapture log;
  SceneObject* a = engine.CreateObject("a");
  SceneObject* b = engine.CreateObject("b", a);
  // b is below a, so accepting this would close a loop that no root leads to.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "child of itself"));
}

TEST_F(EngineTest, PhysicsStepsFollowTheScaledClockWithACap) {
  struct Count : Component {
    int steps = 0;
    void FixedUpdate() override {
      ++steps;
      EXPECT_TRUE(Time::InFixedStep());
      // Inside a physics step DeltaTime is the fixed step length, whatever the frame time or time
      // scale.
      EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    }
  };
  auto* c = engine.CreateObject("c")->AddComponent<Count>();
  run.Step(0.05f);  // t = 0.05: steps at 0.02 and 0.04
  EXPECT_EQ(c->steps, 2);
  // At half speed the 0.04 s frame below adds only 0.02 s to the clock.
  Time::SetTimeScale(0.5f);
  run.Step(0.04f);  // t = 0.07: one step (0.06)
  EXPECT_EQ(c->steps, 3);
  Time::SetTimeScale(1.0f);
  // Lifts the cap on frame time, so that the 10 s frame counts in full. It would ask for about 500
  // steps, and only the cap on steps holds it back.
  run.SetMaxFrameTime(100.0f);
  run.Step(10.0f);  // far more than the catch-up cap
  EXPECT_EQ(c->steps, 3 + engine.MaxFixedStepsPerFrame());
  run.Step(0.02f);  // the dropped lag does not come back
  EXPECT_EQ(c->steps, 4 + engine.MaxFixedStepsPerFrame());
}

TEST_F(EngineTest, FrameTimeIsCappedAndScaled) {
  run.Step(1.0f);
  // The frame time cap applies to scaled time only; the unscaled delta keeps the full second.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f);
  Time::SetTimeScale(2.0f);
  run.Step(0.1f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
  // Game time sums the capped and scaled deltas, 1/3 + 0.2. Unscaled time ignores both and gives 1
  // + 0.1.
  EXPECT_NEAR(Time::TimeSinceStart(), 1.0 / 3.0 + 0.2, 1e-6);
  EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 1.1, 1e-6);
  EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(EngineTest, ApplicationEventsReachActiveEnabledBehaviours) {
  struct App : Component {
    std::vector<std::string> got;
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
  };
  auto* on = engine.CreateObject("on")->AddComponent<App>();
  auto* off = engine.CreateObject("off")->AddComponent<App>();
  run.Step(0.01f);
  off->SetEnabled(false);
  // Application events are delivered inside the call, without waiting for a step.
  engine.SendApplicationFocus(false);
  engine.SendApplicationPause(true);
  engine.Quit();
  // Asking again sends nothing more: "quit" is logged once.
  engine.Quit();
  EXPECT_EQ(on->got, (std::vector<std::string>{"blur", "pause", "quit"}));
  EXPECT_TRUE(off->got.empty());
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(EngineTest, SceneChangesRunAfterDestruction) {
  Recorder* a = Make("a");
  std::vector<std::string> seen;
  Destroy(&a->sceneObject());
  // Notes the last callback logged when the change runs. Were it to run before teardown, that
  // would still be a.OnEnable.
  engine.RequestSceneChange([&] { seen.push_back(g_log.empty() ? "before" : g_log.back()); });
  run.Step(0.01f);
  EXPECT_EQ(seen, (std::vector<std::string>{"a.OnDestroy"}));
}

TEST(EngineLifetime, ShutdownTearsEverythingDownAndHandlesGoNull) {
  g_log.clear();
  Ref<SceneObject> ref;
  // Taken before the engine exists, so an equal count afterwards shows that shutdown released
  // every handle it made.
  const int before = HandleTable::LiveCount();
  {
    Engine e;
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Recorder>();
    // Being kept across loads does not save an object from the end of the engine itself.
    DontDestroyOnLoad(o);
    ref = o;
  }
  EXPECT_FALSE(ref);
  EXPECT_EQ(HandleTable::LiveCount(), before);
  EXPECT_EQ(g_log.back(), "o.OnDestroy");
}

// An interface unrelated to EngineModule, so a module can be looked up by what it can do as well
// as by its class.
struct Speaks {
  virtual ~Speaks() = default;
  virtual int Word() const = 0;
};
struct Quiet : EngineModule {};
struct Loud : EngineModule, Speaks {
  int Word() const override { return 7; }
};

TEST(Engine, FindModuleFindsTheFirstModuleOfAnInterface) {
  Engine e;
  EXPECT_EQ(e.FindModule<Speaks>(), nullptr);
  // Added first but without the interface, so the search has to pass over it.
  e.AddModule<Quiet>();
  Loud& loud = e.AddModule<Loud>();
  // An ASSERT, because the next line dereferences the result.
  ASSERT_EQ(e.FindModule<Speaks>(), &loud);
  EXPECT_EQ(e.FindModule<Speaks>()->Word(), 7);
  EXPECT_NE(e.FindModule<Quiet>(), nullptr);
}


// The runtime's scene hand-over pieces the data layer builds on.

class Looker : public engine::Component {
 public:
  size_t seen = 0;
  // Counts the Lookers that queries can see during its own Awake, which shows whether the trees
  // became visible together or one by one.
  void Awake() override { seen = engine::FindAll<Looker>().size(); }
};

TEST(EngineScenes, DormantTreesAwakenTogetherAndMoveBetweenScenes) {
  engine::Engine e;
  // Built outside the engine and owned by staging until AdoptScene takes it over. The Scene object
  // itself stays where it is, so next remains valid throughout.
  auto staging = std::make_unique<engine::Scene>("Next");
  engine::Scene* next = staging.get();
  std::vector<engine::SceneObject*> roots;
  for (const char* name : {"A", "B"}) {
    engine::SceneObject* o =
        e.CreateObject(name, nullptr, engine::SceneObject::TransformKind::Spatial, true);
    o->AddComponent<Looker>();
    // New roots go to the active scene, so each has to be moved over while it is still dormant.
    e.MoveToScene(*o, *next);
    roots.push_back(o);
  }
  // Dormant through its parent, without passing the flag, and in the parent's scene.
  engine::SceneObject* child = e.CreateObject("Child", roots[0]);
  EXPECT_TRUE(child->IsDormant());
  EXPECT_EQ(e.ActiveScene().RootCount(), 0);
  EXPECT_EQ(next->RootCount(), 2);
  EXPECT_TRUE(engine::FindAll<Looker>().empty());

  engine::LogCapture log;
  engine::Log::SetEnabled(false);
  e.MoveToScene(*child, e.ActiveScene());  // only roots move
  engine::Log::SetEnabled(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Only a root object can move"));
  EXPECT_EQ(child->Parent(), roots[0]);

  engine::Scene& adopted = e.AdoptScene(std::move(staging));
  EXPECT_EQ(&adopted, next);
  EXPECT_EQ(e.FindScene("Next"), next);
  // Both roots go in one call. Woken one at a time, A would run Awake while B was still hidden and
  // would see 1 instead of 2.
  e.Awaken(roots);
  for (engine::SceneObject* o : roots) EXPECT_EQ(o->GetComponent<Looker>()->seen, 2u);
  EXPECT_FALSE(child->IsDormant());
  EXPECT_EQ(child->GetScene(), next);
}


}  // namespace
}  // namespace engine
