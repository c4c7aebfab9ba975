// Loading scenes from data: synchronous and held asynchronous loads, kept
// objects, and broken or unknown scenes that must leave the running one be.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/data/TestData.h"

namespace {

using engine::Ref;

// Trace of Probe wakes and destructions, in order. It is global and outlives a test, so the
// fixture's constructor clears it.
std::vector<std::string> g_events;

// An asset shared by the probes that name it. Tally.json sets no fields, so step stays 1 and
// awakes simply counts the wakes of those probes.
class Tally : public engine::Asset {
 public:
  int step = 1;
  int awakes = 0;  // runtime state, kept across scenes
  void Fields(engine::FieldVisitor& v) { v.NonZero("step", step); }
};

// Records its own lifecycle. Its three visited fields cover a plain value, a reference to an asset
// and a reference to another component by id; the remaining members are written only at run time.
class Probe : public engine::Component {
 public:
  std::string label;
  Ref<Tally> tally;
  Ref<Probe> buddy;
  size_t probesSeenInAwake = 0;
  int updates = 0;
  void Fields(engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("tally", tally);
    v.Field("buddy", buddy);
  }
  void Awake() override {
    // The label appears in the trace, so the fields of a loaded probe have to be set before it
    // wakes.
    g_events.push_back("Awake " + label);
    // Counts the probes that can be found at this moment, which shows whether the whole scene is
    // in place before its first object wakes.
    probesSeenInAwake = engine::FindAll<Probe>().size();
    // A probe made in code has no tally, as the keeper below, and is not counted.
    if (tally) tally->awakes += tally->step;
  }
  void Update() override { ++updates; }
  void OnDestroy() override { g_events.push_back("OnDestroy " + label); }
};

// A floor authored in a scene file, feeding the navigation mesh or not.
class NavFloor : public engine::BoxCollider {
 public:
  engine::Vec3 size{1.0f};
  // Rock leaves this at -1 and Ground sets 0. A scene whose only floor has -1, such as Plain, gets
  // no mesh.
  int area = -1;
  void Fields(engine::FieldVisitor& v) {
    v.Field("size", size);
    v.Field("area", area);
  }
  // The visitor fills only the two members above; this hands them to the collider once they have
  // been read.
  void OnFieldsSet(engine::FieldContext&) {
    SetSize(size);
    SetNavigationArea(area);
  }
};

// Whether the navigation mesh was there when the scene's objects woke.
class MeshProbe : public engine::Component {
 public:
  bool meshAtAwake = false;
  void Fields(engine::FieldVisitor&) {}
  void Awake() override {
    // Ground is 20 by 1 by 20, so its top lies at y 0.5, and the point at x 2, z 2 stands clear of
    // Rock, which reaches only to 1.
    meshAtAwake =
        engine::NavMesh::SamplePosition(engine::Vec3(2, 0.5f, 2), 1, engine::NavMesh::kAllAreas)
            .has_value();
  }
};

// Fells a tree as the scene wakes, before the tree itself wakes.
class Feller : public engine::Component {
 public:
  Ref<engine::NavMeshObstacle> tree;
  void Fields(engine::FieldVisitor& v) { v.Field("tree", tree); }
  // Works because Feller is the first object in Forest.json and objects wake in file order.
  void Awake() override {
    if (tree) tree->sceneObject().SetActive(false);
  }
};

// Keeps the scene's own order, so comparing the result checks the order of the roots as well as
// their names.
std::vector<std::string> RootNames(const engine::Scene& scene) {
  std::vector<std::string> out;
  for (engine::SceneObject* o : scene.RootObjects()) out.push_back(o->Name());
  return out;
}

// Writes a small data folder, registers the component and asset types under the names its JSON
// uses, and installs both into the base fixture's engine. The tests ask the loader for scenes and
// step frames, since a load is applied during a step and not inside the call.
class SceneLoaderTest : public testdata::DataTest {
 protected:
  SceneLoaderTest() {
    g_events.clear();
    types.Register<Probe>("Probe");
    types.Register<Tally>("Tally");
    types.Register<NavFloor>("NavFloor");
    types.Register<MeshProbe>("MeshProbe");
    types.Register<Feller>("Feller");
    types.Register<engine::NavMeshObstacle>("NavMeshObstacle");
    // Some entries are there to fail or to differ: Missing is listed without a file, Broken gives
    // a number for a text field, and Sapling is inactive. B names A's probe through the id "a".
    // The object "Crate 1" overrides the template's name but not the probe's label, so it is
    // listed as "Crate 1" and traced as "Crate".
    folder
        .Write("scenes.json",
               R"({"scenes": ["First", "Second", "Broken", "Missing", "Walkable", "Plain", "Forest"]})")
        .Write("scenes/Walkable.json", R"({"objects": [
          {"name": "Ground", "components": [{"type": "NavFloor", "fields": {"size": [20, 1, 20], "area": 0}}]},
          {"name": "Rock", "components": [{"type": "NavFloor", "fields": {"size": [2, 2, 2]}}]},
          {"name": "Fox", "components": [{"type": "MeshProbe"}]}
        ]})")
        .Write("scenes/Forest.json", R"({"objects": [
          {"name": "Feller", "components": [{"type": "Feller", "fields": {"tree": "stump"}}]},
          {"name": "Ground", "components": [{"type": "NavFloor", "fields": {"size": [20, 1, 20], "area": 0}}]},
          {"name": "Pine", "position": [4, 0.5, 0], "components": [
            {"type": "NavMeshObstacle", "fields": {"center": [0, 1, 0], "radius": 1, "height": 2}}]},
          {"name": "Stump", "position": [-4, 0.5, 0], "components": [
            {"type": "NavMeshObstacle", "id": "stump", "fields": {"center": [0, 1, 0], "radius": 1, "height": 2}}]},
          {"name": "Sapling", "active": false, "position": [0, 0.5, 4], "components": [
            {"type": "NavMeshObstacle", "fields": {"center": [0, 1, 0], "radius": 1, "height": 2}}]}
        ]})")
        .Write("scenes/Plain.json", R"({"objects": [
          {"name": "Rock", "components": [{"type": "NavFloor", "fields": {"size": [2, 2, 2]}}]}
        ]})")
        .Write("assets/Tally.json", R"({"type": "Tally"})")
        .Write(
            "templates/Crate.json",
            R"({"name": "Crate", "components": [{"type": "Probe", "fields": {"label": "Crate", "tally": "Tally"}}]})")
        .Write("scenes/First.json", R"({"objects": [
          {"name": "A", "components": [{"type": "Probe", "id": "a", "fields": {"label": "A", "tally": "Tally"}}]},
          {"name": "B", "components": [{"type": "Probe", "fields": {"label": "B", "buddy": "a", "tally": "Tally"}}]},
          {"template": "Crate", "name": "Crate 1"}
        ]})")
        .Write("scenes/Second.json", R"({"objects": [
          {"name": "C", "components": [{"type": "Probe", "fields": {"label": "C", "tally": "Tally"}}]},
          {"name": "D", "children": [{"name": "E"}]}
        ]})")
        .Write("scenes/Broken.json", R"({"objects": [
          {"name": "X", "components": [{"type": "Probe", "fields": {"label": 5}}]}
        ]})");
    Install();
    // Fetched only after Install, which puts the data and its loader in place.
    loader = &engine::SceneLoader::Current();
  }

  // Leaves First active and the trace empty, so a test sees only the events it causes. A failed
  // assertion here returns from this helper alone, and the calling test goes on.
  void LoadFirst() {
    ASSERT_TRUE(loader->LoadScene("First"));
    run.Step(0.02f);
    ASSERT_EQ(loader->ActiveSceneName(), "First");
    g_events.clear();
  }

  // From the scene "First", a held load of `name` whose mesh is built a tile a frame on one
  // thread.
  std::shared_ptr<engine::SceneLoadOperation> HeldLoadFromFirst(engine::NavigationWorld& nav,
                                                                const char* name) {
    // One worker and one tile a frame stretch the build over several frames, which the callers
    // need in order to watch it.
    nav.SetBuildWorkers(1);
    LoadFirst();
    loader->SetNavigationTilesPerFrame(1);
    auto op = loader->LoadSceneAsync(name);
    // Set before any further step, so the load cannot activate on its own. A null operation is
    // passed back for the caller to assert on.
    if (op) op->SetAllowSceneActivation(false);
    return op;
  }

  engine::SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, ASceneWithTemplatesAndAssetsLoadsPlaysAndUnloads) {
  // Missing and Broken are no problems at this point: their faults come up only when they are
  // loaded.
  ASSERT_TRUE(data->Problems().empty()) << data->Problems().front();
  ASSERT_TRUE(loader->LoadScene("First"));
  EXPECT_EQ(loader->ActiveSceneName(), "Untitled");  // applied at the end of the frame
  EXPECT_TRUE(engine::FindAll<Probe>().empty());
  run.Step(0.02f);
  EXPECT_EQ(loader->ActiveSceneName(), "First");
  EXPECT_EQ(RootNames(e.ActiveScene()), (std::vector<std::string>{"A", "B", "Crate 1"}));
  EXPECT_EQ(g_events, (std::vector<std::string>{"Awake A", "Awake B", "Awake Crate"}));
  // A, B and the crate were all findable before the first of them woke.
  for (Probe* p : engine::FindAll<Probe>()) EXPECT_EQ(p->probesSeenInAwake, 3u) << p->label;
  Probe* b = e.FindObject("B")->GetComponent<Probe>();
  EXPECT_EQ(b->buddy.Get(), e.FindObject("A")->GetComponent<Probe>());
  Tally* tally = data->FindAsset<Tally>("Tally");
  // Three wakes with a step of 1 each, all on the one shared asset.
  EXPECT_EQ(tally->awakes, 3);

  engine::SceneObject* keeper = engine::SceneObject::Create("Keeper");
  // It gets no tally, so the count stays at 3 until the next scene wakes.
  keeper->AddComponent<Probe>()->label = "Keeper";
  engine::DontDestroyOnLoad(keeper);
  run.StepFrames(3, 0.02f);
  // Three frames give three updates, so the step that applied the load did not update the new
  // objects.
  EXPECT_EQ(b->updates, 3);

  g_events.clear();
  ASSERT_TRUE(loader->LoadScene("Second"));
  run.Step(0.02f);
  // The roots go in reverse order and all of them before C wakes; the keeper does not appear.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"OnDestroy Crate", "OnDestroy B", "OnDestroy A", "Awake C"}));
  EXPECT_EQ(loader->ActiveSceneName(), "Second");
  EXPECT_EQ(RootNames(e.ActiveScene()), (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(RootNames(e.KeptScene()), (std::vector<std::string>{"Keeper"}));
  EXPECT_EQ(e.LoadedScenes().size(), 2u);  // the new scene and the kept objects
  EXPECT_TRUE(keeper->IsAlive());
  // C and the keeper; D and E carry no probe.
  EXPECT_EQ(engine::FindAll<Probe>().size(), 2u);  // queries include kept objects
  EXPECT_EQ(tally->awakes, 4);                     // the asset and its state outlive scenes
}

TEST_F(SceneLoaderTest, UnknownMissingAndBrokenScenesLeaveTheRunningSceneIntact) {
  LoadFirst();
  // A global switch, so it has to be turned on again at the end. The capture below still receives
  // the messages while it is off.
  engine::Log::SetEnabled(false);
  engine::LogCapture log;
  // Taken with First already loaded, so an equal count at the end means that the failed loads left
  // no handle behind.
  const int before = engine::HandleTable::LiveCount();

  EXPECT_FALSE(loader->LoadScene("Nowhere"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "The scene 'Nowhere' is not in the scene list (scenes.json)"));
  // Listed, but its file cannot be read, which is found within the call; hence false at once.
  EXPECT_FALSE(loader->LoadScene("Missing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "scenes/Missing.json cannot be read"));
  EXPECT_EQ(loader->LoadSceneAsync("Nowhere"), nullptr);

  // The file can be read, so the call succeeds. The wrong field is met only when the objects are
  // built during the step.
  ASSERT_TRUE(loader->LoadScene("Broken"));
  run.Step(0.02f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "scenes/Broken.json: object 'X', component Probe, field 'label': "
                           "expected a text, got the number 5"));
  // The same fault through an operation, which ends as done and failed and carries the error
  // itself.
  auto op = loader->LoadSceneAsync("Broken");
  ASSERT_NE(op, nullptr);
  run.Step(0.02f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_EQ(op->Errors().size(), 1u);

  EXPECT_FALSE(loader->IsLoading());
  EXPECT_EQ(loader->ActiveSceneName(), "First");
  EXPECT_EQ(RootNames(e.ActiveScene()), (std::vector<std::string>{"A", "B", "Crate 1"}));
  EXPECT_TRUE(g_events.empty());  // nothing of the running scene was torn down
  EXPECT_EQ(engine::HandleTable::LiveCount(), before);
  engine::Log::SetEnabled(true);
}

TEST_F(SceneLoaderTest, HeldAsyncLoadRisesTo09OverFramesAndActivatesOnRelease) {
  LoadFirst();
  loader->SetUnitsPerFrame(1);
  auto op = loader->LoadSceneAsync("Second");
  ASSERT_NE(op, nullptr);
  op->SetAllowSceneActivation(false);
  EXPECT_EQ(op->Progress(), 0.0f);

  engine::Log::SetEnabled(false);
  // Refused because a load is pending, although First is a known and loadable scene.
  EXPECT_FALSE(loader->LoadScene("First"));  // one pending load at a time
  EXPECT_EQ(loader->LoadSceneAsync("First"), nullptr);
  engine::Log::SetEnabled(true);

  std::vector<float> progress;
  // Four units share the 0.9, so each frame adds 0.225. Six frames are two more than the work
  // needs, which shows that a held load stays at 0.9.
  for (int i = 0; i < 6; ++i) {
    run.Step(0.02f);
    progress.push_back(op->Progress());
  }
  // Second.json: three objects and one set of fields, one unit a frame.
  EXPECT_FLOAT_EQ(progress[0], 0.225f);
  EXPECT_FLOAT_EQ(progress[1], 0.45f);
  EXPECT_FLOAT_EQ(progress[2], 0.675f);
  for (size_t i = 3; i < progress.size(); ++i) EXPECT_FLOAT_EQ(progress[i], 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(loader->ActiveSceneName(), "First");
  EXPECT_EQ(e.LoadedScenes().size(), 2u);          // the next scene is not listed yet
  // The three probes are those of First.
  EXPECT_EQ(engine::FindAll<Probe>().size(), 3u);  // nor are its objects found
  EXPECT_EQ(e.FindObject("C"), nullptr);
  EXPECT_TRUE(g_events.empty());

  op->SetAllowSceneActivation(true);
  run.Step(0.02f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(loader->ActiveSceneName(), "Second");
  // Only the last event is checked, as the old scene's teardown comes before it in the trace.
  EXPECT_EQ(g_events.back(), "Awake C");
  EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, EveryLoadAnnouncesItsSceneBeforeTheOldOneGoesAndTheNewOneWakes) {
  LoadFirst();
  // The listener is registered under `this`, the key by which RemoveAll drops it at the end of the
  // test.
  loader->OnBeforeSceneChange.Listen(this, std::function<void(const std::string&)>(
                                               [](const std::string& name) {
                                                 g_events.push_back("Change to " + name);
                                               }));
  ASSERT_TRUE(loader->LoadScene("Second"));
  run.Step(0.02f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Change to Second", "OnDestroy Crate",
                                                "OnDestroy B", "OnDestroy A", "Awake C"}));
  g_events.clear();
  auto op = loader->LoadSceneAsync("First");
  ASSERT_NE(op, nullptr);
  op->SetAllowSceneActivation(false);
  // Several frames pass while the load is held, and neither the announcement nor any teardown may
  // slip out.
  run.StepFrames(10, 0.02f);
  EXPECT_TRUE(g_events.empty());  // held: nothing changes yet
  op->SetAllowSceneActivation(true);
  run.Step(0.02f);
  ASSERT_FALSE(g_events.empty());
  EXPECT_EQ(g_events.front(), "Change to First");
  // A load that fails changes nothing and announces nothing.
  g_events.clear();
  engine::Log::SetEnabled(false);
  // Accepted by the call and failing in the step, so this covers a load that was already under
  // way.
  ASSERT_TRUE(loader->LoadScene("Broken"));
  run.Step(0.02f);
  engine::Log::SetEnabled(true);
  EXPECT_TRUE(g_events.empty());
  loader->OnBeforeSceneChange.RemoveAll(this);
}

TEST_F(SceneLoaderTest, ALoadedSceneGetsItsNavigationMeshBeforeItsObjectsWake) {
  // Added by the test itself, since the fixture has no navigation module of its own.
  auto& nav = e.AddModule<engine::NavigationWorld>();
  engine::LogCapture log;
  ASSERT_TRUE(loader->LoadScene("Plain"));  // nothing walkable: no build, no warning
  run.Step(0.02f);
  EXPECT_FALSE(nav.HasNavMesh());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

  ASSERT_TRUE(loader->LoadScene("Walkable"));
  run.Step(0.02f);
  ASSERT_EQ(loader->ActiveSceneName(), "Walkable");
  EXPECT_TRUE(nav.HasNavMesh());
  // The probe stored this inside Awake, so a mesh built after the wakes would leave it false.
  EXPECT_TRUE(e.FindObject("Fox")->GetComponent<MeshProbe>()->meshAtAwake);
  // Ground ends at x 10 and the search from 15 reaches back only to 14.
  EXPECT_FALSE(engine::NavMesh::SamplePosition(engine::Vec3(15, 0.5f, 0), 1,
                                               engine::NavMesh::kAllAreas));
}

TEST_F(SceneLoaderTest, AnAsyncLoadBuildsTheNavigationMeshOverFramesWithinItsProgress) {
  auto& nav = e.AddModule<engine::NavigationWorld>();
  auto op = HeldLoadFromFirst(nav, "Walkable");
  ASSERT_NE(op, nullptr);
  std::vector<float> progress;
  int framesBuildingTheMesh = 0;
  // The bound of 200 makes a stuck load fail at the assertion below instead of looping for ever.
  for (int i = 0; i < 200 && op->Progress() < 0.9f; ++i) {
    run.Step(0.02f);
    progress.push_back(op->Progress());
    if (nav.IsBuilding()) ++framesBuildingTheMesh;
  }
  ASSERT_FLOAT_EQ(progress.back(), 0.9f);
  // Never backwards; the objects take the first part, the mesh's tiles the
  // rest, a tile a frame.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // The part of the progress given to building objects when a mesh follows; values above it come
  // from tiles.
  const float objects = 0.9f * engine::SceneLoader::kObjectsShareWithNavigation;
  const auto meshSteps = std::count_if(progress.begin(), progress.end(), [&](float p) {
    // The small margin keeps rounding at the end of the objects' share from counting as a mesh
    // step, and the upper limit leaves out the finished value.
    return p > objects + 1e-4f && p < 0.9f;
  });
  // A lower bound and not an exact count, so the test does not depend on how many tiles cover the
  // floor.
  EXPECT_GE(meshSteps, 2);
  EXPECT_GE(framesBuildingTheMesh, 2);
  // Built while held, before the scene is there; nothing built twice.
  EXPECT_TRUE(nav.HasNavMesh());
  EXPECT_EQ(loader->ActiveSceneName(), "First");
  // The version must be the same after activation, which shows that the mesh built during the hold
  // is used as it is.
  const uint64_t version = nav.MeshVersion();
  run.StepFrames(3, 0.02f);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);

  op->SetAllowSceneActivation(true);
  run.Step(0.02f);
  ASSERT_EQ(loader->ActiveSceneName(), "Walkable");
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(nav.MeshVersion(), version);
  EXPECT_TRUE(e.FindObject("Fox")->GetComponent<MeshProbe>()->meshAtAwake);
}

// The obstacles of a scene being loaded are carved into its mesh while it is built, so the
// scene's first frame carves nothing again; an obstacle that does not wake with the scene
// leaves no hole, and one that moves later is carved at its new place.
TEST_F(SceneLoaderTest, AnAsyncLoadCarvesTheScenesObstaclesAheadAndKeepsOnlyThoseThatWake) {
  auto& nav = e.AddModule<engine::NavigationWorld>();
  auto op = HeldLoadFromFirst(nav, "Forest");
  ASSERT_NE(op, nullptr);
  for (int i = 0; i < 400 && op->Progress() < 0.9f; ++i) run.Step(0.02f);
  ASSERT_FLOAT_EQ(op->Progress(), 0.9f);
  ASSERT_TRUE(nav.HasNavMesh());
  EXPECT_EQ(nav.ObstacleCount(), 0);  // carved, though none is awake yet
  // A place counts as carved when no walkable point lies within 0.9 of it. That is less than the
  // obstacles' radius of 1, so from an obstacle's centre the search stays inside its hole.
  auto carved = [&](float x, float z) {
    return !nav.SamplePosition(engine::Vec3(x, 0.5f, z), 0.9f, engine::NavMesh::kAllAreas);
  };
  EXPECT_TRUE(carved(4, 0));
  EXPECT_TRUE(carved(-4, 0));
  // Sapling stands at this spot.
  EXPECT_FALSE(carved(0, 4));  // inactive: nothing to carve
  const uint64_t built = nav.MeshVersion();

  op->SetAllowSceneActivation(true);
  run.Step(0.02f);
  ASSERT_EQ(loader->ActiveSceneName(), "Forest");
  run.StepFrames(2, 0.02f);
  // Only Pine: Feller switched Stump off and Sapling was never active.
  EXPECT_EQ(nav.ObstacleCount(), 1);
  EXPECT_TRUE(carved(4, 0));
  EXPECT_FALSE(carved(-4, 0));  // felled before it woke: its hole is gone
  // One change only, the felled tree's: the pine that woke kept its carve.
  EXPECT_EQ(nav.MeshVersion(), built + 1);

  // Moving it 5 along z has to close the old hole and open a new one within a single frame.
  e.FindObject("Pine")->transform().SetPosition(engine::Vec3(4, 0.5f, -5));
  run.Step(0.02f);
  EXPECT_FALSE(carved(4, 0));
  EXPECT_TRUE(carved(4, -5));
}

TEST_F(SceneLoaderTest, ShutdownWhileALoadBuildsItsMeshLeavesNothing) {
  // The fixture's engine is alive and counted here, so only what the second engine leaves behind
  // could change the number.
  const int before = engine::HandleTable::LiveCount();
  {
    engine::Engine other;
    engine::InstallData(other, types, folder.Root());
    auto& nav = other.AddModule<engine::NavigationWorld>();
    nav.SetBuildWorkers(1);
    // Current() is asked again because the fixture's loader pointer belongs to the first engine;
    // after InstallData it gives the second one's.
    engine::SceneLoader::Current().SetNavigationTilesPerFrame(1);
    auto op = engine::SceneLoader::Current().LoadSceneAsync("Walkable");
    op->SetAllowSceneActivation(false);
    engine::ManualRunner otherRun(other);
    // Steps only until the build has begun, so that the engine is destroyed in the middle of it.
    for (int i = 0; i < 50 && !nav.IsBuilding(); ++i) otherRun.Step(0.02f);
    ASSERT_TRUE(nav.IsBuilding());
    EXPECT_FALSE(nav.HasNavMesh());  // the old (no) mesh answers until the new one is complete
  }
  EXPECT_EQ(engine::HandleTable::LiveCount(), before);
}

TEST_F(SceneLoaderTest, ShutdownWithALoadPendingLeavesNothing) {
  const int before = engine::HandleTable::LiveCount();
  {
    engine::Engine other;
    engine::InstallData(other, types, folder.Root());
    // No navigation module here: this covers a held load that has only objects, a template and an
    // asset to give back.
    auto op = engine::SceneLoader::Current().LoadSceneAsync("First");
    op->SetAllowSceneActivation(false);
    engine::ManualRunner(other).StepFrames(2, 0.02f);
    EXPECT_FALSE(op->IsDone());
  }
  EXPECT_EQ(engine::HandleTable::LiveCount(), before);
}

}  // namespace
