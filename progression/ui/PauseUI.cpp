/*
 * Runs the pause window from opening to closing. Start fills the texts, registers the sliding
 * parts and turns the canvas off; Init puts the parts off screen and hands over to Show, which
 * subscribes to the switches and the confirmation dialog and sets isActive_. The Save, Continue
 * and Exit handlers do nothing while that flag is false. Hide drops the subscriptions and clears
 * the flag, and Continue then resumes the game. Start has to come before Init, since the slide
 * numbers are -1 until then.
 */
#include "progression/ui/PauseUI.h"

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "player/controls/PCInputHelper.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ui/SwitchButton.h"
#include "progression/ui/WindowFeedback.h"

namespace {

using L = LocalizationIDs;

bool IsTutorial() {
  const GameController* controller = GameController::Instance();
  return controller != nullptr && controller->IsTutorial;
}

const PCInputHelper* Cursor() {
  PlayerManager* player = PlayerManager::Instance();
  return player != nullptr ? player->PCInput() : nullptr;
}

template <class T>
engine::Transform* TransformOf(const engine::Ref<T>& ref) {
  T* object = ref.Get();
  return object != nullptr ? &object->transform() : nullptr;
}

}  // namespace

void PauseUI::SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(enabled);
}

void PauseUI::Start() {
  windowfeedback::SetText(pauseHeader_, Localize(L::Pause_Header));
  windowfeedback::SetText(saveDoneMessageText_, Localize(L::Pause_SaveDone));
  windowfeedback::SetText(soundText_, Localize(L::Settings_Sound));
  windowfeedback::SetText(vibrateText_, Localize(L::Settings_Vibrate));
  windowfeedback::SetText(saveText_, Localize(L::Pause_Save));
  windowfeedback::SetText(continueText_, Localize(L::Pause_Continue));
  windowfeedback::SetText(exitText_, Localize(L::Pause_ExitToMain));
  header_ = slides_.Add(TransformOf(pauseHeader_));
  sounds_ = slides_.Add(TransformOf(soundsPanel_));
  vibrate_ = slides_.Add(TransformOf(vibratePanel_));
  save_ = slides_.Add(TransformOf(saveButton_));
  continue_ = slides_.Add(TransformOf(continueButton_));
  exit_ = slides_.Add(TransformOf(exitButton_));
  SetCanvasEnabled(false);
}

void PauseUI::Init() {
  if (IsTutorial()) return;
  const PCInputHelper* cursor = Cursor();
  // Read before Window::Init runs, so it records the cursor as it was before the window opened.
  // Without a PC input helper it is false, and Continue then leaves the cursor alone.
  cursorFreeBefore_ = cursor != nullptr && !cursor->IsCursorLockedInPlay();
  SetCanvasEnabled(true);
  Window::Init();
  // Movements still running from an earlier Hide are stopped before the parts are placed, or they
  // could go on moving them.
  slides_.Stop(*this);
  slides_.Place(header_, WindowSlides::kOffScreen);
  // The header starts at the positive offset and the other five parts at the negative one, so they
  // come in from opposite sides.
  for (int part : {sounds_, vibrate_, save_, continue_, exit_}) slides_.Place(part, -WindowSlides::kOffScreen);
  Show();
}

void PauseUI::Show() {
  if (IsTutorial()) return;
  Unsubscribe();  // a second Show never doubles the answers
  // A new opening allows one save again, so the button that SaveButtonClick disabled is enabled
  // and the old message is hidden.
  isSaveUsed_ = false;
  if (engine::Button* save = saveButton_.Get()) save->SetInteractable(true);
  if (engine::SceneObject* message = saveDoneMessage_.Get()) message->SetActive(false);
  // The switches are set before they are listened to: setting one raises
  // its Click too, which must not flip the setting it shows.
  const Settings* settings = Settings::Instance();
  if (SwitchButton* sound = soundSwitch_.Get()) {
    if (settings != nullptr) sound->SetState(settings->Sound());
    sound->Click.Add(this, &PauseUI::OnSoundButtonClick);
    subscribedSound_ = sound;
  }
  if (SwitchButton* vibrate = vibrateSwitch_.Get()) {
    if (settings != nullptr) vibrate->SetState(settings->Vibrate());
    vibrate->Click.Add(this, &PauseUI::OnVibrateButtonClick);
    subscribedVibrate_ = vibrate;
  }
  // A target of 0 undoes the offset Init gave the part. The last number grows by 0.04 from part to
  // part: sounds lead at 0 and exit comes last at 0.2.
  slides_.Slide(*this, sounds_, 0.0f, 0.0f);
  slides_.Slide(*this, vibrate_, 0.0f, 0.04f);
  slides_.Slide(*this, header_, 0.0f, 0.08f);
  slides_.Slide(*this, save_, 0.0f, 0.12f);
  slides_.Slide(*this, continue_, 0.0f, 0.16f);
  slides_.Slide(*this, exit_, 0.0f, 0.2f);
  if (ConfirmationWindow* dialog = confirmationWindow_.Get()) {
    dialog->OnApprove.Add(this, &PauseUI::ApproveExitToMenu);
    dialog->OnCancel.Add(this, &PauseUI::CancelExitToMenu);
    subscribedWindow_ = dialog;
  }
  isActive_ = true;
}

void PauseUI::Hide() {
  Window::Hide();
  slides_.Stop(*this);
  // The header leaves first; the rest go in the reverse of Show's order, from exit at 0.04 to
  // sounds at 0.12.
  constexpr float up = WindowSlides::kOffScreen;
  slides_.Slide(*this, header_, up, 0.0f);
  slides_.Slide(*this, sounds_, -up, 0.12f);
  slides_.Slide(*this, vibrate_, -up, 0.1f);
  slides_.Slide(*this, save_, -up, 0.08f);
  slides_.Slide(*this, continue_, -up, 0.06f);
  slides_.Slide(*this, exit_, -up, 0.04f);
  if (engine::SceneObject* message = saveDoneMessage_.Get()) message->SetActive(false);
  Unsubscribe();
  isActive_ = false;
  SetCanvasEnabled(false);
}

// Works from the references Show stored, not from the window's own fields. They are cleared at the
// end, so a second call, as from Hide and then OnDestroy, does nothing.
void PauseUI::Unsubscribe() {
  if (ConfirmationWindow* dialog = subscribedWindow_.Get()) {
    dialog->OnApprove.Remove(this, &PauseUI::ApproveExitToMenu);
    dialog->OnCancel.Remove(this, &PauseUI::CancelExitToMenu);
  }
  if (SwitchButton* sound = subscribedSound_.Get()) sound->Click.Remove(this, &PauseUI::OnSoundButtonClick);
  if (SwitchButton* vibrate = subscribedVibrate_.Get()) {
    vibrate->Click.Remove(this, &PauseUI::OnVibrateButtonClick);
  }
  subscribedWindow_ = nullptr;
  subscribedSound_ = nullptr;
  subscribedVibrate_ = nullptr;
}

void PauseUI::OnDestroy() { Unsubscribe(); }

bool PauseUI::IsSaveMessageShown() const {
  const engine::SceneObject* message = saveDoneMessage_.Get();
  return message != nullptr && message->ActiveSelf();
}

// Returns the text whether or not the message is shown: Start already puts the saved wording
// there, so IsSaveMessageShown has to be asked as well.
std::string PauseUI::SaveMessage() const {
  const engine::Text* text = saveDoneMessageText_.Get();
  return text != nullptr ? text->GetText() : std::string();
}

// Flips the stored value without reading the switch; the two agree because Show set the switch
// from the same value. OnChangeSound comes after the change, so a listener that reads Settings
// finds the new value.
void PauseUI::OnSoundButtonClick() {
  if (Settings* settings = Settings::Instance()) {
    settings->Data.Sound = !settings->Data.Sound;
    settings->Save();
  }
  windowfeedback::ClickAndTaptic();
  OnChangeSound.Invoke();
}

void PauseUI::OnVibrateButtonClick() {
  if (Settings* settings = Settings::Instance()) {
    settings->Data.Vibrate = !settings->Data.Vibrate;
    settings->Save();
  }
  windowfeedback::ClickAndTaptic();
}

void PauseUI::SaveButtonClick() {
  if (!isActive_ || isSaveUsed_) return;
  // Set before the save runs and kept whatever its result, so a second click in the same opening
  // stops at the guard above.
  isSaveUsed_ = true;
  if (engine::Button* save = saveButton_.Get()) save->SetInteractable(false);
  slides_.Slide(*this, save_, -WindowSlides::kOffScreen, 0.0f);
  SaveSystem* saves = SaveSystem::Instance();
  const bool written = saves != nullptr && saves->Save(false);
  // A save that was not written says so rather than "Game saved".
  windowfeedback::SetText(saveDoneMessageText_, Localize(written ? L::Pause_SaveDone : L::Pause_SaveFailed));
  if (engine::SceneObject* message = saveDoneMessage_.Get()) message->SetActive(true);
  windowfeedback::Click();
}

void PauseUI::ContinueButtonClick() {
  if (!isActive_) return;
  if (AdsSystem* ads = AdsSystem::Instance(); ads != nullptr && ads->IsReadyToShowInterstitial()) {
    ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitFromPause);
  }
  // Hide clears isActive_, so a second click on Continue does nothing.
  Hide();
  // Play is handed back with the cursor as the player had it.
  if (cursorFreeBefore_) {
    if (const PCInputHelper* cursor = Cursor()) cursor->KeepCursorFree();
  }
  GameController::Resume();
  OnClosePauseWindow.Invoke();
  windowfeedback::Click();
}

void PauseUI::ExitButtonClick() {
  if (!isActive_) return;
  if (ConfirmationWindow* dialog = confirmationWindow_.Get()) {
    // Nothing is left yet: the answer comes back through the handlers Show subscribed to this
    // dialog.
    dialog->Init(ConfirmationTypes::ExitToMainMenu, "", false);
  }
  windowfeedback::Click();
}

void PauseUI::ApproveExitToMenu() {
  if (!isActive_) return;
  windowfeedback::LeaveToMainMenu();
}

// A refusal changes none of the window's state, so the pause goes on.
void PauseUI::CancelExitToMenu() { windowfeedback::Click(); }

void PauseUI::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_confirmationWindow", confirmationWindow_);
  v.Field("_soundsPanel", soundsPanel_);
  v.Field("_soundSwitch", soundSwitch_);
  v.Field("_vibratePanel", vibratePanel_);
  v.Field("_vibrateSwitch", vibrateSwitch_);
  v.Field("_saveButton", saveButton_);
  v.Field("_saveDoneMessage", saveDoneMessage_);
  v.Field("_continueButton", continueButton_);
  v.Field("_exitButton", exitButton_);
  v.Field("_pauseHeader", pauseHeader_);
  v.Field("_saveDoneMessageText", saveDoneMessageText_);
  v.Field("_soundText", soundText_);
  v.Field("_vibrateText", vibrateText_);
  v.Field("_saveText", saveText_);
  v.Field("_continueText", continueText_);
  v.Field("_exitText", exitText_);
}
