/*
 * Checks that the Notification component turns its list of reminders into scheduled notifications,
 * and that starting the game again replaces them. The first test uses the real desktop service
 * with a schedule file and a fixed clock, so each simulated start finds what the one before it
 * left. The second uses the fake service to count calls.
 */
#include "progression/services/Notification.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/Services.h"
#include "tests/progression/ads/AdsTestWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using adstest::AdsWorld;

constexpr const char* kReminders = R"({"name": "Device Services", "components": [
  {"type": "Notification", "fields": {"_data": [
    {"LocalCodeHeader": "Notification_Fire_Header", "LocalCodeDescription": "Notification_Fire_Desc", "Hours": 6},
    {"LocalCodeHeader": "Notification_Hungry_Header", "LocalCodeDescription": "Notification_Hungry_Desc", "Hours": 24},
    {"LocalCodeHeader": "Notification_Missed_Header", "LocalCodeDescription": "Notification_Missed_Desc", "Hours": 72}]}}]})";

TEST(Notification, EachStartReplacesTheRemindersSoTwoStartsLeaveOneSetInTheSchedule) {
  // Made outside the loop so that the schedule file survives from one start to the next, while the
  // world and the service are new each time.
  testsupport::TempFolder folder;
  const std::filesystem::path schedule = folder.Path() / engine::DesktopNotificationService::kFileName;
  // The clock stands still at the same moment as nowSeconds, so fire times can be compared
  // exactly. The 6-hour reminder is due at 1800000000 + 6 * 3600 = 1800021600.
  const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
  const int64_t nowSeconds = 1'800'000'000;
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    AdsWorld w;
    // Installed before the component is built, so that its reminders go to this service and its
    // file.
    auto& service = engine::Services::Current().Install(std::make_unique<engine::DesktopNotificationService>(
        engine::MainThreadQueue::Ensure(w.World().Engine()).Poster(), schedule, [now] { return now; }));
    w.World().Build(kReminders);
    w.Frames(1);
    const std::vector<engine::ScheduledNotification> scheduled = service.Scheduled();
    ASSERT_EQ(scheduled.size(), 3u) << "no duplicates of an earlier start";
    const int hours[] = {6, 24, 72};
    const char* titles[] = {"Notification_Fire_Header", "Notification_Hungry_Header", "Notification_Missed_Header"};
    for (size_t i = 0; i < scheduled.size(); ++i) {
      const engine::LocalNotification& n = scheduled[i].notification;
      // Reminders are numbered from 0 in the order of the data list.
      EXPECT_EQ(n.customData, "Notification #" + std::to_string(i));
      EXPECT_EQ(n.title, engine::Localization::Shared().Get(titles[i]));
      EXPECT_NE(n.title, titles[i]) << "the key has a text";
      EXPECT_FALSE(n.text.empty());
      EXPECT_EQ(n.smallIcon, "kelvane");
      EXPECT_EQ(n.largeIcon, "survival");
      EXPECT_EQ(scheduled[i].fireAtUnixSeconds, nowSeconds + hours[i] * 3600);
    }
  }
  // What the second start left is what the device keeps.
  AdsWorld w;
  // No Notification component is built here, so the three reminders can only have come from the
  // file; leftovers of the first start would make six.
  engine::DesktopNotificationService reread(engine::MainThreadQueue::Ensure(w.World().Engine()).Poster(), schedule,
                                            [now] { return now; });
  reread.Initialize();
  EXPECT_EQ(reread.Scheduled().size(), 3u);
}

TEST(Notification, AnEmptyListSchedulesNothingAfterStartingTheService) {
  AdsWorld w;
  w.World().Build(R"({"name": "Device Services", "components": [{"type": "Notification", "fields": {"_data": []}}]})");
  w.Frames(1);
  // The service is started even with nothing to schedule.
  EXPECT_EQ(w.Fakes().notifications->InitializeCalls(), 1);
  EXPECT_TRUE(w.Fakes().notifications->History().empty());
}

}  // namespace
