#pragma once

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "progression/tutorial/PlayerActionsTypes.h"

class Shelter;
class SleepUI;
class TimeSkipUI;

// The player's sleep, on the player's object. Lying down in a shelter pauses
// the game and opens the sleep dialog; from there the player sleeps (the
// clock skips the minutes that fill his energy while the skip bar shows, the
// needs and the health hear that he sleeps, and the game is saved when he
// wakes), takes the full recovery at once for a rewarded video, or cancels.
//
// One sleep or skip at a time: lying down or sleeping is refused while the
// clock skips or the skip bar shows, and a second sleep while one runs is
// ignored.
class SleepHandler : public engine::Component, public IEventable, public ITutoriable {
 public:
  static inline engine::Event<bool> OnSleep;  // true when the player falls asleep, false on waking
  static inline engine::Event<> OnFullRecovery;
  static inline engine::Event<PlayerActionsTypes> OnStartSleepAction;

  // The player lies down in `shelter`; `recoveryTime` is the game minutes of
  // sleep that fill his energy (at least 1). Refused, with a warning, while
  // the player sleeps or a time skip runs.
  void EnterSleepMode(Shelter* shelter, int recoveryTime);
  bool IsSleeping() const { return isSleeping_; }
  int RecoveryTime() const { return recoveryTime_; }

  // The dialog's answers (its buttons raise its events; these are what they
  // lead to). Sleep: the clock skips the recovery time. Rewarded: a video
  // for the full recovery, or a normal sleep when no video can be shown.
  void OnStartSleep();
  void OnRewardedSleep();
  void OnCancelSleep();
  // The rewarded video's reward: energy and health full at once, no game
  // time passes, the game is saved.
  void FullRecovery();

  void Start() override;
  void OnDestroy() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override {}
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override {}

 private:
  // A skip runs (the clock's or the bar's): no sleep may start.
  bool SkipRuns() const;
  void FindWindows();
  // The clock's skip of the sleep ended.
  void OnFinishSleep();
  // Awake again: the clock and the game run, the game is saved.
  void Exit();
  void SubscribeToEndOfSleep();
  void UnsubscribeFromEndOfSleep();

  engine::Ref<::SleepUI> sleepUI_;
  engine::Ref<::TimeSkipUI> timeSkipUI_;
  int recoveryTime_ = 0;
  bool isSleeping_ = false;
  bool waitsForEndOfSkip_ = false;
};
