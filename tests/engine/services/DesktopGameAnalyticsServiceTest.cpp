/*
 * Checks the lines written for design, progression, resource and ad events, and the reading of the
 * remote configuration from a local file. A test first writes that file if it needs one, then
 * calls Make, and then Initialize, which reads the file and sets the ready flag before it returns.
 * Values asked for earlier, or missing from the file, come back as the caller's default. Events
 * are logged here without Initialize, so writing them does not depend on it.
 */
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/DesktopGameAnalyticsService.h"

namespace {

std::chrono::system_clock::time_point FixedTime() {
  return std::chrono::system_clock::time_point(std::chrono::seconds(1714564800));
}

// remote is built from folder and so has to be declared after it.
struct GameAnalyticsTest : testing::Test {
  engine::Engine e;
  std::filesystem::path folder = services_test::FreshFolder();
  std::filesystem::path remote = folder / "remote-config.json";

  // Builds the service on demand instead of as a member, so a test can put the remote file in
  // place first and the loop further down can start each case with a fresh service.
  std::unique_ptr<engine::DesktopGameAnalyticsService> Make() {
    return std::make_unique<engine::DesktopGameAnalyticsService>(
        engine::MainThreadQueue::Ensure(e).Poster(), folder / "game-analytics.jsonl", remote,
        &FixedTime);
  }
};

}  // namespace

TEST_F(GameAnalyticsTest, EveryKindOfEventIsOneLineWithItsFieldsInOrder) {
  auto ga = Make();
  ga->NewDesignEvent("Quest_3_Collect", 1.0);
  // No value is passed, and the expected line has no "value" field at all, which keeps "not given"
  // distinct from 0.
  ga->NewDesignEvent("DaysGone");
  // Progression names are strings: "007" and "0030" must keep their leading zeros, which a number
  // would lose.
  ga->NewProgressionEvent(engine::ProgressionStatus::Start, "007");
  ga->NewProgressionEvent(engine::ProgressionStatus::Fail, "0030");
  ga->NewResourceEvent(engine::ResourceFlow::Sink, "Money", 50, "Food", "Item_Bread_Name");
  ga->NewAdEvent(engine::GameAdAction::RewardReceived, engine::GameAdType::RewardedVideo, "Ads",
                 "RefillNeeds");
  // Opens the object and holds the fixed time; the strings appended below supply the rest and the
  // closing brace. The whole amount 50 is expected as 50.0 because amounts are written as
  // floating-point numbers.
  const std::string at = R"({"at":"2024-05-01T12:00:00.000Z",)";
  EXPECT_EQ(services_test::Lines(ga->EventsFile()),
            (std::vector<std::string>{
                at + R"("category":"design","eventId":"Quest_3_Collect","value":1.0})",
                at + R"("category":"design","eventId":"DaysGone"})",
                at + R"("category":"progression","status":"Start","progression":"007"})",
                at + R"("category":"progression","status":"Fail","progression":"0030"})",
                at + R"("category":"resource","flow":"Sink","currency":"Money","amount":50.0,)"
                     R"("itemType":"Food","itemId":"Item_Bread_Name"})",
                at + R"("category":"ad","action":"RewardReceived","adType":"RewardedVideo",)"
                     R"("sdkName":"Ads","placement":"RefillNeeds"})"}));
}

TEST_F(GameAnalyticsTest, RemoteConfigurationIsReadyOnceTheFileIsRead) {
  services_test::WriteAll(remote, R"({"RefillNeeds": "true", "Other": "x"})");
  auto ga = Make();
  EXPECT_FALSE(ga->IsRemoteConfigsReady());
  // The file already says "true", but it has not been read yet, so the default passed in the call
  // wins.
  EXPECT_EQ(ga->GetRemoteConfigsValueAsString("RefillNeeds", "false"), "false");
  ga->Initialize("game", "secret");
  EXPECT_TRUE(ga->IsRemoteConfigsReady());
  EXPECT_EQ(ga->GetRemoteConfigsValueAsString("RefillNeeds"), "true");
  EXPECT_EQ(ga->GetRemoteConfigsValueAsString("Missing", "fallback"), "fallback");
}

TEST_F(GameAnalyticsTest, BadRemoteConfigurationOrKeysLeaveItNotReady) {
  struct Case {
    const char* file;  // null: no file
    const char* gameKey;
    const char* error;
  };
  // The first three rows have a good key and a bad or absent file. The last has a good file and an
  // empty key, which shows that a readable file alone does not make the configuration ready.
  const Case cases[] = {
      {R"({"RefillNeeds": true})", "game", "the value of \"RefillNeeds\" is not a string"},
      {"[1, 2]", "game", "not a JSON object"},
      {nullptr, "game", "cannot be read"},
      {R"({"RefillNeeds": "true"})", "", "key is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Clears the file of the previous case; otherwise the row without a file would read the "[1,
    // 2]" left by the row before it. Removing a file that does not exist is not an error, so the
    // first pass is fine.
    std::filesystem::remove(remote);
    if (c.file != nullptr) services_test::WriteAll(remote, c.file);
    // A new capture for each case, so an error logged by an earlier row cannot satisfy the check
    // for this one.
    engine::LogCapture log;
    auto ga = Make();
    ga->Initialize(c.gameKey, "top-secret");
    EXPECT_FALSE(ga->IsRemoteConfigsReady());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "top-secret"));
  }
}
