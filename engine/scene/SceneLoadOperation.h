#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ObjectBuilder;
class Scene;

// One scene load in progress (SceneLoader::LoadSceneAsync). The scene is
// built a slice per frame, then its navigation mesh a few tiles per frame
// (when the engine has navigation and the scene feeds it); Progress rises
// from 0 to 0.9 over both, never going back. With activation allowed, the
// scene replaces the loaded ones at the end of the frame in which it is
// complete (Progress 1, IsDone). While activation is held, Progress stays at
// 0.9 until SetAllowSceneActivation(true).
//
// Errors: bad data: a failed load keeps the located problems of its data in Errors().
class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName);
  ~SceneLoadOperation();
  SceneLoadOperation(const SceneLoadOperation&) = delete;
  SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

  const std::string& SceneName() const { return sceneName_; }
  float Progress() const { return progress_; }
  // True once the scene is active, or once the load failed.
  bool IsDone() const { return done_; }
  // The scene's data was broken: nothing of it was loaded and the running
  // scene was left as it was. Errors() says why.
  bool Failed() const { return failed_; }
  const std::vector<std::string>& Errors() const { return errors_; }

  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneLoader;
  std::string sceneName_;
  nlohmann::json json_;
  std::unique_ptr<Scene> staging_;
  std::unique_ptr<ObjectBuilder> builder_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
  bool activationQueued_ = false;
  bool sync_ = false;
  // The navigation mesh of the built scene: being built over frames, or
  // already made (the activation then builds nothing).
  bool objectsBuilt_ = false;
  bool navigationBuilding_ = false;
  bool navigationReady_ = false;
  std::vector<std::string> errors_;
};

}  // namespace engine
