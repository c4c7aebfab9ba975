#pragma once

#include "engine/core/Event.h"

// The day counter, made by the message canvas. Every noon of days 1 to 49
// the player thinks how many days he has lived and how many remain of the
// fifty; at noon of day 50 OnDaysGone is raised (the window that says so
// opens once). A noon that passes during a time skip is reported at the
// first hour after the skip.
//
// OnDaysGone is raised at most once in the informer's life (one loaded game
// scene), whatever hours a skip makes it see.
class NewDayInformer {
 public:
  static constexpr int HourToShowMessage = 12;
  static constexpr int MinDayToShowMessage = 1;
  static constexpr int TargetDaysCount = 50;

  static inline engine::Event<> OnDaysGone;

  // Subscribes to the clock's hours.
  NewDayInformer();
  ~NewDayInformer();
  NewDayInformer(const NewDayInformer&) = delete;
  NewDayInformer& operator=(const NewDayInformer&) = delete;

  // Removes its clock subscription.
  void ClearEvents();

  bool IsNewDayMessageDelayed() const { return isNewDayMessageDelayed_; }

 private:
  void OnNewHour(int hour);

  bool isNewDayMessageDelayed_ = false;
  bool isDaysGoneRaised_ = false;
  bool subscribed_ = false;
};
