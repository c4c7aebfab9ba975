#pragma once

#include "core/IPausable.h"
#include "core/ITutoriable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/data/FieldVisitor.h"
#include "engine/storage/RecordRange.h"

// The saved game time, key "Time": game minutes since day 0, 00:00.
struct TimeData {
  // The clock counts minutes, hours and days in ints: a count beyond the int range would
  // give a negative day, so it is refused as damage. This is the largest float below 2^31.
  static constexpr double kMaxMinutes = 2147483520.0;

  float Minutes = 0.0f;

  template <class V>
  static void Fields(V& v) {
    v("Minutes", &TimeData::Minutes, engine::record::Range{0.0, kMaxMinutes});
  }
};

// Game time for everything that follows the day: kept across scenes, still
// until OnGameStarted, then advanced each frame by the frame time times the
// pause scale (0 or 1) times the skip speed. One game minute lasts
// MinuteLength() real seconds (the authored day length over 1,440).
//
// Listeners may rely on this order inside one completed minute: a skip that
// runs out ends first (OnFinishSkipping), then NewDay(day) if the day turned,
// NewHour(0..23) if the hour turned, and always NewMinute(0..59). A frame
// completes 99 minutes at most and carries the rest to the next frames, so a
// long frame or a fast skip never stalls the game in one step. The saved
// form is TimeData under "Time".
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
  // seconds; true when the skip started. Refused while a skip runs (skips do
  // not stack); fewer than 1 minute is refused with a warning. A skip asked
  // for while the clock is paused waits for it.
  bool SkipTime(int minutes);

  void Pause() override { timeScale_ = 0.0f; }
  void Resume() override { timeScale_ = 1.0f; }
  void SetTimeSpeed(float speed) { timeScale_ = speed; }
  void MultiplySpeed(float m) { timeScale_ *= m; }

  void SetTimeData(const TimeData& data);
  // Back to day 0 at the authored start minute, running at normal speed.
  void ClearTime();
  void SaveTime();
  void LoadTime();
  void OnGameMinimized(bool doSave);

  float GetHourAndMinutes() const;
  float GetTimeNormalized() const;
  int GetMinutesSinceDayStart() const;
  // Whole game hours counted from the new game's start hour (0 at the
  // start); what every "comes back after n hours" rule compares.
  int GetHoursSinceStart() const;

  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;

  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);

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
