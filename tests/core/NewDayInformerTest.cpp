#include "core/NewDayInformer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeSystem.h"
#include "core/ui/MessagesUI.h"
#include "tests/support/SurvivalWorld.h"

namespace {

// The day counter of the survival world's message canvas, with the clock
// set by hand (and paused, so that only the hours set here pass).
class NewDayInformerTest : public ::testing::Test {
 protected:
  NewDayInformerTest() {
    Wait(1.5f);  // thoughts count from the first second of play
    MessagesUI::OnShowText.Listen(this, [this](const std::string& text) { shown.push_back(text); });
    NewDayInformer::OnDaysGone.Listen(this, [this] { ++daysGone; });
    informer = w.messages->DayCounter();
  }
  ~NewDayInformerTest() override {
    MessagesUI::OnShowText.RemoveAll(this);
    NewDayInformer::OnDaysGone.RemoveAll(this);
  }

  // The clock set to `day`, `hour`:00 (which raises that hour), then paused.
  void At(int day, int hour) {
    TimeSystem* clock = TimeSystem::Instance();
    clock->SetTimeData(TimeData{static_cast<float>(day * 1440 + hour * 60)});
    clock->Pause();
  }
  // Engine time passes (a shown thought goes away); the clock stands.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) w.world.Run().Step(0.1f);
  }
  // What the player was shown since the last call.
  std::vector<std::string> Shown() {
    Wait(8.0f);
    std::vector<std::string> out;
    out.swap(shown);
    return out;
  }

  testsupport::SurvivalWorld w;
  NewDayInformer* informer = nullptr;
  std::vector<std::string> shown;
  int daysGone = 0;
};

TEST_F(NewDayInformerTest, EachNoonOfTheFiftyDaysThePlayerCountsThem) {
  struct Case {
    int day, hour;
    const char* thought;  // null: none
  };
  const Case cases[] = {
      {0, 12, nullptr},
      {1, 12, "Days survived: 1 — I must hold out another 49 d"},
      {10, 11, nullptr},
      {10, 12, "Days survived: 10 — I must hold out another 40 d"},
      {10, 13, nullptr},
      {49, 12, "Days survived: 49 — I must hold out another 1 d"},
      {51, 12, nullptr},
  };
  for (const Case& c : cases) {
    At(c.day, c.hour);
    const std::vector<std::string> expected =
        c.thought ? std::vector<std::string>{c.thought} : std::vector<std::string>{};
    EXPECT_EQ(Shown(), expected) << c.day << " " << c.hour;
  }
  EXPECT_EQ(daysGone, 0);
}

TEST_F(NewDayInformerTest, ANoonPassedInASkipIsToldAtTheFirstHourAfterIt) {
  At(10, 9);
  Shown();
  TimeSystem* clock = TimeSystem::Instance();
  clock->Resume();
  ASSERT_TRUE(clock->SkipTime(4 * 60));  // 09:00 to 13:00, noon asleep
  std::vector<int> hoursHeard;
  const auto id = TimeSystem::NewHour.Listen(this, [&hoursHeard](int h) { hoursHeard.push_back(h); });
  while (clock->IsSkipMode()) w.world.Run().Step(1.0f / 60.0f);
  clock->Pause();
  TimeSystem::NewHour.Remove(id);
  // The skip ends on the minute that completes 13:00, before that hour is
  // raised: 13:00 is the first hour after the skip.
  EXPECT_EQ(hoursHeard.back(), 13);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Days survived: 10 — I must hold out another 40 d"});
  EXPECT_FALSE(informer->IsNewDayMessageDelayed());
  At(10, 14);
  EXPECT_TRUE(Shown().empty()) << "told once";
}

TEST_F(NewDayInformerTest, TheFiftiethNoonRaisesTheEventOnceEvenWhenASkipCarriesANoonIntoIt) {
  // Day 49's noon passes in a skip that lasts into day 50.
  At(49, 11);
  TimeSystem* clock = TimeSystem::Instance();
  clock->Resume();
  ASSERT_TRUE(clock->SkipTime(14 * 60));  // to day 50, 01:00
  while (clock->IsSkipMode()) w.world.Run().Step(1.0f / 60.0f);
  clock->Pause();
  EXPECT_EQ(clock->ActiveDay(), 50);
  EXPECT_EQ(daysGone, 1) << "told at the first hour after the skip, on day 50";
  At(50, 12);  // day 50's own noon
  EXPECT_EQ(daysGone, 1);
  At(50, 12);
  EXPECT_EQ(daysGone, 1);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NewDayInformerTest, ClearedItHearsNoMoreHours) {
  informer->ClearEvents();
  At(10, 12);
  At(50, 12);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(daysGone, 0);
}

}  // namespace
