/*
 * Runs a playable scene's life cycle and the hand-over to the next scene. Start leads through a
 * short delay to the start-game broadcast and the event subscriptions; pause, resume and focus
 * changes are then passed on to listeners. A scene change is two calls in order: OnTransiteScene
 * checks and records the target, then LoadSceneDelay builds the loading scene, held back until the
 * fade has run. The record in `transit_` blocks a second change meanwhile.
 */
#include "core/GameController.h"

#include "core/IGameListener.h"
#include "core/IPausable.h"
#include "core/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneLoader.h"
#include "progression/ads/AdsSystem.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameUI.h"

namespace {

// The scene change under way: the loader it began under and the scenes that
// loader had made active then (a change ends once another scene took over).
struct Transit {
  bool active = false;
  uint64_t loader = 0;
  uint64_t activations = 0;
};
// Kept at file scope, not in a controller, because the change must stay on record after the
// controllers are unregistered.
Transit transit_;

}  // namespace

void GameController::AfterInit() {
  engine::DontDestroyOnLoad(&sceneObject());
  // Remembered apart from the registration, so LoadSceneDelay still finds a host for its timer
  // once ClearInstances has run.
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
  // Pause is static and is added without an object, while the shop handlers are bound to this one;
  // ClearEvents has to remove the same pairs.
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
  // A showing ad or an open shop can take the focus without the player leaving, so neither counts
  // as minimising.
  if (AdsSystem* ads = AdsSystem::Instance(); ads != nullptr && ads->AdIsShowing()) return;
  if (isOpenShop_) return;
  OnGameMinimized.Invoke(minimized);
}

// Inverted, since losing focus (false) means minimised (true).
void GameController::OnApplicationFocus(bool hasFocus) { Minimize(!hasFocus); }

void GameController::OnApplicationPause(bool paused) { Minimize(paused); }

void GameController::OnApplicationQuit() {
  if (Instance() != this) return;
  OnGameMinimized.Invoke(true);
}

bool GameController::OnTransiteScene(const std::string& target) {
  // Tested before anything is written, so a second request cannot overwrite the From and To of the
  // running change.
  if (IsTransiting()) {
    engine::Log::Warning("A scene change is already under way; the change to '" + target +
                         "' is ignored");
    return false;
  }
  const engine::DataLibrary* data = engine::DataLibrary::Find();
  // Without a data library the registration test is skipped, but an empty name and the loading
  // scene are still refused.
  if (target.empty() || target == TransitionSceneName ||
      (data != nullptr && !data->IsSceneRegistered(target))) {
    engine::Log::Error("'" + target + "' is not a scene of the game; the scene change is refused");
    return false;
  }
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  SaveSystem::TransitionData.From =
      loader ? loader->ActiveSceneName() : engine::Engine::Current().ActiveScene().Name();
  SaveSystem::TransitionData.To = target;
  // Set before OnTransite is raised, so a listener that asks for another change is refused.
  if (loader != nullptr) transit_ = {true, loader->Serial(), loader->Activations()};
  OnTransite.Invoke();
  // Comes after OnTransite so that its listeners run before the singletons are cleared.
  SaveSystem::ClearInstances();
  return true;
}

bool GameController::IsTransiting() {
  if (!transit_.active) return false;
  const engine::SceneLoader* loader = engine::SceneLoader::Find();
  // A change begun at 3 activations is over as soon as the loader reports 4, or when the loader
  // itself is another one.
  if (loader == nullptr || loader->Serial() != transit_.loader ||
      loader->Activations() != transit_.activations) {
    transit_.active = false;  // another scene has taken over since
  }
  return transit_.active;
}

std::shared_ptr<engine::SceneLoadOperation> GameController::StartLoadingScene() {
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  if (loader == nullptr) {
    engine::Log::Error("The loading scene cannot load: no scene loader is installed");
    return nullptr;
  }
  std::shared_ptr<engine::SceneLoadOperation> op = loader->LoadSceneAsync(TransitionSceneName);
  if (op == nullptr) {
    // Refused and logged by the loader: the wanted scene comes without the loading screen.
    const std::string& to = SaveSystem::TransitionData.To;
    engine::Log::Error("The loading scene cannot load; loading '" + to + "' directly");
    if (!to.empty()) loader->LoadScene(to);
    return nullptr;
  }
  // Holds the built scene back until LoadScene or LoadSceneDelay releases it.
  op->SetAllowSceneActivation(false);
  return op;
}

void GameController::LoadSceneDelay() {
  GameController* host = Instance() ? Instance() : latest_.Get();
  if (host == nullptr) {
    if (auto op = StartLoadingScene()) op->SetAllowSceneActivation(true);
    return;
  }
  host->BeginLoadingScene();
}

void GameController::BeginLoadingScene() {
  sceneLoader_ = StartLoadingScene();
  // Null also covers the direct load of the target, where nothing is left to release.
  if (sceneLoader_ == nullptr) return;
  // The string must match the name given in DeclareCalls.
  CallLater("LoadScene", TransiteTime);
}

void GameController::LoadScene() {
  if (sceneLoader_) sceneLoader_->SetAllowSceneActivation(true);
}
