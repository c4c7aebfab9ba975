/*
 * Drives the desktop ads service through simulated time and checks which listener calls it makes
 * and in what order. SetUp installs the service with short, fixed durations and registers one
 * recorder for both kinds of ad; StartSdk then turns on auto-caching and initialises it. Time
 * passes only when a test steps the runner, mostly in frames of 0.1 s. The usual path is to step
 * 1.2 s so that ads load, call Take to drop the start-up events, show an ad, step again and
 * compare the next Take with the expected list.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/DesktopAdsService.h"
#include "engine/services/Services.h"

namespace {

using engine::AdType;
// Sixteen digits three times over give the 48 a key needs. The upper-case middle part shows that
// both letter cases are accepted.
constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF0123456789abcdef";

// Writes the calls of all three interfaces into one list, so a test can check the order between
// interstitials ("i-") and rewarded videos ("r-") as well as within one kind.
struct Recorder : engine::InterstitialAdListener,
                  engine::RewardedVideoAdListener,
                  engine::AdsInitializationListener {
  std::vector<std::string> heard;
  std::vector<std::string> initErrors;
  void OnInitializationFinished(const std::vector<std::string>& errors) override {
    heard.push_back("init");
    initErrors = errors;
  }
  void OnInterstitialLoaded(bool) override { heard.push_back("i-loaded"); }
  void OnInterstitialShown() override { heard.push_back("i-shown"); }
  void OnInterstitialShowFailed() override { heard.push_back("i-failed"); }
  void OnInterstitialClosed() override { heard.push_back("i-closed"); }
  void OnRewardedVideoLoaded(bool) override { heard.push_back("r-loaded"); }
  void OnRewardedVideoShown() override { heard.push_back("r-shown"); }
  void OnRewardedVideoShowFailed() override { heard.push_back("r-failed"); }
  void OnRewardedVideoClicked() override { heard.push_back("r-clicked"); }
  void OnRewardedVideoFinished(double amount, const std::string& currency) override {
    heard.push_back("r-finished:" + currency);
  }
  void OnRewardedVideoClosed(bool finished) override {
    heard.push_back(finished ? "r-closed:finished" : "r-closed:early");
  }
};

// The recorder is declared before the engine and is therefore destroyed after it, so the listener
// outlives whatever the engine still runs while shutting down. The ads pointer only borrows the
// service, whose ownership passes to Services in SetUp.
struct DesktopAdsTest : testing::Test {
  Recorder recorder;
  engine::Engine e;
  engine::ManualRunner run{e};
  engine::DesktopAdsService* ads = nullptr;

  void SetUp() override {
    // These values set the timeline the tests count on: an ad is loaded 1 s after the request, an
    // interstitial runs 2 s, and a rewarded video finishes at 3 s and closes by itself at 3.5 s.
    engine::StandInAdTuning tuning;
    tuning.loadSeconds = 1.0f;
    tuning.interstitialSeconds = 2.0f;
    tuning.rewardedSeconds = 3.0f;
    tuning.closeAfterFinishSeconds = 0.5f;
    tuning.rewardCurrency = "coins";
    auto& services = engine::Services::Ensure(e);
    ads = &services.Install(std::make_unique<engine::DesktopAdsService>(
        engine::MainThreadQueue::Ensure(e).Poster(), tuning));
    ads->SetInterstitialListener(&recorder);
    ads->SetRewardedVideoListener(&recorder);
  }
  void TearDown() override {
    ads->SetInterstitialListener(nullptr);
    ads->SetRewardedVideoListener(nullptr);
  }
  void StartSdk() {
    // Auto-caching is chosen before Initialize, so loading starts with the SDK and no test has to
    // ask for an ad.
    ads->SetAutoCache(AdType::Interstitial, true);
    ads->SetAutoCache(AdType::RewardedVideo, true);
    ads->Initialize(kKey, 5, &recorder);
  }
  // Swapping leaves the recorder empty, so each expectation lists only what was heard since the
  // previous Take.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(recorder.heard);
    return out;
  }
};

}  // namespace

TEST_F(DesktopAdsTest, AutoCachedAdsLoadAMomentAfterInitialisation) {
  EXPECT_FALSE(ads->CanShow(AdType::RewardedVideo, "RefillNeeds"))
      << "nothing before the SDK starts";
  StartSdk();
  // 0.9 s is just short of the 1 s load time; the further 0.3 s below makes 1.2 s. Staying clear
  // of exactly 1 s keeps rounding in the summed 0.1 s steps from deciding the result.
  run.StepSeconds(0.9, 0.1f);
  EXPECT_FALSE(ads->IsLoaded(AdType::RewardedVideo));
  EXPECT_EQ(Take(), (std::vector<std::string>{"init"}));
  EXPECT_TRUE(recorder.initErrors.empty());
  run.StepSeconds(0.3, 0.1f);
  EXPECT_TRUE(ads->IsLoaded(AdType::Interstitial));
  EXPECT_TRUE(ads->CanShow(AdType::RewardedVideo, "RefillNeeds"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"i-loaded", "r-loaded"}));
}

TEST_F(DesktopAdsTest, ARewardedVideoWatchedToTheEndFinishesClosesAndReloads) {
  StartSdk();
  run.StepSeconds(1.2, 0.1f);
  Take();
  ASSERT_TRUE(ads->Show(AdType::RewardedVideo, "GameOverRevive"));
  ASSERT_NE(ads->ShowingAd(), nullptr);
  EXPECT_EQ(ads->ShowingAd()->placement, "GameOverRevive");
  EXPECT_FALSE(ads->CanShow(AdType::Interstitial, "OnExitFromPause")) << "one ad at a time";
  run.StepSeconds(2.0, 0.1f);
  // 2 s of the 3 s have passed, so 1 s is left. The tolerance is slightly more than one 0.1 s
  // frame, because the countdown may be a frame ahead or behind.
  EXPECT_NEAR(ads->ShowingAd()->secondsLeft, 1.0f, 0.11f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r-shown"}));
  // Now 3.2 s into the ad: past the finish at 3 s but before the close at 3.5 s, which is the only
  // stretch where a finished ad is still showing. The next 0.8 s reach 4 s, after the close but
  // before the replacement has had its 1 s to load.
  run.StepSeconds(1.2, 0.1f);
  ASSERT_NE(ads->ShowingAd(), nullptr) << "a finished ad stays up a moment";
  EXPECT_TRUE(ads->ShowingAd()->finished);
  run.StepSeconds(0.8, 0.1f);
  EXPECT_EQ(ads->ShowingAd(), nullptr);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r-finished:coins", "r-closed:finished"}));
  EXPECT_FALSE(ads->IsLoaded(AdType::RewardedVideo));
  run.StepSeconds(1.2, 0.1f);
  EXPECT_TRUE(ads->IsLoaded(AdType::RewardedVideo)) << "auto-caching loads the next one";
}

TEST_F(DesktopAdsTest, ClosingEarlyEarnsNothing) {
  StartSdk();
  run.StepSeconds(1.2, 0.1f);
  Take();
  ASSERT_TRUE(ads->Show(AdType::RewardedVideo, "RefillNeeds"));
  run.StepSeconds(1.0, 0.1f);
  ads->ClickAd();
  ads->CloseAd();
  // Long enough for the full 3 s countdown to have run out, so the missing "r-finished" shows that
  // closing stopped it. The "r-loaded" at the end is the replacement for the ad that was used up.
  run.StepSeconds(5.0, 0.1f);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"r-shown", "r-clicked", "r-closed:early", "r-loaded"}));
}

TEST_F(DesktopAdsTest, AnInterstitialClosesItselfAfterItsCountdown) {
  StartSdk();
  run.StepSeconds(1.2, 0.1f);
  Take();
  ASSERT_TRUE(ads->Show(AdType::Interstitial, "OnFinishSleep"));
  // The rewarded video is loaded but refused because an interstitial is on screen. The refusal is
  // also reported to the rewarded listener as "r-failed", and the interstitial carries on to its
  // normal close.
  EXPECT_FALSE(ads->Show(AdType::RewardedVideo, "RefillNeeds"));
  run.StepSeconds(3.0, 0.1f);
  EXPECT_EQ(ads->ShowingAd(), nullptr);
  EXPECT_EQ(Take(), (std::vector<std::string>{"i-shown", "r-failed", "i-closed"}));
}

TEST_F(DesktopAdsTest, ABadKeyFailsInitialisationAndNothingLoads) {
  engine::LogCapture log;
  ads->SetAutoCache(AdType::RewardedVideo, true);
  ads->Initialize("not-a-key", 5, &recorder);
  run.StepSeconds(3.0, 0.1f);
  // A failed start still calls the listener; only the error list tells it apart from a good one.
  // Stepping 3 s, three times the load time, shows that auto-caching never began.
  EXPECT_EQ(Take(), (std::vector<std::string>{"init"}));
  ASSERT_EQ(recorder.initErrors.size(), 1u);
  EXPECT_FALSE(ads->IsLoaded(AdType::RewardedVideo));
  EXPECT_FALSE(ads->Show(AdType::RewardedVideo, "RefillNeeds"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "not-a-key")) << "keys are never logged";
}

TEST_F(DesktopAdsTest, ConsentAndSetUpAreKept) {
  ads->SetLogLevel(engine::AdsLogLevel::Verbose);
  ads->UpdateGdprConsent(engine::GdprConsent::Personalized);
  ads->UpdateCcpaConsent(engine::CcpaConsent::OptIn);
  ads->MuteVideosIfCallsMuted(true);
  StartSdk();
  // The single "init" expected below shows that this second call does not notify the listener
  // again. Consent was set before the start and has to survive it.
  ads->Initialize(kKey, 5, &recorder);  // ignored
  EXPECT_EQ(ads->Consent().gdpr, engine::GdprConsent::Personalized);
  EXPECT_EQ(ads->Consent().ccpa, engine::CcpaConsent::OptIn);
  EXPECT_TRUE(ads->MutesVideosIfCallsMuted());
  run.Step(0.1f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"init"}));
}
