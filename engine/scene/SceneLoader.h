#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/EngineModule.h"
#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class DataLibrary;

// Loads the scenes of the data library's scene list (scenes.json) from
// data/scenes/<name>.json. Only listed names load; anything else is an error
// that loads nothing. A load replaces every loaded scene except the kept
// objects: the old objects are destroyed with their callbacks, then the new
// scene becomes active and wakes (Awake / OnEnable of all its objects, Start
// in the next frame). The new scene is built dormant before anything old is
// touched, so a scene whose data is broken leaves the running one intact.
// When the engine has navigation and the new scene has colliders that feed
// it, its navigation mesh is built before the new scene wakes: an
// asynchronous load builds it over frames once the objects are built (a few
// tiles a frame, part of the load's progress, so no frame carries the whole
// build; the new mesh is in use from the frame it is complete, while the old
// scene still runs), a synchronous one after the old scene is gone. One load
// may be pending at a time.
//
// Errors: run time: a load that cannot start gives false with an error logged; faults of the
// scene's data are located errors (SceneLoadOperation::Errors(), also logged).
class SceneLoader : public EngineModule {
 public:
  explicit SceneLoader(const DataLibrary& data);
  ~SceneLoader() override;

  // The loader of the current engine (null / an exception when it has none).
  static SceneLoader* Find();
  static SceneLoader& Current();

  // Loads the scene at the end of this frame. False (an error logged,
  // nothing changed) for a name that is not listed, a file that cannot be
  // read, or while another load is pending. Problems in the scene's data
  // show at the end of the frame: logged, and the running scene stays.
  bool LoadScene(std::string_view name);
  // Starts building the scene over the next frames; null in the cases where
  // LoadScene gives false.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);

  // Raised with the new scene's name when a load takes over, before the old
  // scenes are unloaded and before anything of the new one wakes: every
  // path into a scene (LoadScene, LoadSceneAsync) passes here.
  Event<const std::string&> OnBeforeSceneChange;

  bool IsLoading() const { return pending_ != nullptr; }
  std::string ActiveSceneName() const;
  const std::vector<std::string>& SceneNames() const;

  // Work units (objects, components' fields) an asynchronous load does per
  // frame; at least 1.
  void SetUnitsPerFrame(int units) { unitsPerFrame_ = units < 1 ? 1 : units; }
  int UnitsPerFrame() const { return unitsPerFrame_; }
  // Navigation tiles an asynchronous load builds per frame; at least 1.
  void SetNavigationTilesPerFrame(int tiles) { navigationTilesPerFrame_ = tiles < 1 ? 1 : tiles; }
  int NavigationTilesPerFrame() const { return navigationTilesPerFrame_; }
  // The share of an asynchronous load's progress that building the objects
  // takes when the engine has navigation (the mesh takes the rest).
  static constexpr float kObjectsShareWithNavigation = 0.4f;

  // Scenes this loader has made active so far: a caller can tell whether a
  // scene change happened since it looked.
  uint64_t Activations() const { return activations_; }
  // Unique among the loaders of a process (never reused), so that a count
  // read from one loader is not taken for another's.
  uint64_t Serial() const { return serial_; }

  // Reads and checks the top of a scene file ({"objects": [...]}); `error`
  // says what is wrong.
  static bool ReadSceneFile(const DataLibrary& data, std::string_view name, nlohmann::json& out,
                            std::string& error);

  void OnEndOfFrame() override;
  void OnShutdown() override;

 private:
  std::shared_ptr<SceneLoadOperation> Begin(std::string_view name);
  void Activate(const std::shared_ptr<SceneLoadOperation>& op);
  void Fail(const std::shared_ptr<SceneLoadOperation>& op);
  // The objects are built: the navigation mesh's build starts, if there is one to make.
  void BeginNavigation(SceneLoadOperation& op);
  void DropNavigation(SceneLoadOperation& op);
  void UpdateProgress(SceneLoadOperation& op);

  const DataLibrary& data_;
  std::shared_ptr<SceneLoadOperation> pending_;
  int unitsPerFrame_ = 256;
  int navigationTilesPerFrame_ = 8;
  uint64_t activations_ = 0;
  uint64_t serial_;
};

}  // namespace engine
