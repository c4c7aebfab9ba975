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

// Placed once in every playable scene. In its first frame it raises OnStart,
// and 0.2 s later OnStartGame, after which every component found then gets
// IEventable::SetEvents (so subscriptions are made once the saved game has
// loaded). The static Pause / Resume / (De)InitializeEvents reach every
// component of the loaded scenes that implements the interface, in no set
// order. Focus and pause changes of the application become OnGameMinimized
// in the game scene only; quitting always raises OnGameMinimized(true).
//
// The object is kept across loads, but only the registered instance (the
// current scene's) reacts: a controller left from an earlier scene stays
// silent.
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

  // Broadcasts to the IPausable components on active objects. Not counted:
  // any Resume undoes every Pause. The target frame rate is 30 after Pause,
  // 60 after Resume.
  static void Pause();
  static void Resume();
  static void InitializeEvents();
  static void DeinitializeEvents();
  // Starts a scene change towards `target`: records it, raises OnTransite and
  // clears the scene's subscriptions and singletons. Refused (false, nothing
  // changed) for a name that is not a scene of the game, or the loading
  // scene itself (an error logged), and while a change started from the
  // running scene is still under way (a second click: a warning).
  static bool OnTransiteScene(const std::string& target);
  // Whether a scene change was started from the scene now running (it ends
  // once the next scene, the loading scene, has taken over).
  static bool IsTransiting();
  // Starts building "Transition Scene" in the background and lets it take
  // over TransiteTime seconds later, once the fade is done. It may be called
  // right after OnTransiteScene cleared the registration: the most recent
  // controller still runs it; with none (the boot scene has none, nor a
  // fade to wait for) the loading scene takes over once it is built. When
  // the loading scene cannot load, the wanted scene is loaded directly
  // (an error logged), so a scene change never strands the player.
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

  // Starts the held load of the loading scene (null when it cannot start).
  static std::shared_ptr<engine::SceneLoadOperation> StartLoadingScene();


  std::shared_ptr<engine::SceneLoadOperation> sceneLoader_;
  bool isOpenShop_ = false;
  static inline engine::Ref<GameController> latest_;
};
