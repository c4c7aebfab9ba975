/*
 * Checks the analytics log, which holds one JSON object per line, and the start-up check that has
 * to succeed before an app object is available. LogEvent is called directly and the file is read
 * back straight away, with no frame in between. CheckAndFixDependenciesAsync answers later, so
 * those tests step the runner until the callback has run. A fixed clock is passed in where whole
 * lines are compared.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "ServiceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/DesktopAppAnalyticsService.h"

namespace {

// The odd 123 milliseconds make sure the fraction of a second reaches the "at" text, where a whole
// second would show only zeros.
std::chrono::system_clock::time_point FixedTime() {
  return std::chrono::system_clock::time_point(std::chrono::milliseconds(1714564800123LL));
}

// Members are built in the order written, and the service's initialiser uses both e and folder, so
// it has to stay last. The tests never create the "save" folder; writing the first event has to do
// that.
struct AppAnalyticsTest : testing::Test {
  engine::Engine e;
  engine::ManualRunner run{e};
  std::filesystem::path folder = services_test::FreshFolder();
  engine::DesktopAppAnalyticsService analytics{engine::MainThreadQueue::Ensure(e).Poster(),
                                               folder / "save" / "app-analytics.jsonl", "app-1",
                                               &FixedTime};
};

}  // namespace

TEST_F(AppAnalyticsTest, EachEventIsOneJsonLineWithTypedParametersInOrder) {
  // 18.5 has an exact binary form, so it prints as 18.5 whether it is held as a float or a double.
  // A value such as 0.1f could print extra digits once widened.
  analytics.LogEvent("death", {{"time", 18.5f}});
  analytics.LogEvent("Shop_Buy_Item", {{"price", 50}, {"type", "Food"}, {"id", "Item_Bread_Name"}});
  analytics.LogEvent("Tutorial", {{"tutorial_number", 3}, {"state", "Торт"}});
  analytics.LogEvent("whole", {{"value", 2.0}});
  analytics.LogEvent("DAYS_GONE");

  const auto lines = services_test::Lines(analytics.EventsFile());
  ASSERT_EQ(lines.size(), 5u);
  // Compares raw text because parsing into nlohmann::json sorts the keys and would hide a wrong
  // order. The parameters price, type, id are not alphabetical, so a sorted writer would fail
  // here.
  EXPECT_EQ(lines[0],
            R"({"at":"2024-05-01T12:00:00.123Z","event":"death","params":{"time":18.5}})");
  EXPECT_EQ(lines[1],
            R"({"at":"2024-05-01T12:00:00.123Z","event":"Shop_Buy_Item","params":{"price":50,)"
            R"("type":"Food","id":"Item_Bread_Name"}})");
  EXPECT_EQ(lines[2], R"({"at":"2024-05-01T12:00:00.123Z","event":"Tutorial","params":)"
                      R"({"tutorial_number":3,"state":"Торт"}})");
  // A float that happens to be whole still reads back as a float.
  const auto whole = nlohmann::json::parse(lines[3]);
  EXPECT_TRUE(whole["params"]["value"].is_number_float());
  EXPECT_TRUE(nlohmann::json::parse(lines[1])["params"]["price"].is_number_integer());
  EXPECT_EQ(lines[4], R"({"at":"2024-05-01T12:00:00.123Z","event":"DAYS_GONE","params":{}})");
}

TEST_F(AppAnalyticsTest, MalformedEventsAreRefused) {
  engine::LogCapture log;
  analytics.LogEvent("");
  analytics.LogEvent("Quest", {{"quest_number", 1}, {"quest_number", 2}});
  analytics.LogEvent("Quest", {{"", 1}});
  // One error for each refusal: an empty event name, a repeated parameter name and an empty
  // parameter name. The file does not exist afterwards, so refused events are turned away before
  // anything is opened for writing.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_FALSE(std::filesystem::exists(analytics.EventsFile()));
}

TEST_F(AppAnalyticsTest, TheDependencyCheckContinuesOnTheMainThread) {
  std::optional<engine::DependencyStatus> status;
  std::thread::id where;
  analytics.CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) {
    status = s;
    where = std::this_thread::get_id();
  });
  // No frame has run since the request, so the app must not exist yet; callers have to wait for
  // the callback before using it.
  EXPECT_EQ(analytics.DefaultApp(), nullptr);
  ASSERT_TRUE(services_test::StepUntilReal(run, [&] { return status.has_value(); }));
  EXPECT_EQ(*status, engine::DependencyStatus::Available);
  EXPECT_EQ(where, std::this_thread::get_id());
  ASSERT_NE(analytics.DefaultApp(), nullptr);
  EXPECT_EQ(analytics.DefaultApp()->appId, "app-1");
}

TEST_F(AppAnalyticsTest, AnUnwritableDataFolderMakesTheSdkUnavailable) {
  engine::LogCapture log;
  // A regular file used as the parent folder makes writing fail for any user. Removing write
  // permission would not stop a test run as root.
  services_test::WriteAll(folder / "blocker", "a file where the folder should be");
  engine::DesktopAppAnalyticsService blocked(engine::MainThreadQueue::Ensure(e).Poster(),
                                             folder / "blocker" / "app-analytics.jsonl", "app-1");
  std::optional<engine::DependencyStatus> status;
  blocked.CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) { status = s; });
  ASSERT_TRUE(services_test::StepUntilReal(run, [&] { return status.has_value(); }));
  EXPECT_EQ(*status, engine::DependencyStatus::UnavailablePermission);
  EXPECT_EQ(blocked.DefaultApp(), nullptr);
  // Both events fail, yet the count below is 1: the first failure is logged and the second, with
  // no success in between, stays quiet.
  blocked.LogEvent("death", {{"time", 1.0}});
  blocked.LogEvent("death", {{"time", 2.0}});
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cannot write"), 1)
      << "one error per failure streak";
}
