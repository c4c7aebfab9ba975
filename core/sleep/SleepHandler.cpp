/*
 * Takes the player from lying down to waking. EnterSleepMode pauses the game and opens the dialog,
 * whose events lead to a clock skip, a rewarded recovery or a cancel. The skip ends in
 * OnFinishSleep and the recovery in FullRecovery; both finish through Exit, which acts only while
 * isSleeping_ is set. That flag also turns away a second sleep, so each path must set it before it
 * reaches Exit.
 */
#include "core/sleep/SleepHandler.h"

#include <string>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/ui/SkipTypes.h"
#include "core/ui/SleepUI.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/core/Log.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSystem.h"

namespace {

PCInputHelper* Cursor() {
  PlayerManager* player = PlayerManager::Instance();
  return player != nullptr ? player->PCInput() : nullptr;
}

void ResumeClock() {
  if (TimeSystem* clock = TimeSystem::Instance()) clock->Resume();
}

}  // namespace

void SleepHandler::Start() { FindWindows(); }

// Fills only the references that are still empty, so it can be called before each use; a window
// that did not exist at Start is picked up later. The player's own windows come first, then the
// fallbacks.
void SleepHandler::FindWindows() {
  if (PlayerManager* player = PlayerManager::Instance()) {
    if (!sleepUI_) sleepUI_ = player->SleepUI();
    if (!timeSkipUI_) timeSkipUI_ = player->TimeSkipUI();
  }
  if (!sleepUI_) sleepUI_ = engine::FindFirst<::SleepUI>(true);
  if (!timeSkipUI_) timeSkipUI_ = TimeSkipUI::Instance();
}

// ClearEvents does not cover the wait for the end of the skip, so it is dropped here; otherwise
// the clock's event would keep a handler that is gone.
void SleepHandler::OnDestroy() { UnsubscribeFromEndOfSleep(); }

void SleepHandler::SetEvents() {
  SleepUI::OnSleepButtonClicked.Add(this, &SleepHandler::OnStartSleep);
  SleepUI::OnRVSleepButtonClicked.Add(this, &SleepHandler::OnRewardedSleep);
  SleepUI::OnCancelSleepClicked.Add(this, &SleepHandler::OnCancelSleep);
}

void SleepHandler::ClearEvents() {
  SleepUI::OnSleepButtonClicked.Remove(this, &SleepHandler::OnStartSleep);
  SleepUI::OnRVSleepButtonClicked.Remove(this, &SleepHandler::OnRewardedSleep);
  SleepUI::OnCancelSleepClicked.Remove(this, &SleepHandler::OnCancelSleep);
}

bool SleepHandler::SkipRuns() const {
  const TimeSystem* clock = TimeSystem::Instance();
  const ::TimeSkipUI* bar = timeSkipUI_.Get();
  return (clock != nullptr && clock->IsSkipMode()) || (bar != nullptr && bar->IsActiveSkipping());
}

void SleepHandler::EnterSleepMode(Shelter* shelter, int recoveryTime) {
  FindWindows();
  ::SleepUI* dialog = sleepUI_.Get();
  if (isSleeping_ || SkipRuns()) {
    engine::Log::Warning("The player cannot lie down while he sleeps or time is skipped");
    return;
  }
  if (dialog == nullptr) {
    engine::Log::Error("The player cannot lie down: the game scene has no sleep dialog");
    return;
  }
  // An open dialog keeps the recovery time it was opened with.
  if (dialog->IsShown()) return;
  if (recoveryTime < 1) {
    engine::Log::Warning("A sleep of " + std::to_string(recoveryTime) +
                         " minutes was asked for; the player sleeps one minute");
    // OnStartSleep refuses a time below 1, so a 0 left as it is would make the sleep button do
    // nothing.
    recoveryTime = 1;
  }
  if (PCInputHelper* cursor = Cursor()) cursor->EnableMouseCursor();
  // The pause comes after all the refusals, so a refused request leaves the game running.
  GameController::Pause();
  recoveryTime_ = recoveryTime;
  dialog->Init(shelter, recoveryTime);
}

void SleepHandler::OnStartSleep() {
  if (isSleeping_) return;
  FindWindows();
  TimeSystem* clock = TimeSystem::Instance();
  if (clock == nullptr || recoveryTime_ < 1) return;
  if (SkipRuns()) {
    engine::Log::Warning("A sleep cannot start while another time skip runs");
    return;
  }
  // Set before the skip is requested, so that code run by SkipTime already sees the player asleep.
  // A refused skip takes it back, and the dialog stays open because it has not been hidden yet.
  isSleeping_ = true;
  clock->Resume();
  if (!clock->SkipTime(recoveryTime_)) {
    isSleeping_ = false;
    return;
  }
  SubscribeToEndOfSleep();
  // The dialog closes before the bar opens: closing it resumes the game,
  // which would give the player his movement back during the skip.
  if (::SleepUI* dialog = sleepUI_.Get()) dialog->Hide();
  if (::TimeSkipUI* bar = timeSkipUI_.Get()) bar->Init(SkipTypes::Sleep, recoveryTime_, "");
  OnStartSleepAction.Invoke(PlayerActionsTypes::StartSleep);
  OnSleep.Invoke(true);
}

// Subscribed only for the length of one sleep, so the ends of other skips do not arrive here. The
// flag keeps Add and Remove paired however often these two are called.
void SleepHandler::SubscribeToEndOfSleep() {
  if (waitsForEndOfSkip_) return;
  TimeSystem::OnFinishSkipping.Add(this, &SleepHandler::OnFinishSleep);
  waitsForEndOfSkip_ = true;
}

void SleepHandler::UnsubscribeFromEndOfSleep() {
  if (!waitsForEndOfSkip_) return;
  TimeSystem::OnFinishSkipping.Remove(this, &SleepHandler::OnFinishSleep);
  waitsForEndOfSkip_ = false;
}

void SleepHandler::OnFinishSleep() {
  if (!isSleeping_) return;
  UnsubscribeFromEndOfSleep();
  if (AdsSystem* ads = AdsSystem::Instance(); ads != nullptr && ads->IsReadyToShowInterstitial()) {
    ads->TryToShowInterstitial(InterstitialPlacementTypes::OnFinishSleep);
  }
  // Listeners hear of the waking before Exit, so what they change is in place when the game is
  // saved, and IsSleeping() is still true for them.
  OnSleep.Invoke(false);
  Exit();
}

void SleepHandler::Exit() {
  if (!isSleeping_) return;
  isSleeping_ = false;
  ResumeClock();
  const GameController* controller = GameController::Instance();
  // No save during the tutorial; without a controller the game is saved.
  if (controller == nullptr || !controller->IsTutorial) {
    if (SaveSystem* save = SaveSystem::Instance()) save->Save(false);
  }
  if (PCInputHelper* cursor = Cursor()) cursor->DisableMouseCursor();
  GameController::Resume();
}

void SleepHandler::OnRewardedSleep() {
  if (isSleeping_) return;
  AdsSystem* ads = AdsSystem::Instance();
  // The reward may come after this handler is destroyed, so the callback holds a Ref and checks it
  // instead of using a bare this.
  const engine::Ref<SleepHandler> self(this);
  const bool shown =
      ads != nullptr && ads->TryToShowRewarded(RewardedPlacementTypes::ClaimTaskRewardX3, [self] {
        if (SleepHandler* handler = self.Get()) handler->FullRecovery();
      });
  // When a video is shown, nothing more happens here: the dialog stays up until the reward calls
  // FullRecovery.
  if (!shown) OnStartSleep();
}

void SleepHandler::FullRecovery() {
  if (isSleeping_) return;
  FindWindows();
  // No skip runs on this path; the flag is set so that Exit does not return at once. OnSleep is
  // not raised, and OnFullRecovery comes before Exit so that the save follows the recovery.
  isSleeping_ = true;
  if (::SleepUI* dialog = sleepUI_.Get()) dialog->Hide();
  OnFullRecovery.Invoke();
  Exit();
}

// Undoes the pause and the cursor of EnterSleepMode; nothing was slept, so nothing is saved.
void SleepHandler::OnCancelSleep() {
  FindWindows();
  if (::SleepUI* dialog = sleepUI_.Get()) dialog->Hide();
  ResumeClock();
  if (PCInputHelper* cursor = Cursor()) cursor->DisableMouseCursor();
  GameController::Resume();
}
