#include "core/TimeSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeRepresentation.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// Records the clock's events as text.
struct ClockLog {
  std::vector<std::string> events;
  ClockLog() {
    TimeSystem::NewMinute.Add(this, &ClockLog::Minute);
    TimeSystem::NewHour.Add(this, &ClockLog::Hour);
    TimeSystem::NewDay.Add(this, &ClockLog::Day);
    TimeSystem::OnStartSkipping.Add(this, &ClockLog::SkipStart);
    TimeSystem::OnFinishSkipping.Add(this, &ClockLog::SkipEnd);
  }
  ~ClockLog() {
    TimeSystem::NewMinute.RemoveAll(this);
    TimeSystem::NewHour.RemoveAll(this);
    TimeSystem::NewDay.RemoveAll(this);
    TimeSystem::OnStartSkipping.RemoveAll(this);
    TimeSystem::OnFinishSkipping.RemoveAll(this);
  }
  void Minute(int m) { events.push_back("m" + std::to_string(m)); }
  void Hour(int h) { events.push_back("h" + std::to_string(h)); }
  void Day(int d) { events.push_back("d" + std::to_string(d)); }
  void SkipStart() { events.push_back("skip start"); }
  void SkipEnd() { events.push_back("skip end"); }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

// The boot scene's clock (a game minute lasts one real second), started as
// the game scene does.
class TimeSystemTest : public ::testing::Test {
 protected:
  TimeSystemTest() : world({folder.Path()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);  // tests step whole game minutes
    clock = TimeSystem::Instance();
    clock->OnGameStarted();
    log.events.clear();
  }
  // Sets the time and forgets the events that raised.
  void SetTime(int day, int hour, int minute) {
    clock->SetTimeData(TimeData{static_cast<float>(day * 1440 + hour * 60 + minute)});
    log.events.clear();
  }
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  TimeSystem* clock = nullptr;
  ClockLog log;
};

TEST_F(TimeSystemTest, NewGameStartsAtTheAuthoredTime) {
  EXPECT_EQ(clock->ActiveDay(), 0);
  EXPECT_EQ(clock->ActiveHour(), 8);
  EXPECT_EQ(clock->ActiveMinute(), 0);
  EXPECT_EQ(clock->GetHoursSinceStart(), 0);
  EXPECT_FLOAT_EQ(clock->MinuteLength(), 1.0f);
  SetTime(1, 7, 0);
  EXPECT_EQ(clock->GetHoursSinceStart(), 23);
}

TEST_F(TimeSystemTest, MinuteEndingADayRaisesDayHourMinuteInOrder) {
  SetTime(0, 23, 59);
  world.Run().Step(1.05f);
  EXPECT_EQ(log.events, (std::vector<std::string>{"d1", "h0", "m0"}));
  EXPECT_EQ(clock->ActiveDay(), 1);
}

TEST_F(TimeSystemTest, SettingTheTimeRaisesMinuteHourDayAndPauseStopsTheClock) {
  clock->SetTimeData(TimeData{2 * 1440 + 13 * 60 + 5});
  EXPECT_EQ(log.events, (std::vector<std::string>{"m5", "h13", "d2"}));
  log.events.clear();
  clock->Pause();
  world.Run().StepFrames(5, 1.0f);
  EXPECT_TRUE(log.events.empty());
  clock->Resume();
  world.Run().Step(1.01f);
  EXPECT_EQ(log.events, (std::vector<std::string>{"m6"}));
}

TEST_F(TimeSystemTest, AtMost99MinutesInOneFrameTheRestLater) {
  engine::LogCapture errors;
  SetTime(0, 8, 0);
  world.Run().Step(150.5f);
  EXPECT_EQ(log.Count("m"), 99);
  EXPECT_EQ(errors.Count(engine::LogLevel::Error, "More than 100 minutes in one frame"), 1);
  world.Run().Step(0.01f);  // the carried seconds complete the other 51
  EXPECT_EQ(log.Count("m"), 150);
  EXPECT_EQ(clock->GetMinutesSinceDayStart(), 8 * 60 + 150);
}

TEST_F(TimeSystemTest, SkipEndsByItsMinuteCountBeforeThatMinutesEvents) {
  SetTime(0, 8, 0);
  clock->SkipTime(1);
  EXPECT_TRUE(clock->IsSkipMode());
  world.Run().Step(2.9f);  // a 1-minute skip lasts 3 real seconds
  EXPECT_EQ(log.events, (std::vector<std::string>{"skip start"}));
  world.Run().Step(0.2f);
  EXPECT_EQ(log.events, (std::vector<std::string>{"skip start", "skip end", "m1"}));
  EXPECT_FALSE(clock->IsSkipMode());

  // 120 minutes pass in about 3 real seconds.
  log.events.clear();
  clock->SkipTime(120);
  clock->SkipTime(30);  // ignored while the first skip runs
  world.Run().StepSeconds(3.1, 1.0f / 60.0f);
  EXPECT_EQ(log.Count("m"), 120);
  EXPECT_EQ(log.Count("skip end"), 1);
  EXPECT_EQ(clock->ActiveHour(), 10);
}

TEST_F(TimeSystemTest, ZeroMinuteAndPausedSkipsDoNotPoisonTheClock) {
  engine::LogCapture warnings;
  SetTime(0, 8, 0);
  clock->SkipTime(0);
  EXPECT_FALSE(clock->IsSkipMode());
  EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, "at least one minute"));

  // Asked for while paused, the skip waits and then runs at its normal pace.
  clock->Pause();
  clock->SkipTime(60);
  world.Run().StepFrames(10, 0.5f);
  EXPECT_EQ(log.Count("m"), 0);
  clock->Resume();
  world.Run().StepSeconds(3.1, 1.0f / 60.0f);
  EXPECT_EQ(log.Count("m"), 60);
  EXPECT_FALSE(clock->IsSkipMode());
  world.Run().Step(1.01f);
  EXPECT_EQ(log.Count("m"), 61);  // back to one minute a second
}

TEST_F(TimeSystemTest, SavedTimeRoundTripsAndTutorialBlocksTheClock) {
  SetTime(3, 17, 42);
  clock->SaveTime();
  SetTime(0, 0, 0);
  clock->LoadTime();
  EXPECT_EQ(clock->ActiveDay(), 3);
  EXPECT_EQ(clock->GetMinutesSinceDayStart(), 17 * 60 + 42);
  EXPECT_TRUE(clock->IsTimeLoaded());

  TutorialUI::TutorialStateSetting blocked;
  blocked.Block.Time = true;
  clock->OnUpdateTutorialState(blocked);
  log.events.clear();
  world.Run().StepFrames(3, 1.0f);
  EXPECT_TRUE(log.events.empty());
  clock->Resume();  // a window closing during the tutorial lets the clock run
  world.Run().Step(1.01f);
  EXPECT_EQ(log.Count("m"), 1);
}

// A saved minute count beyond the int range would give a negative day: it is refused as
// damage, and a clock on the last day of that range saves without overflowing.
TEST_F(TimeSystemTest, SavedTimesBeyondTheIntRangeAreRefusedAndTheLastDaySaves) {
  engine::SaveStore& saves = engine::Storage::Current().Saves();
  for (const char* json : {R"({"Minutes":1e13})", R"({"Minutes":-5})", R"({"Minutes":2147483904})"}) {
    SCOPED_TRACE(json);
    ASSERT_TRUE(saves.SaveJson(TimeSystem::TimeDataFilename, json));
    engine::LogCapture capture;
    clock->LoadTime();
    EXPECT_EQ(clock->ActiveDay(), 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"Time\" is damaged"));
  }
  clock->SetTimeData(TimeData{2147483520.0f});  // day 1491308, 02:00
  ASSERT_EQ(clock->ActiveDay(), 1491308);
  world.Run().StepFrames(22 * 60 + 59, 1.0f);  // to 23:59 of that day
  clock->SaveTime();
  clock->LoadTime();
  EXPECT_GE(clock->ActiveDay(), 1491308);
}

TEST(TimeRepresentationText, FormatsAndANonNegativeTooltip) {
  EXPECT_EQ(TimeRepresentation::Format(TimeRepresentation::TimeFormat::Long, 8, 5), "08:05");
  EXPECT_EQ(TimeRepresentation::Format(TimeRepresentation::TimeFormat::Long, 23, 59), "23:59");
  EXPECT_EQ(TimeRepresentation::Format(TimeRepresentation::TimeFormat::Short, 0, 7), "12:07 AM");
  EXPECT_EQ(TimeRepresentation::Format(TimeRepresentation::TimeFormat::Short, 13, 30), "01:30 PM");
  // Keys stand in for texts when no table is loaded: the figures are what counts.
  const std::string early = TimeRepresentation::DescriptionText(-3);
  EXPECT_EQ(early.find('-'), std::string::npos) << early;
  const std::string later = TimeRepresentation::DescriptionText(26);
  EXPECT_NE(later.find(" 1"), std::string::npos) << later;
  EXPECT_NE(later.find(" 2"), std::string::npos) << later;
}

}  // namespace
