/*
 * Runs the main menu on three flags: shown_ (on screen), menuIsOpen_ (Escape may ask to quit) and
 * isLeaving_ (a game is starting). Start parks the elements off screen and Show slides them in;
 * the click handlers then open a window, ask through the shared dialog, or leave. Leaving runs
 * LeaveMenu, StartSceneTransition, LoadSceneDelay and LoadScene, spaced by CallLater with the
 * curtain's time. nextSceneName_ has to be set before LeaveMenu, because the later steps read it.
 */
#include "progression/ui/MainMenuUI.h"

#include <vector>

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/daynight/DayNightSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "progression/ui/AboutGameWindow.h"
#include "progression/ui/MenuSlides.h"
#include "progression/ui/SettingsUI.h"

namespace {

using L = LocalizationIDs;

constexpr int kFrameRate = 60;

void SetText(const engine::Ref<engine::Text>& text, L key) {
  if (engine::Text* t = text.Get()) t->SetText(Localize(key));
}

// Without a save system this counts as no save, so Continue stays away and New game starts without
// asking.
bool HaveSave() {
  const SaveSystem* save = SaveSystem::Instance();
  return save != nullptr && save->CheckHavingSave();
}

}  // namespace

void MainMenuUI::Click() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
}

// Gives null for an unset reference as well as for ElementCount, so callers check the result
// before using it.
engine::Transform* MainMenuUI::Get(Element element) const {
  switch (element) {
    case Title: return gameNameHeader_.Get();
    case Continue: return loadGameButtonTransform_.Get();
    case NewGame: return newGameButtonTransform_.Get();
    case Settings: return settingsButtonTransform_.Get();
    case Exit: return exitButtonTransform_.Get();
    case About: return aboutButtonTransform_.Get();
    default: return nullptr;
  }
}

void MainMenuUI::Start() {
  confirmationWindow_ = sceneObject().GetComponentInChildren<ConfirmationWindow>(true);
  settings_ = engine::FindFirst<SettingsUI>(true);
  about_ = engine::FindFirst<AboutGameWindow>(true);

  // The offset points left by one screen width. If that width is 1920, a button laid out at x 100
  // starts at -1820, while a title at x 0 starts at 1920 because its offset is negated.
  buttonsOffset_ = engine::Vec3(-ScreenWidthOf(sceneObject()), 0.0f, 0.0f);
  for (int e = Title; e < ElementCount; ++e) {
    engine::Transform* t = Get(static_cast<Element>(e));
    if (t == nullptr) continue;
    // The laid-out position must be kept before the element is moved, as Show and Hide work out
    // their targets from it.
    shownPositions_[e] = t->LocalPosition();
    t->SetLocalPosition(shownPositions_[e] + (e == Title ? -buttonsOffset_ : buttonsOffset_));
  }

  SettingsUI::OnChangeLocal.Add(this, &MainMenuUI::UpdateLocalization);
  subscribedLocalization_ = true;

  if (engine::Image* curtain = blackCurtain_.Get()) {
    curtain->SetColor(engine::Color::Black());
    curtain->SetEnabled(true);
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackCurtain_, 0.0f, GameController::TransiteTime));
    // Runs as long as the fade, so the curtain is switched off when it has become clear.
    CallLater("DisableCurtain", GameController::TransiteTime);
  }

  UpdateLocalization();
  Show();
  engine::Time::SetTargetFrameRate(kFrameRate);
  if (DayNightSystem* background = backgroundDaySystem_.Get()) background->UpdateDeviceTime();
}

void MainMenuUI::OnDestroy() {
  UnsubscribeConfirmation();
  // The flag skips the removal when StartNewGame has already unsubscribed.
  if (subscribedLocalization_) SettingsUI::OnChangeLocal.Remove(this, &MainMenuUI::UpdateLocalization);
  subscribedLocalization_ = false;
}

void MainMenuUI::DisableCurtain() {
  // Not while the menu is leaving: the curtain then closes over the screen.
  if (isLeaving_) return;
  if (engine::Image* curtain = blackCurtain_.Get()) curtain->SetEnabled(false);
}

void MainMenuUI::Update() {
  if (!backgroundTimed_) {
    // Once more after every object's first frame: the background's own start lights the
    // scene by the game clock.
    backgroundTimed_ = true;
    if (DayNightSystem* background = backgroundDaySystem_.Get()) background->UpdateDeviceTime();
  }
  if (isLeaving_) return;
  if (engine::Input::GetKeyDown(engine::Key::Escape)) {
    // Under the menu's own dialog the back key answers no.
    ConfirmationWindow* dialog = confirmationWindow_.Get();
    if (shown_ && dialog != nullptr && dialog->IsShown()) {
      // Cancelling through the dialog can set menuIsOpen_ again, so without the return the same
      // key press could go on to ask about quitting.
      dialog->NoButtonClick();
      return;
    }
    if (menuIsOpen_) ExitClick();
  }
}

void MainMenuUI::UpdateLocalization() {
  SetText(gameNameHeaderText_, L::Menu_GameName);
  SetText(continueGameText_, L::Menu_Main_ContinueGame);
  SetText(newGameText_, L::Menu_Main_NewGame);
  SetText(settingsText_, L::Menu_Main_Settings);
  SetText(exitText_, L::Menu_Main_ExitGame);
  SetText(aboutText_, L::Menu_Main_AboutGame);
}

// Keeps one routine per element in slides_, so that two slides never pull the same transform
// towards different places.
void MainMenuUI::Slide(Element element, engine::Vec3 to, float delay) {
  engine::Transform* t = Get(element);
  if (t == nullptr) return;
  // A slide the other way that has not ended gives way.
  StopRoutine(slides_[element]);
  slides_[element] = StartRoutine(
      ZeltLibrary::LocalSmoothMovementWithDelay(delay, engine::Ref<engine::Transform>(t), to, AnimationTime));
}

void MainMenuUI::Show() {
  if (isLeaving_) return;
  shown_ = true;
  const bool save = HaveSave();
  for (int e = Title; e < ElementCount; ++e) {
    // Without a save, Continue is left where Start parked it, off screen.
    if (e == Continue && !save) continue;
    // Title is 0 and Continue is 1, so New game (2) reads ButtonDelays[1], 0.1 s, and About (5)
    // reads ButtonDelays[4], 0.4 s.
    Slide(static_cast<Element>(e), shownPositions_[e], e == Title ? 0.0f : ButtonDelays[e - Continue]);
  }
  CallLater("OnOpenMenu", AnimationTime);
}

void MainMenuUI::OnOpenMenu() {
  // Guards against a call that arrives after the menu was hidden or began to leave.
  if (isLeaving_ || !shown_) return;
  menuIsOpen_ = true;
}

void MainMenuUI::Hide() {
  shown_ = false;
  menuIsOpen_ = false;
  // A Hide soon after Show would otherwise leave the delayed opening pending.
  CancelCall("OnOpenMenu");
  const bool save = HaveSave();
  for (int e = Title; e < ElementCount; ++e) {
    if (e == Continue && !save) continue;
    const engine::Vec3 away = shownPositions_[e] + (e == Title ? -buttonsOffset_ : buttonsOffset_);
    Slide(static_cast<Element>(e), away, e == Title ? 0.0f : ButtonDelays[e - Continue]);
  }
}

// One dialog serves both questions, so the old handlers go first; otherwise a single approval
// could run ExitGame and StartNewGame together. The tutorial choice is listened to only for a new
// game.
void MainMenuUI::SubscribeConfirmation(bool newGame) {
  ConfirmationWindow* dialog = confirmationWindow_.Get();
  if (dialog == nullptr) return;
  UnsubscribeConfirmation();
  if (newGame) {
    dialog->OnApprove.Add(this, &MainMenuUI::StartNewGame);
    dialog->OnApproveTutorial.Add(this, &MainMenuUI::UpdateTutorialState);
    dialog->OnCancel.Add(this, &MainMenuUI::CancelStartNewGame);
  } else {
    dialog->OnApprove.Add(this, &MainMenuUI::ExitGame);
    dialog->OnCancel.Add(this, &MainMenuUI::CancelExit);
  }
}

void MainMenuUI::UnsubscribeConfirmation() {
  ConfirmationWindow* dialog = confirmationWindow_.Get();
  if (dialog == nullptr) return;
  dialog->OnApprove.RemoveAll(this);
  dialog->OnApproveTutorial.RemoveAll(this);
  dialog->OnCancel.RemoveAll(this);
}

void MainMenuUI::ExitClick() {
  if (isLeaving_ || !shown_) return;
  Click();
  ConfirmationWindow* dialog = confirmationWindow_.Get();
  if (dialog == nullptr) return;
  // Escape cannot ask a second time while the question is up; CancelExit opens the menu again.
  menuIsOpen_ = false;
  SubscribeConfirmation(false);
  dialog->Init(ConfirmationTypes::ExitFromMainMenu, "", false);
}

void MainMenuUI::ExitGame() {
  UnsubscribeConfirmation();
  engine::Log::Info("Exit game");
  engine::Engine::Current().Quit();
}

void MainMenuUI::CancelExit() {
  UnsubscribeConfirmation();
  if (shown_ && !isLeaving_) menuIsOpen_ = true;
}

void MainMenuUI::NewGameClick() {
  if (isLeaving_ || !shown_) return;
  Click();
  ConfirmationWindow* dialog = confirmationWindow_.Get();
  // With nothing to overwrite, or no dialog to ask with, the game starts at once and
  // isTutorialActive_ keeps the value it already had.
  if (!HaveSave() || dialog == nullptr) {
    StartNewGame();
    return;
  }
  // Closed while the dialog is up, so the back key cannot turn it into the exit question.
  menuIsOpen_ = false;
  SubscribeConfirmation(true);
  dialog->Init(ConfirmationTypes::NewGame, "", true);
}

// Only stores the choice. It counts if it arrives before StartNewGame reads the flag.
void MainMenuUI::UpdateTutorialState(bool isActive) { isTutorialActive_ = isActive; }

void MainMenuUI::CancelStartNewGame() {
  UnsubscribeConfirmation();
  if (shown_ && !isLeaving_) menuIsOpen_ = true;
}

void MainMenuUI::StartNewGame() {
  if (isLeaving_) return;
  engine::Log::Info("Start new game");
  // Hide asks HaveSave whether to move Continue, so it has to run before ClearSave; afterwards
  // Continue could be skipped and stay on screen.
  Hide();
  UnsubscribeConfirmation();
  SaveSystem* save = SaveSystem::Instance();
  const ::Settings* settings = ::Settings::Instance();
  // Checked before anything is cleared, so a failed start keeps the existing save and slides the
  // menu back in.
  if (save == nullptr || settings == nullptr) {
    engine::Log::Error("A new game cannot start: the save and settings systems were not made");
    Show();
    return;
  }
  save->ClearSave();
  if (subscribedLocalization_) SettingsUI::OnChangeLocal.Remove(this, &MainMenuUI::UpdateLocalization);
  subscribedLocalization_ = false;
  const std::vector<std::string> tutorial = settings->TutorialScenesName();
  // The tutorial needs both the tick and at least one configured scene. With scenes A and B the
  // game starts in A; with an empty list it takes the other branch even when ticked.
  if (isTutorialActive_ && !tutorial.empty()) {
    save->ClearTutorialSave();
    nextSceneName_ = tutorial.front();
  } else {
    // Skipping the tutorial records both parts as passed before the default game scene is chosen.
    save->Tutorial().IsContextTutorialPassed = true;
    save->Tutorial().IsBaseTutorialPassed = true;
    nextSceneName_ = settings->DefaultGameSceneName();
  }
  LeaveMenu();
}

void MainMenuUI::LoadGameClick() {
  if (isLeaving_ || !shown_ || !HaveSave()) return;
  Click();
  SaveSystem* save = SaveSystem::Instance();
  // What the save names: a save of a scene the game cannot load leaves it empty.
  SaveSystem::TransitionData.To.clear();
  // Because To was emptied first, a name found after this call cannot be left over from an earlier
  // transition.
  save->ReadyToLoadGame();
  if (SaveSystem::TransitionData.To.empty()) {
    engine::Log::Warning("The saved game cannot be continued");
    return;
  }
  // Hidden only once the target is known, so a save that cannot be continued leaves the menu in
  // place.
  Hide();
  nextSceneName_ = SaveSystem::TransitionData.To;
  LeaveMenu();
}

void MainMenuUI::LeaveMenu() {
  // Set before any waiting begins, so further clicks and Escape are ignored while the curtain
  // closes.
  isLeaving_ = true;
  CancelCall("DisableCurtain");
  if (engine::Image* curtain = blackCurtain_.Get()) {
    // Starts from transparent black, as the fade to alpha 1 should darken the menu gradually
    // rather than cover it at once.
    engine::Color clear = engine::Color::Black();
    clear.a = 0.0f;
    curtain->SetColor(clear);
    curtain->SetEnabled(true);
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackCurtain_, 1.0f, GameController::TransiteTime));
  }
  // Waits for the length of the fade, so the scene change begins behind a closed curtain.
  CallLater("StartSceneTransition", GameController::TransiteTime);
}

void MainMenuUI::StartSceneTransition() {
  if (!GameController::OnTransiteScene(nextSceneName_)) {
    // Refused and logged: the menu comes back rather than leaving the player on a black screen.
    isLeaving_ = false;
    if (engine::Image* curtain = blackCurtain_.Get()) curtain->SetEnabled(false);
    Show();
    return;
  }
  LoadSceneDelay();
}

// Loads the transition scene in the background, not the game scene; nextSceneName_ is loaded from
// here only when that request is refused.
void MainMenuUI::LoadSceneDelay() {
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  if (loader == nullptr) return;
  sceneLoader_ = loader->LoadSceneAsync(GameController::TransitionSceneName);
  if (sceneLoader_ == nullptr) {
    // Refused and logged by the loader: the game comes without the loading screen.
    engine::Log::Error("The loading scene cannot load; loading '" + nextSceneName_ + "' directly");
    loader->LoadScene(nextSceneName_);
    return;
  }
  // Holds the loaded scene back until LoadScene allows it, so it cannot appear before the delay is
  // over, however fast it loads.
  sceneLoader_->SetAllowSceneActivation(false);
  CallLater("LoadScene", GameController::TransiteTime);
}

void MainMenuUI::LoadScene() {
  // Empty if no load was started, in which case nothing happens.
  if (sceneLoader_) sceneLoader_->SetAllowSceneActivation(true);
}

void MainMenuUI::SettingsClick() {
  if (isLeaving_ || !shown_) return;
  Click();
  SettingsUI* settings = settings_.Get();
  // Returning before Hide keeps the menu on screen when there is no settings window to replace it.
  if (settings == nullptr) return;
  settings->Init();
  settings->Show();
  Hide();
}

void MainMenuUI::AboutCLick() {
  if (isLeaving_ || !shown_) return;
  Click();
  AboutGameWindow* about = about_.Get();
  if (about == nullptr) {
    engine::Log::Warning("The menu has no about window");
    return;
  }
  Hide();
  about->ShowWindow(this);
}

// The dialog, settings and about windows are not listed, since Start looks them up.
// _isTutorialActive is, so the tutorial choice can have a loaded value before the dialog is ever
// answered.
void MainMenuUI::Fields(engine::FieldVisitor& v) {
  v.Field("_gameNameHeader", gameNameHeader_);
  v.Field("_newGameButtonTransform", newGameButtonTransform_);
  v.Field("_loadGameButtonTransform", loadGameButtonTransform_);
  v.Field("_settingsButtonTransform", settingsButtonTransform_);
  v.Field("_exitButtonTransform", exitButtonTransform_);
  v.Field("_aboutButtonTransform", aboutButtonTransform_);
  v.Field("_blackCurtain", blackCurtain_);
  v.Field("_backgroundDaySystem", backgroundDaySystem_);
  v.Field("_gameNameHeaderText", gameNameHeaderText_);
  v.Field("_continueGameText", continueGameText_);
  v.Field("_newGameText", newGameText_);
  v.Field("_settingsText", settingsText_);
  v.Field("_exitText", exitText_);
  v.Field("_aboutText", aboutText_);
  v.Field("_isTutorialActive", isTutorialActive_);
}
