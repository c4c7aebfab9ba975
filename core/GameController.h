#pragma once

#include <memory>
#include <string>

#include "core/IEventable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"

namespace engine {
class SceneLoadOperation;
}

// The per-scene lifecycle component: the scene-wide broadcasts (events at
// game start and teardown, pause and resume, start notification), the scene's
// start events, the application being minimised, and scene changes.
//
// Each scene's controller survives later loads, but only the registered
// instance reacts to focus, pause and quit and takes part in the broadcasts.
class GameController : public SingletonBehaviour<GameController>, public IEventable {
 public:
  static inline engine::Event<> OnStart;
  static inline engine::Event<> OnStartGame;
  static inline engine::Event<bool> OnGameMinimized;
  static inline engine::Event<> OnTransite;

  // The length of every scene-change fade.
  static constexpr float TransiteTime = 0.5f;
  // The scene the minimise rule applies to.
  static constexpr const char* GameSceneName = "SCENE_05";
  static constexpr const char* TransitionSceneName = "Transition Scene";

  // Set by the tutorial while it runs.
  bool IsTutorial = false;

  // Pause / Resume every pausable component of the loaded scenes (those on
  // active objects); the frame rate drops to 30 while paused, 60 after.
  static void Pause();
  static void Resume();
  static void InitializeEvents();
  static void DeinitializeEvents();
  // Starts a scene change towards `target`: records it, raises OnTransite and
  // clears the scene's subscriptions and singletons.
  static void OnTransiteScene(const std::string& target);
  // Loads the loading scene with activation held and lets it activate
  // TransiteTime later. Works also right after OnTransiteScene has cleared
  // the registered controller: the latest controller hosts it.
  static void LoadSceneDelay();

  void OnOpenShop() { isOpenShop_ = true; }
  void OnCloseShop() { isOpenShop_ = false; }
  bool IsShopOpen() const { return isOpenShop_; }

  void SetEvents() override;
  void ClearEvents() override;

  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("LoadScene", &GameController::LoadScene);
  }

 protected:
  void AfterInit() override;

 private:
  static constexpr int kPausedFrameRate = 30;
  static constexpr int kFrameRate = 60;
  static constexpr float kStartGameDelay = 0.2f;

  engine::Routine StartGameAfterDelay();
  void Minimize(bool minimized);
  void BeginLoadingScene();
  // Lets the held load of the loading scene activate.
  void LoadScene();

  std::shared_ptr<engine::SceneLoadOperation> sceneLoader_;
  bool isOpenShop_ = false;
  static inline engine::Ref<GameController> latest_;
};
