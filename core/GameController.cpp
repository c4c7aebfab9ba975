#include "core/GameController.h"

#include "core/IGameListener.h"
#include "core/IPausable.h"
#include "core/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneLoader.h"
#include "progression/ads/AdsSystem.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameUI.h"

void GameController::AfterInit() {
  engine::DontDestroyOnLoad(&sceneObject());
  latest_ = this;
}

void GameController::Start() {
  if (Instance() != this) return;
  OnStart.Invoke();
  (void)StartRoutine(StartGameAfterDelay());
}

engine::Routine GameController::StartGameAfterDelay() {
  co_await engine::Wait(kStartGameDelay);
  OnStartGame.Invoke();
  for (IGameListener* listener : engine::FindAll<IGameListener>()) listener->OnStartGame();
  InitializeEvents();
  engine::Time::SetTargetFrameRate(kFrameRate);
}

void GameController::Pause() {
  for (IPausable* p : engine::FindAll<IPausable>()) p->Pause();
  engine::Time::SetTargetFrameRate(kPausedFrameRate);
}

void GameController::Resume() {
  for (IPausable* p : engine::FindAll<IPausable>()) p->Resume();
  engine::Time::SetTargetFrameRate(kFrameRate);
}

void GameController::InitializeEvents() {
  for (IEventable* e : engine::FindAll<IEventable>()) e->SetEvents();
}

void GameController::DeinitializeEvents() {
  for (IEventable* e : engine::FindAll<IEventable>()) e->ClearEvents();
}

void GameController::SetEvents() {
  if (Instance() != this) return;
  GameUI::OnPauseClick.Add(&GameController::Pause);
  ShopUI::OnOpenShop.Add(this, &GameController::OnOpenShop);
  ShopUI::OnCloseShop.Add(this, &GameController::OnCloseShop);
}

void GameController::ClearEvents() {
  if (Instance() != this) return;
  GameUI::OnPauseClick.Remove(&GameController::Pause);
  ShopUI::OnOpenShop.Remove(this, &GameController::OnOpenShop);
  ShopUI::OnCloseShop.Remove(this, &GameController::OnCloseShop);
}

void GameController::Minimize(bool minimized) {
  if (Instance() != this || IsTutorial) return;
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  const std::string active =
      loader ? loader->ActiveSceneName() : engine::Engine::Current().ActiveScene().Name();
  if (active != GameSceneName) return;
  if (AdsSystem* ads = AdsSystem::Instance(); ads != nullptr && ads->AdIsShowing()) return;
  if (isOpenShop_) return;
  OnGameMinimized.Invoke(minimized);
}

void GameController::OnApplicationFocus(bool hasFocus) { Minimize(!hasFocus); }

void GameController::OnApplicationPause(bool paused) { Minimize(paused); }

void GameController::OnApplicationQuit() {
  if (Instance() != this) return;
  OnGameMinimized.Invoke(true);
}

void GameController::OnTransiteScene(const std::string& target) {
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  SaveSystem::TransitionData.From =
      loader ? loader->ActiveSceneName() : engine::Engine::Current().ActiveScene().Name();
  SaveSystem::TransitionData.To = target;
  OnTransite.Invoke();
  SaveSystem::ClearInstances();
}

void GameController::LoadSceneDelay() {
  GameController* host = Instance() ? Instance() : latest_.Get();
  if (host == nullptr) {
    engine::Log::Error("No game controller can load the loading scene");
    return;
  }
  host->BeginLoadingScene();
}

void GameController::BeginLoadingScene() {
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  if (loader == nullptr) {
    engine::Log::Error("The loading scene cannot load: no scene loader is installed");
    return;
  }
  sceneLoader_ = loader->LoadSceneAsync(TransitionSceneName);
  if (sceneLoader_ == nullptr) return;  // refused and logged by the loader
  sceneLoader_->SetAllowSceneActivation(false);
  CallLater("LoadScene", TransiteTime);
}

void GameController::LoadScene() {
  if (sceneLoader_) sceneLoader_->SetAllowSceneActivation(true);
}
