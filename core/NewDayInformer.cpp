/*
 * Turns the clock's hourly event into one report a day. OnNewHour filters by day, then by hour and
 * skip mode; a noon met during a skip leaves a flag that a later hour outside the skip uses up.
 */
#include "core/NewDayInformer.h"

#include <string>

#include "core/LocalizationIDs.h"
#include "core/TimeSystem.h"
#include "player/PlayerManager.h"

NewDayInformer::NewDayInformer() {
  TimeSystem::NewHour.Add(this, &NewDayInformer::OnNewHour);
  subscribed_ = true;
}

NewDayInformer::~NewDayInformer() { ClearEvents(); }

void NewDayInformer::ClearEvents() {
  // The flag lets the destructor run after an explicit ClearEvents without removing twice.
  if (subscribed_) TimeSystem::NewHour.Remove(this, &NewDayInformer::OnNewHour);
  subscribed_ = false;
}

void NewDayInformer::OnNewHour(int hour) {
  const TimeSystem* clock = TimeSystem::Instance();
  if (clock == nullptr) return;
  const int day = clock->ActiveDay();
  if (day < MinDayToShowMessage || day > TargetDaysCount) return;
  const bool skipping = clock->IsSkipMode();
  if (hour == HourToShowMessage) {
    if (skipping) {
      isNewDayMessageDelayed_ = true;
      return;
    }
  } else if (!isNewDayMessageDelayed_ || skipping) {
    return;
  }

  // The day is read now, not at the missed noon: a skip over noon of day 3 that ends on day 4
  // reports 4 lived and 46 left.
  if (day < TargetDaysCount) {
    if (PlayerManager* player = PlayerManager::Instance()) {
      player->Thought(Localize(LocalizationIDs::Thought_ILiveHere) + " " + std::to_string(day) +
                      " " + Localize(LocalizationIDs::Thought_LivedDaysLeft) + " " +
                      std::to_string(TargetDaysCount - day) + " " +
                      Localize(LocalizationIDs::Menu_Daysd));
    }
  } else if (!isDaysGoneRaised_) {
    // Set before the event, so a handler that advances the clock cannot raise it again.
    isDaysGoneRaised_ = true;
    OnDaysGone.Invoke();
  }
  isNewDayMessageDelayed_ = false;
}
