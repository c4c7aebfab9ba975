// Advertising and the internet check in the running game, through the
// executable's loop in process on the project's data, with the desktop
// stand-in ads and a real HTTP probe of a local server: a player past the
// tutorial who stands idle is warned and shown an interstitial, which a tap
// on its close button ends; a tired player who taps the sleep dialog's
// rewarded rest is rested one frame after the stand-in reports the video
// watched, and so is a rewarded refill of the needs; and while the device is
// offline the game waits behind the notice until the connection returns.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/data/DataLibrary.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/DesktopAdsService.h"
#include "engine/services/DesktopHttpProbeService.h"
#include "engine/services/Services.h"
#include "engine/storage/SaveStore.h"
#include "player/needs/NeedController.h"
#include "player/needs/NeedType.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ads/WarningToAd.h"
#include "progression/internet/InternetConnectionSystem.h"
#include "tests/support/AdsRecord.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;

constexpr double kFrameTime = 0.1;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GameAppAdsScenarioTest : public testing::Test {
 protected:
  // A player who finished the tutorial in an earlier run: the ads record
  // says so (the tutorial itself is not built yet).
  void TutorialDone() {
    AdsSystem::AdsData data;
    data.IsAdsDisabledOnTutorial = false;
    data.IsCheckInternetEnabled = true;
    testsupport::StoreAdsRecord(saveDir(), data);
  }
  app::Options Options() {
    app::Options o = testsupport::HeadlessGame(saveDir(), 3, kFrameTime);
    o.newGame = true;
    o.internetProbe = server.Url();
    o.stateOut = folder.Path() / "state.json";
    return o;
  }
  std::filesystem::path saveDir() const { return folder.Path() / "save"; }
  static engine::DesktopAdsService& StandInAds() {
    return dynamic_cast<engine::DesktopAdsService&>(engine::Services::Current().Ads());
  }
  // A text of the stand-in ad's panel, at a path under its root.
  static std::string PanelText(const char* path) {
    engine::SceneObject* panel = StandInAds().Panel();
    if (panel == nullptr) return "(no panel)";
    engine::Transform* child = panel->transform().Find(path);
    const engine::Text* text = child != nullptr ? child->sceneObject().GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "(no text)";
  }
  static std::string Text(const char* key) { return engine::Localization::Shared().Get(key); }
  nlohmann::json EndState() const { return nlohmann::json::parse(ReadText(folder.Path() / "state.json")); }

  testsupport::TempFolder folder;
  testsupport::LocalHttpServer server{204};
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(GameAppAdsScenarioTest, AnIdlePlayerIsWarnedThenShownAnInterstitialThatATapCloses) {
  TutorialDone();
  // The ad starts about 15 s in: the idle check 5 s after the start, then
  // the 10-second warning. The script taps its close button at 17 s.
  std::ofstream(folder.Path() / "close.jsonl")
      << R"({"t": 17, "type": "tap", "widget": "Stand-in Ad/Close Button"})" << "\n";
  app::Options o = Options();
  o.script = folder.Path() / "close.jsonl";
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  auto* settings = engine::DataLibrary::Current().FindAsset<AdsSettings>("AdsSettings");
  ASSERT_NE(settings, nullptr);
  // Quick pacing for the test: an idle spell of 3 s is enough.
  settings->AFKInterTime = 3.0f;
  settings->StartDelayBeforeShowingInter = 0.0f;
  settings->MinDelayBetweenShowAdsInter = 0.0f;
  settings->InterPauseAfterAnyRewarded = 0.0f;

  bool warned = false;
  bool panelSeen = false;
  bool frozen = false;
  double clockDuringAd = -1.0;
  while (game.Step()) {
    if (const WarningToAd* warning = engine::FindFirst<WarningToAd>()) {
      warned = warned || warning->TimerIsActive();
    }
    if (engine::SceneObject* panel = StandInAds().Panel()) {
      panelSeen = panelSeen || panel->ActiveInHierarchy();
      frozen = frozen || engine::Time::TimeScale() == 0.0f;
      const double now = engine::Time::TimeSinceStart();
      if (clockDuringAd < 0.0) clockDuringAd = now;
      EXPECT_DOUBLE_EQ(now, clockDuringAd) << "the game stands still behind the ad";
    }
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  EXPECT_TRUE(warned);
  EXPECT_TRUE(panelSeen);
  EXPECT_TRUE(frozen);
  EXPECT_EQ(StandInAds().Panel(), nullptr) << "the tap closed it";
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  const nlohmann::json state = EndState();
  EXPECT_EQ(state["ads"]["shown_interstitial"], 1);
  EXPECT_EQ(state["ads"]["shown_rewarded"], 0);
  EXPECT_EQ(state["internet"]["connected"], true);
  EXPECT_EQ(state["internet"]["blocking"], false);
}

TEST_F(GameAppAdsScenarioTest, TheSleepDialogsRewardedRestComesOneFrameAfterTheStandInReportsTheVideo) {
  TutorialDone();
  // Before the camp's shelter, facing its bed, the action button opens the
  // sleep dialog; at 6 s the script taps the dialog's rewarded rest. The
  // stand-in video then runs its 15 s while the game stands still.
  std::ofstream(folder.Path() / "rest.jsonl")
      << R"({"t": 1, "type": "place", "position": [-7.4, 0.9, -4], "yaw": 270, "pitch": 45})" << "\n"
      << R"({"t": 2, "type": "key_down", "key": "E"})" << "\n"
      << R"({"t": 2.1, "type": "key_up", "key": "E"})" << "\n"
      << R"({"t": 6, "type": "tap", "widget": "UI/Sleep UI/Panel/Rewarded Button"})" << "\n";
  app::Options o = Options();
  o.script = folder.Path() / "rest.jsonl";
  o.frames = 500;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  constexpr size_t kEnergy = 1;
  long long reported = -1;
  long long rested = -1;
  bool slept = false;
  float energyRested = -1.0f;
  SleepHandler::OnFullRecovery.Listen(this, [&] {
    rested = game.FramesRun() + 1;  // the frame running now
  });
  SleepHandler::OnSleep.Listen(this, [&](bool asleep) { slept = slept || asleep; });
  bool tired = false;
  while (game.Step()) {
    if (!tired && game.GameSceneFrames() >= 5) {
      tired = true;
      for (NeedController* need : engine::FindAll<NeedController>()) {
        if (need->GetNeed()->Type() == NeedType::Energy) need->GetNeed()->Set(0.3f);
      }
    }
    const engine::DesktopAdsService::StandInAd* ad = StandInAds().ShowingAd();
    if (reported < 0 && ad != nullptr && ad->finished) {
      reported = game.FramesRun();
      EXPECT_LT(rested, 0) << "not in the frame the stand-in reports it";
    }
    if (rested > 0 && energyRested < 0.0f) {
      energyRested = app::CaptureState().needs.normalised[kEnergy].value_or(-1.0f);
    }
  }
  SleepHandler::OnFullRecovery.RemoveAll(this);
  SleepHandler::OnSleep.RemoveAll(this);
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  ASSERT_GT(reported, 0) << "the tap started no video";
  EXPECT_EQ(rested, reported + 1);
  EXPECT_FLOAT_EQ(energyRested, 1.0f);
  EXPECT_FALSE(slept) << "rested by the video, not by a night's sleep";
  const nlohmann::json state = EndState();
  EXPECT_EQ(state["ads"]["shown_rewarded"], 1);
  EXPECT_EQ(state["asleep"], false);
}

// Until the game offers a rewarded video of its own in this scene, the test
// asks for one as the needs' refill offer does, and taps nothing: the stand-in
// runs its countdown to the end.
TEST_F(GameAppAdsScenarioTest, TheRewardedRefillComesOneFrameAfterTheStandInReportsTheVideoWatched) {
  app::Options o = Options();
  o.minutes = 30;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  constexpr size_t kThirst = 2;
  long long asked = -1;
  long long reported = -1;
  long long refilled = -1;
  float thirstAsked = 0.0f;
  float thirstRefilled = 0.0f;
  bool stillShowing = false;
  while (game.Step()) {
    const long long frame = game.FramesRun();
    if (asked < 0 && game.CurrentPhase() == GameApp::Phase::Playing && game.MinutesPassed() >= 10 &&
        engine::Services::Current().Ads().IsLoaded(engine::AdType::RewardedVideo)) {
      asked = frame;
      thirstAsked = app::CaptureState().needs.normalised[kThirst].value_or(-1.0f);
      ASSERT_TRUE(AdsSystem::Instance()->TryToShowRewarded(RewardedPlacementTypes::RefillNeeds, [&] {
        refilled = game.FramesRun() + 1;  // the frame running now
        for (NeedController* need : engine::FindAll<NeedController>()) need->Refill();
        thirstRefilled = app::CaptureState().needs.normalised[kThirst].value_or(-1.0f);
      }));
    }
    const engine::DesktopAdsService::StandInAd* ad = StandInAds().ShowingAd();
    if (ad != nullptr && !ad->finished && asked > 0 && frame == asked + 10) {
      EXPECT_EQ(PanelText("Frame/Countdown").rfind(Text("StandInAd_RewardIn"), 0), 0u);
      EXPECT_EQ(PanelText("Close Button/Label"), Text("StandInAd_CloseWithoutReward"));
    }
    if (ad != nullptr && ad->finished && reported < 0) {
      reported = frame;
      stillShowing = StandInAds().Panel() != nullptr;
      EXPECT_LT(refilled, 0) << "not in the frame the stand-in reports it";
      EXPECT_EQ(PanelText("Frame/Countdown"), Text("StandInAd_RewardEarned"));
      EXPECT_EQ(PanelText("Close Button/Label"), Text("StandInAd_Close"));
    }
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  ASSERT_GT(asked, 0);
  ASSERT_GT(reported, asked);
  EXPECT_EQ(refilled, reported + 1);
  EXPECT_TRUE(stillShowing) << "the panel says the reward is earned before it closes";
  EXPECT_LT(thirstAsked, 1.0f);
  EXPECT_FLOAT_EQ(thirstRefilled, 1.0f);
  const nlohmann::json state = EndState();
  EXPECT_EQ(state["ads"]["shown_rewarded"], 1);
  EXPECT_EQ(state["ads"]["shown_interstitial"], 0);
}

TEST_F(GameAppAdsScenarioTest, ARewardedVideoClosedBeforeItsEndGivesNothing) {
  // Asked for at 3 s; the script taps the close button 2 s later.
  std::ofstream(folder.Path() / "close.jsonl")
      << R"({"t": 5, "type": "tap", "widget": "Stand-in Ad/Close Button"})" << "\n";
  app::Options o = Options();
  o.script = folder.Path() / "close.jsonl";
  o.minutes = 6;  // the game stands still behind the ad: the run ends some seconds after it
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  bool asked = false;
  int rewards = 0;
  while (game.Step()) {
    if (!asked && game.GameSceneFrames() >= 30) {
      asked = true;
      ASSERT_TRUE(AdsSystem::Instance()->TryToShowRewarded(RewardedPlacementTypes::RefillNeeds,
                                                           [&] { ++rewards; }));
    }
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  EXPECT_EQ(StandInAds().Panel(), nullptr);
  EXPECT_FALSE(AdsSystem::Instance()->AdIsShowing());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(EndState()["ads"]["shown_rewarded"], 1);
}

TEST_F(GameAppAdsScenarioTest, OfflineTheGameWaitsBehindTheNoticeUntilTheConnectionReturns) {
  TutorialDone();
  server.SetStatus(503);
  app::Options o = Options();
  o.frames = 400;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  // A device with no network at all (the machine's own interfaces aside).
  dynamic_cast<engine::DesktopHttpProbeService&>(engine::Services::Current().HttpProbe())
      .SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  bool blocked = false;
  bool released = false;
  int minuteWhenBlocked = -1;
  while (game.Step()) {
    const InternetConnectionSystem* internet = InternetConnectionSystem::Instance();
    if (internet == nullptr) continue;
    if (!blocked && internet->IsBlocking()) {
      blocked = true;
      minuteWhenBlocked = TimeSystem::Instance()->GetMinutesSinceDayStart();
      // Some frames later the clock has not moved, and the connection comes back.
    }
    if (blocked && !released && game.FramesRun() % 50 == 0) {
      EXPECT_EQ(TimeSystem::Instance()->GetMinutesSinceDayStart(), minuteWhenBlocked);
      server.SetStatus(204);
    }
    if (blocked && !internet->IsBlocking()) released = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the probe's thread
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  EXPECT_TRUE(blocked);
  EXPECT_TRUE(released);
  const nlohmann::json state = EndState();
  EXPECT_EQ(state["internet"]["connected"], true);
  EXPECT_EQ(state["internet"]["blocking"], false);
}

}  // namespace
