/*
 * Drives the scripted ads fake through shows, initialization and single callbacks, and checks what
 * a listener component hears. The fixture installs the fakes, registers one listener for both ad
 * types and marks both as loaded, so a test mostly pushes an outcome, calls Show and steps a
 * frame. Callbacks are queued during the call and reach the listener when the step drains the
 * main-thread queue, so what was heard is compared after a step.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/FakeServices.h"

namespace {

using engine::AdOutcome;
using engine::AdType;

// A listener component that records what it hears and on which thread.
struct Listener : engine::Component,
                  engine::InterstitialAdListener,
                  engine::RewardedVideoAdListener,
                  engine::AdsInitializationListener {
  // Callbacks in order of arrival, with their arguments folded into the text, so a whole sequence
  // compares as one vector.
  std::vector<std::string> heard;
  // Grows together with heard, one id per callback; clearing heard alone leaves the old ids here.
  std::vector<std::thread::id> threads;
  void Note(std::string what) {
    heard.push_back(std::move(what));
    threads.push_back(std::this_thread::get_id());
  }
  void OnInitializationFinished(const std::vector<std::string>& errors) override {
    // Keeps only the number of errors, so a start without errors reads init:0.
    Note("init:" + std::to_string(errors.size()));
  }
  void OnInterstitialShown() override { Note("i-shown"); }
  void OnInterstitialShowFailed() override { Note("i-failed"); }
  void OnInterstitialClosed() override { Note("i-closed"); }
  void OnRewardedVideoShown() override { Note("r-shown"); }
  void OnRewardedVideoShowFailed() override { Note("r-failed"); }
  void OnRewardedVideoFinished(double amount, const std::string& currency) override {
    // The cast drops any fraction: an amount of 5 with the currency coins is noted as
    // r-finished:5coins.
    Note("r-finished:" + std::to_string(static_cast<int>(amount)) + currency);
  }
  void OnRewardedVideoClosed(bool finished) override {
    Note(std::string("r-closed:") + (finished ? "1" : "0"));
  }
  void OnRewardedVideoExpired() override { Note("r-expired"); }
};

// Members are built from top to bottom and the order matters: the runner and the fakes need the
// engine, ads refers to the fake that Install returned, and the listener's scene object needs a
// running engine.
struct FakeAdsTest : testing::Test {
  engine::Engine e;
  engine::ManualRunner run{e};
  engine::FakeServices fakes = engine::FakeServices::Install(e);
  engine::FakeAdsService& ads = *fakes.ads;
  Listener* listener = engine::SceneObject::Create("Ads System")->AddComponent<Listener>();

  void SetUp() override {
    ads.SetInterstitialListener(listener);
    ads.SetRewardedVideoListener(listener);
    // Show fails when no ad is loaded, so both types start out loaded and a test that wants the
    // failure switches this off.
    ads.SetLoaded(AdType::Interstitial, true);
    ads.SetLoaded(AdType::RewardedVideo, true);
    ads.SetReward(5, "coins");
  }
};

}  // namespace

TEST_F(FakeAdsTest, ScriptedOutcomesPlayTheirCallbacksInOrder) {
  struct Case {
    AdType type;
    AdOutcome outcome;
    // What Show returns. Only ShowFailed gives false here, and the listener then hears the failure
    // callback alone.
    bool started;
    std::vector<std::string> heard;
  };
  // CloseThenFinish is the unusual order: the ad closes with finished set to true before the
  // reward arrives, so a listener cannot count on the reward coming first. CloseEarly closes with
  // false and brings no reward. Interstitials have no reward at all, so Finish and CloseEarly
  // sound the same for them.
  const Case cases[] = {
      {AdType::RewardedVideo,
       AdOutcome::Finish,
       true,
       {"r-shown", "r-finished:5coins", "r-closed:1"}},
      {AdType::RewardedVideo, AdOutcome::CloseEarly, true, {"r-shown", "r-closed:0"}},
      {AdType::RewardedVideo,
       AdOutcome::CloseThenFinish,
       true,
       {"r-shown", "r-closed:1", "r-finished:5coins"}},
      {AdType::RewardedVideo, AdOutcome::ShowFailed, false, {"r-failed"}},
      {AdType::Interstitial, AdOutcome::Finish, true, {"i-shown", "i-closed"}},
      {AdType::Interstitial, AdOutcome::CloseEarly, true, {"i-shown", "i-closed"}},
      {AdType::Interstitial, AdOutcome::ShowFailed, false, {"i-failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::AdTypeName(c.type)) + " " + engine::AdOutcomeName(c.outcome));
    // The cases share one listener, so the callbacks of the previous case must go before the next
    // comparison.
    listener->heard.clear();
    ads.PushOutcome(c.type, c.outcome);
    EXPECT_EQ(ads.Show(c.type, "RefillNeeds"), c.started);
    EXPECT_TRUE(listener->heard.empty()) << "nothing is delivered inside Show";
    run.Step(0.02f);
    EXPECT_EQ(listener->heard, c.heard);
  }
}

TEST_F(FakeAdsTest, CallbacksFromAWorkerThreadReachTheListenerOnTheMainThreadNextFrame) {
  // Comes before Initialize, so the setting is in force for the initialization callback as well as
  // for the ad.
  ads.SetDeliverFromWorkerThread(true);
  ads.Initialize("key", 5, listener);
  ads.PushOutcome(AdType::RewardedVideo, AdOutcome::Finish);
  ASSERT_TRUE(ads.Show(AdType::RewardedVideo, "GameOverRevive"));
  // Waits until the workers have handed over their callbacks. Without it the step could run too
  // early, and the empty list below would prove nothing about queuing.
  ads.WaitForDeliveries();
  EXPECT_TRUE(listener->heard.empty());
  run.Step(0.02f);
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"init:0", "r-shown", "r-finished:5coins", "r-closed:1"}));
  for (std::thread::id id : listener->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(FakeAdsTest, AShowThatCannotStartFailsWithoutUsingUpTheScript) {
  ads.SetLoaded(AdType::RewardedVideo, false);
  ads.PushOutcome(AdType::RewardedVideo, AdOutcome::CloseEarly);
  EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
  // No ad is loaded, so this fails with r-failed and leaves CloseEarly in the script. The Show
  // that succeeds further down takes it, which gives r-shown and r-closed:0.
  EXPECT_FALSE(ads.Show(AdType::RewardedVideo, "RefillNeeds"));
  ads.SetLoaded(AdType::RewardedVideo, true);
  // The ban belongs to one placement: SleepingBag is refused while RefillNeeds may still show the
  // same ad type.
  ads.SetPlacementAllowed(AdType::RewardedVideo, "SleepingBag", false);
  EXPECT_FALSE(ads.CanShow(AdType::RewardedVideo, "SleepingBag"));
  EXPECT_TRUE(ads.CanShow(AdType::RewardedVideo, "RefillNeeds"));
  EXPECT_TRUE(ads.Show(AdType::RewardedVideo, "RefillNeeds"));
  run.Step(0.02f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"r-failed", "r-shown", "r-closed:0"}));
}

TEST_F(FakeAdsTest, AHeldShowWaitsForItsResolution) {
  ads.PushOutcome(AdType::RewardedVideo, AdOutcome::Hold);
  ASSERT_TRUE(ads.Show(AdType::RewardedVideo, "RefillHealth"));
  // Several frames pass without an ending, so a held ad depends on Resolve and not on time.
  run.StepFrames(3, 0.02f);
  EXPECT_TRUE(ads.IsShowing());
  // The refused second show still tells the listener r-failed, which is why that entry stands
  // between r-shown and the reward.
  EXPECT_FALSE(ads.Show(AdType::RewardedVideo, "RefillHealth")) << "one ad at a time";
  // Supplies just the ending of the held ad; r-shown is not repeated.
  ads.Resolve(AdOutcome::Finish);
  run.Step(0.02f);
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"r-shown", "r-failed", "r-finished:5coins", "r-closed:1"}));
}

TEST_F(FakeAdsTest, TheCallLogRecordsTheSdkSetUp) {
  ads.SetLogLevel(engine::AdsLogLevel::Verbose);
  ads.SetAutoCache(AdType::Interstitial, true);
  ads.UpdateGdprConsent(engine::GdprConsent::NonPersonalized);
  ads.UpdateCcpaConsent(engine::CcpaConsent::OptOut);
  ads.Initialize("abc", 5, listener);
  // The log keeps both calls, although the listener hears init:0 only once.
  ads.Initialize("abc", 5, listener);
  ads.MuteVideosIfCallsMuted(true);
  ads.CanShow(AdType::Interstitial, "OnExitFromPause");
  EXPECT_EQ(ads.Calls(),
            (std::vector<std::string>{"SetLogLevel(Verbose)", "SetAutoCache(Interstitial, true)",
                                      "UpdateGdprConsent(NonPersonalized)",
                                      "UpdateCcpaConsent(OptOut)", "Initialize(abc, 5)",
                                      "Initialize(abc, 5)", "MuteVideosIfCallsMuted(true)",
                                      "CanShow(Interstitial, OnExitFromPause)"}));
  run.Step(0.02f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"init:0"})) << "initialised once";
  EXPECT_EQ(ads.Delivered(), (std::vector<std::string>{"InitializationFinished"}));
}

TEST_F(FakeAdsTest, ADestroyedListenerHearsNothing) {
  // Emit sends a single callback with no show or script behind it.
  ads.Emit(engine::AdsService::Callback::Kind::Expired, AdType::RewardedVideo);
  run.Step(0.02f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"r-expired"}));
  engine::Destroy(&listener->sceneObject());
  for (int i = 0; i < 2; ++i) {  // destroy requested, then freed
    ads.Emit(engine::AdsService::Callback::Kind::Expired, AdType::RewardedVideo);
    run.Step(0.02f);
  }
  // One emit came before the destroy and two after it, and each counts as delivered whether or not
  // a listener takes it.
  EXPECT_EQ(ads.Delivered().size(), 3u) << "delivered to nobody; the freed listener is not touched";
}
