#pragma once

#include "core/IPausable.h"
#include "core/ITutoriable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/data/FieldVisitor.h"

// The saved game time, key "Time": game minutes since day 0, 00:00.
struct TimeData {
  float Minutes = 0.0f;

  template <class V>
  static void Fields(V& v) {
    v("Minutes", &TimeData::Minutes);
  }
};

// The game's clock: turns real seconds into game minutes, hours and days and
// raises one event per completed minute, hour and day; fast-forwards a number
// of minutes in a few real seconds (a skip); stores the time as "Time".
//
// Within one completed minute the order is: the skip's end (if it ends),
// NewDay, NewHour, NewMinute. At most 99 minutes complete in one frame; the
// rest waits for later frames.
class TimeSystem : public SingletonBehaviour<TimeSystem>, public IPausable, public ITutoriable {
 public:
  static constexpr const char* TimeDataFilename = "Time";
  static constexpr int HoursInDay = 24;
  static constexpr int MinutesInHour = 60;
  static constexpr int SecondsInMinute = 60;
  // Real seconds a skip lasts.
  static inline float SkippingProccessTime = 3.0f;

  static inline engine::Event<int> NewMinute;
  static inline engine::Event<int> NewHour;
  static inline engine::Event<int> NewDay;
  static inline engine::Event<> OnStartSkipping;
  static inline engine::Event<> OnFinishSkipping;

  int ActiveMinute() const { return activeMinute_; }
  int ActiveHour() const { return activeHour_; }
  int ActiveDay() const { return activeDay_; }
  int StartHour() const { return startTime_ / 60; }
  bool IsSkipMode() const { return isSkipModeActive_; }
  bool IsTimeLoaded() const { return isTimeLoaded_; }
  float MinuteLength() const { return minuteLengthTotal_; }

  // The game scene has started: the clock runs from now on.
  void OnGameStarted() { timeStarted_ = true; }
  // Fast-forwards `minutes` game minutes in about SkippingProccessTime real
  // seconds. Ignored while a skip runs; fewer than 1 minute is refused with a
  // warning. A skip asked for while the clock is paused waits for it.
  void SkipTime(int minutes);

  void Pause() override { timeScale_ = 0.0f; }
  void Resume() override { timeScale_ = 1.0f; }
  void SetTimeSpeed(float speed) { timeScale_ = speed; }
  void MultiplySpeed(float m) { timeScale_ *= m; }

  void SetTimeData(const TimeData& data);
  // A new game: the authored start time, both speeds 1.
  void ClearTime();
  void SaveTime();
  void LoadTime();
  void OnGameMinimized(bool doSave);

  float GetHourAndMinutes() const;
  float GetTimeNormalized() const;
  int GetMinutesSinceDayStart() const;
  // Game hours since the start of a new game.
  int GetHoursSinceStart() const;

  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;

  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v) {
    v.Field("dayLengthMinutesPart", dayLengthMinutesPart_);
    v.Field("dayLengthSecondsPart", dayLengthSecondsPart_);
    v.Field("startTime", startTime_);
  }

 protected:
  void AfterInit() override;
  virtual void OnNewDay(int day) { NewDay.Invoke(day); }
  virtual void OnNewHour(int hour) { NewHour.Invoke(hour); }
  virtual void OnNewMinute(int minute) { NewMinute.Invoke(minute); }

 private:
  void StartSkip();
  void StopSkip();
  // Completes the minutes due this frame.
  void Advance(float frameTime);

  int dayLengthMinutesPart_ = 24;
  int dayLengthSecondsPart_ = 0;
  int startTime_ = 480;
  float secondsSinceStart_ = 0.0f;
  float timeScale_ = 1.0f;
  int activeMinute_ = 0;
  int activeHour_ = 0;
  int activeDay_ = 0;
  float minuteLengthTotal_ = 1.0f;
  float skipTimeScale_ = 1.0f;
  int skippingMinutes_ = 0;
  bool timeStarted_ = false;
  bool isSkipModeActive_ = false;
  bool isTimeLoaded_ = false;
  bool minuteLengthReady_ = false;
};
