/*
 * Turns a listed scene name into the running scene. Begin reads the file and queues its entries in
 * a builder that fills a separate staging scene; from there a synchronous load does everything in
 * one scene-change request, while an asynchronous one is advanced by OnEndOfFrame through objects,
 * navigation mesh and activation. Both paths finish in Activate, or in Fail when the builder
 * reports broken data. The pending operation carries the state between frames, and while it is set
 * no other load can start.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/navigation/INavigation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// Whether any collider of the scene feeds the navigation mesh.
bool HasNavigationColliders(Scene& scene) {
  // Inactive objects must be included: the staging scene is dormant, and a dormant object reports
  // itself inactive, so the default search would find no collider there. A negative area means the
  // collider does not feed the mesh.
  for (SceneObject* root : scene.RootObjects()) {
    for (Collider* c : root->GetComponentsInChildren<Collider>(true)) {
      if (c->NavigationArea() >= 0) return true;
    }
  }
  return false;
}

}  // namespace

namespace {
// Atomic, so loaders constructed on different threads still draw different serials.
std::atomic<uint64_t> g_nextLoaderSerial{1};
}  // namespace

SceneLoader::SceneLoader(const DataLibrary& data) : data_(data), serial_(g_nextLoaderSerial++) {}

SceneLoader::~SceneLoader() = default;

SceneLoader* SceneLoader::Find() {
  return FindModule<SceneLoader>();
}

SceneLoader& SceneLoader::Current() {
  return RequireModule<SceneLoader>("scene loader");
}

std::string SceneLoader::ActiveSceneName() const {
  return Engine::Current().ActiveScene().Name();
}

const std::vector<std::string>& SceneLoader::SceneNames() const {
  return data_.SceneNames();
}

bool SceneLoader::ReadSceneFile(const DataLibrary& data, std::string_view name, nlohmann::json& out,
                                std::string& error) {
  const std::string file = data.SceneFile(name);
  if (!ReadJsonFile(data.ScenePath(name), out, error)) {
    error = file + " " + error;
    return false;
  }
  // The order of the tests matters: operator[] on a mutable json object would insert a missing
  // key, so contains comes first. The size test refuses extra keys: {"objects": []} passes, while
  // {"objects": [], "x": 1} has size 2 and fails.
  if (!out.is_object() || out.size() != 1 || !out.contains("objects") ||
      !out["objects"].is_array()) {
    error = file + ": a scene file is {\"objects\": [object entries]}";
    return false;
  }
  return true;
}

// Shared start of both kinds of load. pending_ is set last, so an early null return leaves the
// loader free for the next request. Asking again for the scene that is already loading is refused
// like any other name.
std::shared_ptr<SceneLoadOperation> SceneLoader::Begin(std::string_view name) {
  if (pending_) {
    Log::Error("Cannot load the scene '" + std::string(name) + "' while '" + pending_->SceneName() +
               "' is loading");
    return nullptr;
  }
  if (!data_.IsSceneRegistered(name)) {
    Log::Error("The scene '" + std::string(name) + "' is not in the scene list (scenes.json)");
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>(std::string(name));
  std::string error;
  if (!ReadSceneFile(data_, name, op->json_, error)) {
    Log::Error(error);
    return nullptr;
  }
  op->staging_ = std::make_unique<Scene>(std::string(name));
  op->builder_ = std::make_unique<ObjectBuilder>(data_, data_.SceneFile(name));
  for (const nlohmann::json& entry : op->json_["objects"]) {
    op->builder_->Add(entry, nullptr, op->staging_.get());
  }
  pending_ = op;
  return op;
}

bool SceneLoader::LoadScene(std::string_view name) {
  std::shared_ptr<SceneLoadOperation> op = Begin(name);
  if (!op) return false;
  op->sync_ = true;
  // Together with sync_, this keeps OnEndOfFrame from stepping a load that the request below
  // builds in one go.
  op->activationQueued_ = true;
  Engine::Current().RequestSceneChange([this, op] {
    op->builder_->Run();
    if (op->builder_->Failed()) return Fail(op);
    Activate(op);
  });
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(std::string_view name) {
  return Begin(name);
}

void SceneLoader::OnEndOfFrame() {
  // This copy keeps the operation alive through the call: Fail takes it by reference and resets
  // pending_, which may be the last other owner.
  std::shared_ptr<SceneLoadOperation> op = pending_;
  if (!op || op->sync_ || op->activationQueued_) return;
  ObjectBuilder& b = *op->builder_;
  if (!op->objectsBuilt_) {
    if (!b.Done()) b.Step(unitsPerFrame_);  // (a scene without objects is built at once)
    if (b.Done()) {
      op->objectsBuilt_ = true;
      if (!b.Failed()) BeginNavigation(*op);
    }
    UpdateProgress(*op);
    // The frame that finished the objects started the mesh: its tiles
    // come from the next frame on.
    if (!b.Done() || op->navigationBuilding_) return;
  }
  // A failure is acted on only here, after the builder reports Done; until then the frames above
  // keep stepping.
  if (b.Failed()) return Fail(op);
  if (op->navigationBuilding_) {
    INavigation* nav = NavMesh::Navigation();
    if (nav == nullptr) {
      op->navigationBuilding_ = false;  // the module went: the activation builds
    } else if (nav->ContinueBuild(navigationTilesPerFrame_)) {
      op->navigationBuilding_ = false;
      op->navigationReady_ = true;
    } else if (!nav->IsBuilding()) {
      op->navigationBuilding_ = false;  // failed (logged): the scene loads without a mesh
      op->navigationReady_ = true;
    }
    UpdateProgress(*op);
    if (op->navigationBuilding_) return;
  }
  // A held load comes back to this line each frame, since its finished stages are skipped. Once
  // the request is queued, withdrawing the permission no longer stops it.
  if (!op->allowActivation_) return;
  op->activationQueued_ = true;
  Engine::Current().RequestSceneChange([this, op] { Activate(op); });
}

void SceneLoader::BeginNavigation(SceneLoadOperation& op) {
  INavigation* nav = NavMesh::Navigation();
  if (nav == nullptr || !HasNavigationColliders(*op.staging_)) return;
  op.navigationReady_ = true;  // whatever comes of it, the activation builds no second mesh
  // A refused build still leaves navigationReady_ set, so the scene loads without a mesh. If the
  // build is no longer running after BeginBuild, the flag below stays false and the load can
  // activate in this same frame.
  if (!nav->BeginBuild(*op.staging_)) return;
  op.navigationBuilding_ = nav->IsBuilding();
}

// Cancels a running build. Fail and OnShutdown call it before they release the staging scene that
// the build was started on.
void SceneLoader::DropNavigation(SceneLoadOperation& op) {
  if (!op.navigationBuilding_) return;
  if (INavigation* nav = NavMesh::Navigation()) nav->CancelBuild();
  op.navigationBuilding_ = false;
}

// Maps both stages to 0..0.9. With navigation, 50 of 100 units give 0.4 * 0.5 = 0.2, reported as
// 0.18; with the objects built and the mesh half done, 0.4 + 0.6 * 0.5 = 0.7 is reported as 0.63.
// Without navigation, 50 of 100 units give 0.45. A total of zero units counts as a finished object
// stage, which avoids dividing by zero.
void SceneLoader::UpdateProgress(SceneLoadOperation& op) {
  const ObjectBuilder& b = *op.builder_;
  const float objectsShare = NavMesh::Navigation() != nullptr ? kObjectsShareWithNavigation : 1.0f;
  const int total = b.TotalUnits();
  float done = total > 0 ? objectsShare * static_cast<float>(b.DoneUnits()) / total : objectsShare;
  if (b.Done()) done = objectsShare;
  if (op.navigationBuilding_) {
    const INavigation* nav = NavMesh::Navigation();
    done += (1.0f - objectsShare) * (nav ? nav->BuildProgress() : 0.0f);
  } else if (b.Done() && !b.Failed()) {
    done = 1.0f;
  }
  // Never backwards, and 0.9 is the most a load reports before it activates.
  op.progress_ = std::max(op.progress_, std::min(0.9f, 0.9f * done));
}

void SceneLoader::Activate(const std::shared_ptr<SceneLoadOperation>& op) {
  Engine& engine = Engine::Current();
  // pending_ is still set here and during the unloading below, so a load requested from these
  // callbacks is refused.
  OnBeforeSceneChange.Invoke(op->SceneName());
  // The old scenes go first, with their callbacks (the last leaves an empty
  // stand-in active, dropped once the new scene is in).
  std::vector<Scene*> old;
  // The scenes are gathered first, so that none is unloaded while the engine's list is being
  // walked.
  for (Scene* s : engine.LoadedScenes()) {
    if (!s->IsKeptScene()) old.push_back(s);
  }
  for (Scene* s : old) engine.UnloadScene(*s);
  Scene& scene = engine.AdoptScene(std::move(op->staging_));
  engine.SetActiveScene(scene);
  std::vector<Scene*> rest;
  for (Scene* s : engine.LoadedScenes()) {
    if (s != &scene && !s->IsKeptScene()) rest.push_back(s);
  }
  for (Scene* s : rest) engine.UnloadScene(*s);

  // The navigation mesh comes from the new scene's static colliders, before
  // any agent of it is enabled (an asynchronous load has built it already).
  if (!op->navigationReady_ && NavMesh::Navigation() != nullptr && HasNavigationColliders(scene)) {
    NavMesh::BuildForScene(scene);
  }
  ++activations_;

  // The load is closed before anything wakes: code run by Awaken sees IsLoading false, the
  // operation done and the new activation count, and may itself start the next load.
  pending_.reset();
  op->builder_.reset();
  op->json_ = nullptr;
  op->progress_ = 1.0f;
  op->done_ = true;
  engine.Awaken(scene.RootObjects());
  if (INavigation* nav = NavMesh::Navigation()) nav->SceneWoken();
}

// Teardown order matters: the errors are copied before the builder that holds them goes, and the
// built objects are destroyed before their staging scene. The loaded scenes are not touched. For a
// synchronous load the navigation step does nothing, as no build over frames was started.
void SceneLoader::Fail(const std::shared_ptr<SceneLoadOperation>& op) {
  DropNavigation(*op);
  Log::Error("The scene '" + op->SceneName() + "' could not be loaded:");
  for (const std::string& e : op->builder_->Errors()) Log::Error(e);
  op->errors_ = op->builder_->Errors();
  op->builder_->DestroyAll();
  op->builder_.reset();
  op->staging_.reset();
  op->json_ = nullptr;
  op->failed_ = true;
  op->done_ = true;
  pending_.reset();
}

// Takes a pending load apart in the same order as Fail, but logs and records no error.
void SceneLoader::OnShutdown() {
  if (!pending_) return;
  DropNavigation(*pending_);
  pending_->builder_->DestroyAll();
  pending_->builder_.reset();
  pending_->staging_.reset();
  pending_.reset();
}

}  // namespace engine
