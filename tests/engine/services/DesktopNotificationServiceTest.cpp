/*
 * Tests the notification schedule, which is kept in a JSON file so that it survives from one run
 * of the game to the next. Destroying one service and making another on the same file plays the
 * part of a restart. Time comes from a member the tests move forward by hand. Initialize reads the
 * file and drops what is already due, Schedule and CancelAll write it again, and once the service
 * is installed a frame picks out what has come due since.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServiceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/Services.h"

namespace {

using namespace std::chrono_literals;

struct NotificationsTest : testing::Test {
  engine::Engine e;
  engine::ManualRunner run{e};
  std::filesystem::path folder = services_test::FreshFolder();
  std::filesystem::path file = folder / "notifications.json";
  // The service asks for the time through a lambda that reads this member, so adding to it takes
  // effect at once, even for a service that already exists.
  std::chrono::system_clock::time_point now{std::chrono::seconds(1'700'000'000)};

  std::unique_ptr<engine::DesktopNotificationService> Make() {
    return std::make_unique<engine::DesktopNotificationService>(
        engine::MainThreadQueue::Ensure(e).Poster(), file, [this] { return now; });
  }
  // The number i appears in the title and the custom data, so a test can tell which reminders are
  // left; hours is the delay from the moment of scheduling.
  static engine::LocalNotification Reminder(int i, int hours) {
    return {"Title " + std::to_string(i),
            "Text",
            engine::LocalNotification::Delay(hours, 0, 0),
            "kelvane",
            "survival",
            "Notification #" + std::to_string(i)};
  }
  size_t FilesInFolder() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(NotificationsTest, TheScheduleIsPersistedAndReadBackByTheNextRun) {
  {
    // The inner scope destroys this service before the file is read, so the second one below can
    // know the schedule only from disk.
    auto n = Make();
    n->Initialize();
    EXPECT_EQ(n->Schedule(Reminder(0, 12)), 1);
    EXPECT_EQ(n->Schedule(Reminder(1, 24)), 2);
  }
  const auto doc = nlohmann::ordered_json::parse(services_test::ReadAll(file));
  EXPECT_EQ(doc["nextId"], 3);
  ASSERT_EQ(doc["notifications"].size(), 2u);
  // fireAt is a point in time, not a delay: 1700000000 plus 24 hours of 3600 s is 1700086400. A
  // stored delay would start again with every run.
  EXPECT_EQ(doc["notifications"][1].dump(),
            R"({"id":2,"title":"Title 1","text":"Text","fireAt":1700086400,)"
            R"("smallIcon":"kelvane","largeIcon":"survival","customData":"Notification #1"})");
  EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left";

  auto next = Make();
  next->Initialize();
  ASSERT_EQ(next->Scheduled().size(), 2u);
  EXPECT_EQ(next->Scheduled()[0].notification.customData, "Notification #0");
  EXPECT_EQ(next->Schedule(Reminder(2, 1)), 3) << "ids carry on";
}

TEST_F(NotificationsTest, DueNotificationsLeaveTheSchedule) {
  {
    auto n = Make();
    n->Initialize();
    // The reminders are due after 1, 3 and 5 hours. At 2 hours the first is gone and two remain;
    // at 4 hours the second goes as well and one remains.
    n->Schedule(Reminder(0, 1));
    n->Schedule(Reminder(1, 3));
    n->Schedule(Reminder(2, 5));
  }
  now += 2h;  // the game was closed while the first came due
  auto n = Make();
  n->Initialize();
  ASSERT_EQ(n->Scheduled().size(), 2u);
  EXPECT_EQ(n->Scheduled()[0].notification.title, "Title 1");

  // Moving n hands the service over and leaves n empty, so it has to be fetched again through
  // Services. Installing it is what lets run.Step reach it.
  engine::Services::Ensure(e).Install(std::move(n));
  auto& running = dynamic_cast<engine::DesktopNotificationService&>(
      engine::Services::Current().Notifications());
  engine::LogCapture log;
  now += 2h;  // one comes due while it runs
  run.Step(0.02f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Notification due: Title 1"));
  EXPECT_EQ(running.Scheduled().size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(services_test::ReadAll(file))["notifications"].size(), 1u);
}

TEST_F(NotificationsTest, CancelAllEmptiesTheSchedule) {
  auto n = Make();
  n->Schedule(Reminder(0, 1));  // before Initialize: still kept
  n->CancelAll();
  EXPECT_TRUE(n->Scheduled().empty());
  // Cancelling writes an empty list and does not delete the file, so it can still be parsed.
  EXPECT_TRUE(nlohmann::json::parse(services_test::ReadAll(file))["notifications"].empty());
}

TEST_F(NotificationsTest, ADamagedScheduleIsKeptAsideAndReplaced) {
  // The only entry has an id but no title, text or time, and that is enough to reject the whole
  // file. Its nextId of 4 is dropped as well, which is why the first id afterwards is 1.
  services_test::WriteAll(file, R"({"nextId": 4, "notifications": [{"id": 1}]})");
  engine::LogCapture log;
  auto n = Make();
  n->Initialize();
  EXPECT_TRUE(n->Scheduled().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept aside"));
  std::filesystem::path aside = file;
  aside += ".damaged";
  // The copy must match the old text exactly, so nothing is lost when the next Schedule writes a
  // new file under the original name.
  EXPECT_EQ(services_test::ReadAll(aside), R"({"nextId": 4, "notifications": [{"id": 1}]})");
  EXPECT_EQ(n->Schedule(Reminder(0, 1)), 1);
  EXPECT_EQ(nlohmann::json::parse(services_test::ReadAll(file))["notifications"].size(), 1u);
}

TEST_F(NotificationsTest, ANegativeDelayIsRefused) {
  engine::LogCapture log;
  auto n = Make();
  auto bad = Reminder(0, 0);
  bad.delay = -1s;
  // Ids start at 1, so 0 is free to mean that nothing was scheduled.
  EXPECT_EQ(n->Schedule(bad), 0);
  EXPECT_TRUE(n->Scheduled().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "negative"));
}
