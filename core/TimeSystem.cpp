/*
 * Keeps the game clock as separate minute, hour and day counters and tells listeners when they
 * turn. Update passes real frame time to Advance, which scales it, gathers it in
 * secondsSinceStart_ and pays it out in whole game minutes. Pausing and skipping only change the
 * two scale factors, so both go through the same loop. Loading and resetting go through
 * SetTimeData, which sets the counters directly.
 */
#include "core/TimeSystem.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Storage.h"

namespace {
constexpr int kMaxMinutesPerFrame = 99;
}  // namespace

void TimeSystem::AfterInit() { engine::DontDestroyOnLoad(&sceneObject()); }

void TimeSystem::Start() {
  const int daySeconds = dayLengthMinutesPart_ * 60 + dayLengthSecondsPart_;
  // With the default 24 minutes a day is 1,440 real seconds, so a game minute lasts 1 second.
  minuteLengthTotal_ = static_cast<float>(daySeconds) / 24.0f / 60.0f;
  if (!(minuteLengthTotal_ > 0.0f)) {
    // A day of no length would complete minutes without end.
    engine::Log::Error("The length of a game day must be positive; one real minute is used");
    minuteLengthTotal_ = 60.0f / 24.0f / 60.0f * 24.0f;
  }
  minuteLengthReady_ = true;
  timeScale_ = 1.0f;
  // If LoadTime ran before Start, its time stands; the authored start would overwrite it.
  if (!isTimeLoaded_) {
    SetTimeData(TimeData{static_cast<float>(startTime_)});
  }
}

void TimeSystem::Update() {
  if (!timeStarted_ || !minuteLengthReady_) return;
  Advance(engine::Time::DeltaTime());
}

void TimeSystem::Advance(float frameTime) {
  secondsSinceStart_ += frameTime * timeScale_ * skipTimeScale_;
  // The comparison is strict: exactly one minute's worth of seconds waits for the next frame.
  if (!(secondsSinceStart_ > minuteLengthTotal_)) return;
  int round = 0;
  do {
    // The count is raised before the test, so 99 passes complete a minute and the 100th returns
    // with the unspent seconds still stored.
    if (++round == kMaxMinutesPerFrame + 1) {
      engine::Log::Error("More than 100 minutes in one frame. Probably wrong settings. Seconds since start - " +
                         std::to_string(secondsSinceStart_) + ", minute length total - " +
                         std::to_string(minuteLengthTotal_));
      return;
    }
    secondsSinceStart_ -= minuteLengthTotal_;
    activeMinute_ += 1;
    if (isSkipModeActive_) {
      skippingMinutes_ -= 1;
      if (skippingMinutes_ <= 0) StopSkip();
    }
    // Counters turn before their events go out: after day 0, 23:59 the NewDay listeners already
    // read day 1, 00:00.
    if (activeMinute_ >= MinutesInHour) {
      activeMinute_ = 0;
      activeHour_ += 1;
      if (activeHour_ >= HoursInDay) {
        activeHour_ = 0;
        activeDay_ += 1;
        OnNewDay(activeDay_);
      }
      OnNewHour(activeHour_);
    }
    OnNewMinute(activeMinute_);
  } while (secondsSinceStart_ > minuteLengthTotal_);
}

bool TimeSystem::SkipTime(int minutes) {
  if (isSkipModeActive_) return false;
  if (minutes < 1) {
    engine::Log::Warning("A time skip needs at least one minute; asked for " +
                         std::to_string(minutes));
    return false;
  }
  // Must be set before StartSkip, which works out the speed from it.
  skippingMinutes_ = minutes;
  StartSkip();
  return true;
}

void TimeSystem::StartSkip() {
  isSkipModeActive_ = true;
  // With the clock paused the skip waits for it: its speed is what it will be
  // once the clock runs again at its normal speed.
  const float clockSpeed = timeScale_ > 0.0f ? timeScale_ : 1.0f;
  // Advance multiplies this by timeScale_, so the clock speed is divided out here. With 1-second
  // minutes, 60 minutes in 3 seconds need a factor of 20, or 10 when the clock already runs at 2.
  skipTimeScale_ = minuteLengthTotal_ * static_cast<float>(skippingMinutes_) /
                   (SkippingProccessTime * clockSpeed);
  // A SkippingProccessTime of 0 would give an infinite factor; the skip then runs at the clock's
  // own speed.
  if (!std::isfinite(skipTimeScale_) || skipTimeScale_ <= 0.0f) skipTimeScale_ = 1.0f;
  OnStartSkipping.Invoke();
}

void TimeSystem::StopSkip() {
  isSkipModeActive_ = false;
  skipTimeScale_ = 1.0f;
  OnFinishSkipping.Invoke();
}

void TimeSystem::SetTimeData(const TimeData& data) {
  const float minutes = data.Minutes;
  // The casts drop the fractions: 1,930 minutes become day 1, hour 8, minute 10.
  activeDay_ = static_cast<int>(minutes / 24.0f / 60.0f);
  activeHour_ = static_cast<int>(std::fmod(minutes / 60.0f, 24.0f));
  activeMinute_ = static_cast<int>(std::fmod(minutes, 60.0f));
  // All three events go out even if nothing changed, after all the counters are set. The order is
  // minute, hour, day, the reverse of Advance.
  OnNewMinute(activeMinute_);
  OnNewHour(activeHour_);
  OnNewDay(activeDay_);
  timeScale_ = 1.0f;
  skipTimeScale_ = 1.0f;
}

void TimeSystem::ClearTime() {
  SetTimeData(TimeData{static_cast<float>(startTime_)});
  timeScale_ = 1.0f;
  skipTimeScale_ = 1.0f;
}

void TimeSystem::SaveTime() {
  TimeData data;
  // In doubles: a day count near the end of the int range must not overflow.
  data.Minutes = static_cast<float>(std::min(
      static_cast<double>(activeDay_) * 1440.0 + activeHour_ * 60.0 + activeMinute_, TimeData::kMaxMinutes));
  engine::Storage::Current().Saves().Save(TimeDataFilename, data);
}

void TimeSystem::LoadTime() {
  const TimeData data = engine::Storage::Current().Saves().Load<TimeData>(TimeDataFilename, TimeData{});
  // The store refuses a count outside 0 to TimeData::kMaxMinutes as damage (0 is kept).
  float minutes = data.Minutes;
  if (!std::isfinite(minutes) || minutes < 0.0f) minutes = 0.0f;
  SetTimeData(TimeData{minutes});
  isTimeLoaded_ = true;
  timeScale_ = 1.0f;
  skipTimeScale_ = 1.0f;
}

void TimeSystem::OnGameMinimized(bool doSave) {
  if (doSave) SaveTime();
}

float TimeSystem::GetHourAndMinutes() const {
  return static_cast<float>(activeHour_) + static_cast<float>(activeMinute_) / 60.0f;
}

float TimeSystem::GetTimeNormalized() const { return GetHourAndMinutes() / 24.0f; }

int TimeSystem::GetMinutesSinceDayStart() const { return activeHour_ * 60 + activeMinute_; }

int TimeSystem::GetHoursSinceStart() const {
  // Only turned hours count: with a start at 480 (08:00), day 0, 08:59 gives 0 and day 1, 08:00
  // gives 24.
  return activeHour_ + activeDay_ * 24 - startTime_ / 60;
}

void TimeSystem::OnStartTutorial() {
  timeScale_ = 0.0f;
  OnNewMinute(activeMinute_);
}

void TimeSystem::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  timeScale_ = setting.Block.Time ? 0.0f : 1.0f;
  // The tutorial's tempo shares skipTimeScale_ with skips, so a running skip keeps its own speed.
  if (!setting.Block.Time && !isSkipModeActive_) {
    skipTimeScale_ = setting.Block.TimeTutorialScale;
  }
}

void TimeSystem::OnFinishTutorial() {
  timeScale_ = 1.0f;
  skipTimeScale_ = 1.0f;
}

void TimeSystem::Fields(engine::FieldVisitor& v) {
  v.Field("dayLengthMinutesPart", dayLengthMinutesPart_);
  v.Field("dayLengthSecondsPart", dayLengthSecondsPart_);
  v.Field("startTime", startTime_);
}
