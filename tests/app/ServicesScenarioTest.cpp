// A scripted day of play and what the device services make of it, through the executable's
// loop and its input script with the desktop stand-ins: a player past the tutorial takes the
// cabin box's coins, opens the shop from the HUD, buys a good, watches the coin video and
// closes the shop; the game saved on exit is continued late in the evening and the clock runs
// past midnight. The
// analytics files then hold each fact's events, the video's reward event in the frame the
// coins come and not when the video started; the reminders are scheduled once however often
// the game starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/services/DesktopAppAnalyticsService.h"
#include "engine/services/DesktopGameAnalyticsService.h"
#include "engine/storage/SaveStore.h"
#include "core/TimeSystem.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/AdsRecord.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ScriptKey;
using testsupport::ScriptLine;

constexpr const char* kShop = "UI/Shop UI/Window/";

std::string Tap(double t, const std::string& widget) { return testsupport::ScriptTouch(t, "tap", widget); }

// The cabin box's coins, the shop by its HUD button, bread and water bought, the coin video
// (the stand-in runs 15 s), the shop closed.
std::string DayScript() {
  std::string s = ScriptLine(1.0, "\"type\": \"place\", \"position\": [9.1, 0.9, -2.3], \"yaw\": 90, \"pitch\": 42");
  s += ScriptKey(1.6, "E");
  s += Tap(3.0, "UI/Inventory Window/Window/Container/Take All Button");
  s += ScriptKey(4.0, "Tab");
  s += Tap(5.0, "UI/Game UI/Shop Button");
  s += Tap(6.0, std::string(kShop) + "Food Tab");
  s += Tap(7.0, std::string(kShop) + "Good 1/Buy Button");
  s += Tap(8.0, "UI/Shop UI/Purchase Info/Close Button");
  s += Tap(9.0, std::string(kShop) + "Currency Tab");
  s += Tap(10.0, std::string(kShop) + "Currency Page/Coins Video");
  s += ScriptKey(30.0, "B");
  return s;
}

// Each line of a JSON Lines file.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) out.push_back(nlohmann::ordered_json::parse(line));
  }
  return out;
}

// A game event in a line: "design OnOpenShop", "resource Source container", ...
std::string Short(const nlohmann::ordered_json& e) {
  const std::string category = e["category"];
  if (category == "design") return "design " + e["eventId"].get<std::string>();
  if (category == "progression") return "progression " + e["status"].get<std::string>() + " " + e["progression"].get<std::string>();
  if (category == "resource") return "resource " + e["flow"].get<std::string>() + " " + e["itemId"].get<std::string>();
  return "ad " + e["action"].get<std::string>() + " " + e["adType"].get<std::string>() + " " + e["placement"].get<std::string>();
}

// The whole run of `options`, its end state.
app::GameState RunGame(const app::Options& options) {
  std::ostringstream out, err;
  app::GameApp game(options, out, err);
  if (!game.Start()) {
    ADD_FAILURE() << err.str();
    return {};
  }
  while (game.Step()) {
  }
  game.Finish();
  EXPECT_EQ(game.ExitCode(), 0) << err.str();
  return game.FinalState();
}

int IndexOf(const std::vector<std::string>& list, const std::string& item) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == item) return static_cast<int>(i);
  }
  return -1;
}

TEST(ServicesScenarioTest, AScriptedDayLeavesTheAnalyticsFilesHoldingItsEventsAndTheRewardAtTheReward) {
  testsupport::TempFolder folder;
  const std::filesystem::path save = folder.Path() / "save";
  AdsSystem::AdsData ads;
  ads.IsAdsDisabledOnTutorial = false;
  testsupport::StoreAdsRecord(save, ads);

  // The shopping, at 30 frames a second.
  app::Options day = testsupport::ScriptedNewGame(folder.Path(), "day", DayScript(), 11, 1.0 / 30.0);
  day.frames = 34 * 30;
  day.saveOnExit = true;
  {
    const app::GameState s = RunGame(day);
    ASSERT_TRUE(s.services.reminders.has_value());
    EXPECT_EQ(s.services.reminders->size(), 3u);
  }
  const std::vector<nlohmann::ordered_json> appAfterDay = ReadLines(save / engine::DesktopAppAnalyticsService::kFileName);
  std::vector<std::string> gameAfterDay;
  for (const auto& e : ReadLines(save / engine::DesktopGameAnalyticsService::kFileName)) gameAfterDay.push_back(Short(e));

  const int shopOpened = IndexOf(gameAfterDay, "design OnOpenShop");
  const int videoShown = IndexOf(gameAfterDay, "ad Show RewardedVideo ExtraMoneyInShop");
  const int rewarded = IndexOf(gameAfterDay, "ad RewardReceived RewardedVideo ExtraMoneyInShop");
  EXPECT_GE(IndexOf(gameAfterDay, "resource Source container"), 0) << "the box's coins";
  EXPECT_GT(shopOpened, IndexOf(gameAfterDay, "resource Source container"));
  EXPECT_GT(IndexOf(gameAfterDay, "resource Sink Shop_Good_Food1_Name"), shopOpened);
  ASSERT_GT(videoShown, shopOpened);
  ASSERT_GT(rewarded, videoShown) << "the reward is reported after the video, not with its start";
  EXPECT_EQ(gameAfterDay[static_cast<size_t>(rewarded) + 1], "resource Source shop") << "at the reward";

  std::vector<std::string> appNames;
  for (const auto& e : appAfterDay) appNames.push_back(e["event"].get<std::string>() + " " + e["params"].dump());
  EXPECT_GE(IndexOf(appNames, R"(Get_Currency {"amount":25,"type":"free","id":"container"})"), 0)
      << "the parameters in their order";
  EXPECT_GE(IndexOf(appNames, R"(Rewarded {"placement":"ExtraMoneyInShop"})"), 0);
  bool bought = false;
  for (const auto& e : appAfterDay) bought = bought || (e["event"] == "Shop_Buy_Item" && e["params"]["type"] == "Food");
  EXPECT_TRUE(bought);
  bool shopCoins = false;
  for (const auto& e : appAfterDay) {
    shopCoins = shopCoins || (e["event"] == "Get_Currency" && e["params"]["id"] == "shop" &&
                              e["params"]["type"] == "rewarded" && e["params"]["amount"].get<int>() > 0);
  }
  EXPECT_TRUE(shopCoins);

  // The game continued late in the evening (its clock record set to 23:50): the clock runs on
  // past midnight, at four frames a second.
  {
    std::filesystem::create_directories(save);
    engine::SaveStoreOptions options;
    options.password = testsupport::GameSavePassword();
    options.folder = save;
    engine::SaveStore store(options);
    TimeData evening;
    evening.Minutes = 23 * 60 + 50;
    ASSERT_TRUE(store.Save(TimeSystem::TimeDataFilename, evening));
  }
  app::Options night = testsupport::HeadlessGame(save, 12, 0.25);
  night.internetProbe = testsupport::kUnansweredProbeUrl;
  night.minutes = 30;
  night.stateOut = folder.Path() / "night.json";
  {
    const app::GameState s = RunGame(night);
    ASSERT_TRUE(s.services.reminders.has_value());
    EXPECT_EQ(s.services.reminders->size(), 3u) << "the second start replaced the first one's reminders";
    EXPECT_EQ(s.day, 1);
  }
  std::vector<std::string> gameEvents;
  for (const auto& e : ReadLines(save / engine::DesktopGameAnalyticsService::kFileName)) gameEvents.push_back(Short(e));
  EXPECT_GE(IndexOf(gameEvents, "progression Fail 0016"), 0) << "midnight, 16 hours after the 8:00 start";
  EXPECT_GE(IndexOf(gameEvents, "progression Start 001"), 0) << "day 1";
  bool newDay = false;
  for (const auto& e : ReadLines(save / engine::DesktopAppAnalyticsService::kFileName)) {
    newDay = newDay || (e["event"] == "NewDay" && e["params"]["day"] == "001");
  }
  EXPECT_TRUE(newDay);
  int shows = 0;
  for (const std::string& e : gameEvents) shows += e == "ad Show RewardedVideo ExtraMoneyInShop";
  EXPECT_EQ(shows, 1);
}

}  // namespace
