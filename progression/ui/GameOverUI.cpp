/*
 * Opens and closes the game-over window and carries out its choices: revive, reload or exit. Start
 * registers the moving parts with slides_ and keeps their indices, which Init and Hide use to
 * slide them in and out. Init also subscribes LoadLastSave to the confirmation dialog, and Hide
 * and OnDestroy take it off again. isActive_ is true from Init to Hide, so a reward or an approval
 * that comes late finds it false and does nothing.
 */
#include "progression/ui/GameOverUI.h"

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "player/haptics/VibrateSystem.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ui/WindowFeedback.h"

namespace {

using L = LocalizationIDs;

}  // namespace

std::string GameOverUI::SurvivedText(int day, int hour, int minute) {
  using engine::format::TwoDigits;
  // No space is put between a number and its unit, so a language that wants one must carry it in
  // the localised unit.
  return Localize(L::Menu_SurvivedTime) + " " + TwoDigits(day) + Localize(L::Menu_Daysd) + " " +
         TwoDigits(hour) + Localize(L::Menu_Hoursh) + " " + TwoDigits(minute) + Localize(L::Menu_Minutes);
}

std::string GameOverUI::Survived() const {
  const engine::Text* text = survivedText_.Get();
  return text != nullptr ? text->GetText() : std::string();
}

void GameOverUI::SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(enabled);
}

void GameOverUI::Start() {
  // Generic because the references hold both texts and buttons; a reference that is not set gives
  // a null transform.
  auto transformOf = [](auto& ref) -> engine::Transform* {
    return ref ? &ref->transform() : nullptr;
  };
  logo_ = slides_.Add(transformOf(gameOverLogo_));
  survived_ = slides_.Add(transformOf(survivedText_));
  revive_ = slides_.Add(transformOf(continueButton_));
  load_ = slides_.Add(transformOf(loadButton_));
  menu_ = slides_.Add(transformOf(menuButton_));
  // These labels are filled once, while the survived time is written anew at each Init.
  windowfeedback::SetText(gameOverLogo_, Localize(L::Menu_GameOverHeader));
  windowfeedback::SetText(continueText_, Localize(L::Menu_Main_ContinueGame));
  windowfeedback::SetText(loadText_, Localize(L::Menu_GameOverLoad));
  windowfeedback::SetText(menuText_, Localize(L::Pause_ExitToMain));
  SetCanvasEnabled(false);
}

void GameOverUI::Init() {
  SetCanvasEnabled(true);
  Window::Init();
  // Without a clock the label keeps whatever text it had.
  if (const TimeSystem* clock = TimeSystem::Instance()) {
    windowfeedback::SetText(survivedText_,
                            SurvivedText(clock->ActiveDay(), clock->ActiveHour(), clock->ActiveMinute()));
  }
  // Slides left over from an earlier Hide must end before the parts are placed, or they would go
  // on moving them.
  slides_.Stop(*this);
  constexpr float up = WindowSlides::kOffScreen;
  slides_.Place(logo_, up);
  slides_.Place(survived_, up);
  // The buttons start on the opposite side from the logo and the survived time, so the two groups
  // meet in the middle.
  for (int part : {revive_, load_, menu_}) slides_.Place(part, -up);
  slides_.Slide(*this, logo_, 0.0f, 0.0f);
  slides_.Slide(*this, survived_, 0.0f, 0.0f);
  slides_.Slide(*this, revive_, 0.0f, 0.0f);
  slides_.Slide(*this, load_, 0.0f, 0.2f);
  slides_.Slide(*this, menu_, 0.0f, 0.4f);
  // Drops a subscription from an earlier Init that had no Hide after it; otherwise one approval
  // could run LoadLastSave twice.
  UnsubscribeConfirmation();
  if (ConfirmationWindow* dialog = confirmationWindow_.Get()) {
    dialog->OnApprove.Add(this, &GameOverUI::LoadLastSave);
    // Remembers the dialog that was really subscribed, so the removal reaches that one even if
    // confirmationWindow_ is changed meanwhile.
    subscribedWindow_ = dialog;
  }
  isActive_ = true;
}

void GameOverUI::Hide() {
  Window::Hide();
  // Ends opening slides that are still running, so they do not pull against the closing ones.
  slides_.Stop(*this);
  constexpr float up = WindowSlides::kOffScreen;
  slides_.Slide(*this, logo_, up, 0.0f);
  slides_.Slide(*this, survived_, up, 0.0f);
  slides_.Slide(*this, revive_, -up, 0.2f);
  slides_.Slide(*this, load_, -up, 0.15f);
  slides_.Slide(*this, menu_, -up, 0.1f);
  UnsubscribeConfirmation();
  isActive_ = false;
  SetCanvasEnabled(false);
}

void GameOverUI::UnsubscribeConfirmation() {
  if (ConfirmationWindow* dialog = subscribedWindow_.Get()) {
    dialog->OnApprove.Remove(this, &GameOverUI::LoadLastSave);
  }
  // Once cleared, a further call does nothing, so OnDestroy after Hide is harmless.
  subscribedWindow_ = nullptr;
}

void GameOverUI::OnDestroy() { UnsubscribeConfirmation(); }

void GameOverUI::ContinueButtonClick() {
  if (AdsSystem* ads = AdsSystem::Instance()) {
    // The reward can arrive after this window is destroyed, so the callback holds a Ref and checks
    // it instead of capturing a raw this.
    ads->TryToShowRewarded(RewardedPlacementTypes::GameOverRevive, [self = engine::Ref<GameOverUI>(this)] {
      if (GameOverUI* window = self.Get()) window->ReviveRV();
    });
  }
  windowfeedback::ClickAndTaptic();
}

void GameOverUI::ReviveRV() {
  // A reward that arrives after the window was left (loaded, to the menu)
  // revives nobody.
  if (!isActive_) return;
  // Listeners run before Hide, so IsActive() is still true for them.
  OnRevive.Invoke();
  Hide();
}

void GameOverUI::LoadButtonClick() {
  // This only opens the question; the load itself waits for the dialog's OnApprove, which Init
  // subscribed to.
  if (ConfirmationWindow* dialog = confirmationWindow_.Get()) {
    dialog->Init(ConfirmationTypes::LoadAfterGameOver, "", false);
  }
  windowfeedback::ClickAndTaptic();
}

void GameOverUI::LoadLastSave() {
  if (!isActive_) return;
  // The ad is optional: the load goes ahead whether or not one is ready.
  if (AdsSystem* ads = AdsSystem::Instance(); ads != nullptr && ads->IsReadyToShowInterstitial()) {
    ads->TryToShowInterstitial(InterstitialPlacementTypes::OnReloadSaveOnGameOver);
  }
  // Hide takes this method off OnApprove, and does so from inside that event's own call when the
  // dialog started the load.
  Hide();
  if (SaveSystem* save = SaveSystem::Instance()) save->TryToLoadScene();
}

void GameOverUI::MenuButtonClick() {
  Hide();
  ApproveExitToMenu();
  windowfeedback::ClickAndTaptic();
}

void GameOverUI::ApproveExitToMenu() {
  if (AdsSystem* ads = AdsSystem::Instance(); ads != nullptr && ads->IsReadyToShowInterstitial()) {
    ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitToMenuFromGameOver);
  }
  windowfeedback::LeaveToMainMenu();
}

void GameOverUI::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_confirmationWindow", confirmationWindow_);
  v.Field("_gameOverLogo", gameOverLogo_);
  v.Field("_survivedText", survivedText_);
  v.Field("_continueButton", continueButton_);
  v.Field("_loadButton", loadButton_);
  v.Field("_menuButton", menuButton_);
  v.Field("_continueText", continueText_);
  v.Field("_loadText", loadText_);
  v.Field("_menuText", menuText_);
}
