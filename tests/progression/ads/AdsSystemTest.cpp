/*
 * Runs the ad system against a fake SDK and checks its saved record, when interstitials may
 * appear, how rewards are granted, and how consent and start-up work. Tests queue an outcome for
 * the next show, request the ad, step frames and then look at flags, counters and clocks. SDK
 * reports take effect only in a later frame, so most checks come in pairs, before and after a
 * step. A frame lasts 0.25 s, so the delays are chosen to fall exactly on frames and both sides of
 * a limit can be hit.
 */
#include "progression/ads/AdsSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Initializer.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "player/run/RunController.h"
#include "tests/progression/ads/AdsTestWorld.h"

namespace {

using adstest::AdsWorld;
using engine::AdOutcome;
using engine::AdType;

// Counts the runs of a reward and the thread it ran on.
struct Reward {
  int runs = 0;
  std::thread::id thread;
  // The returned action points back at this object, so the Reward has to stay where it is for as
  // long as a pending video might still run it.
  std::function<void()> Action() {
    return [this] {
      ++runs;
      thread = std::this_thread::get_id();
    };
  }
};

// Compares whole strings, so a call has to match with its exact arguments.
bool Contains(const std::vector<std::string>& calls, const std::string& call) {
  for (const std::string& c : calls) {
    if (c == call) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The record

TEST(AdsRecord, ANewRecordIsStoredAtOnceAndHoldsOffersBackUntilAdsAreEnabled) {
  // The world is booted by this line alone; the record read below was written without any save
  // being asked for.
  AdsWorld w;
  engine::SaveStore& store = engine::Storage::Current().Saves();
  ASSERT_TRUE(store.Exists(AdsSystem::SettingsDataFilename));
  const AdsSystem::AdsData stored = store.Load<AdsSystem::AdsData>("AdsSettings");
  EXPECT_TRUE(stored.IsAdsEnabled);
  EXPECT_TRUE(stored.IsAdsDisabledOnTutorial);
  EXPECT_FALSE(stored.IsCheckInternetEnabled);
  EXPECT_FLOAT_EQ(stored.AdsTimerKoefficient, 1.0f);

  // Ten seconds change nothing: the ad-free period of a new record does not run out by itself but
  // lasts until EnableAds.
  w.RunUntil(10.0);
  EXPECT_FALSE(w.Ads().IsReadyToShowRewarded());
  EXPECT_FALSE(w.Ads().IsReadyToShowMoneyRewarded());
  EXPECT_FALSE(w.Ads().IsReadyToShowInterstitial());

  w.Ads().EnableAds();
  // Readiness is read a frame after enabling, not in the same one.
  w.Frames(1);
  EXPECT_TRUE(w.Ads().IsReadyToShowRewarded());
  EXPECT_TRUE(w.Ads().IsReadyToShowMoneyRewarded());
  EXPECT_TRUE(w.Ads().IsReadyToShowInterstitial());
  // Read from the store and not from memory, to show that EnableAds writes its change without a
  // call to Save.
  const AdsSystem::AdsData enabled = store.Load<AdsSystem::AdsData>("AdsSettings");
  EXPECT_FALSE(enabled.IsAdsDisabledOnTutorial);
  EXPECT_TRUE(enabled.IsCheckInternetEnabled);
}

TEST(AdsRecord, TheStoredRecordComesBackButEveryRunOffersTheFullCoinVideos) {
  AdsWorld w;
  w.Ads().EnableAds();
  // Both values are saved, but only the weight bonus may survive the relaunch. A counter coming
  // back as 3 would leave the new run with part of its coin videos used up.
  w.Ads().Data().RVMoneyCounter = 3;
  w.Ads().Data().ExtraWeightBonusTimeLeft = 5;
  w.Ads().Save();

  w.Relaunch();
  EXPECT_FALSE(w.Ads().Data().IsAdsDisabledOnTutorial);
  EXPECT_EQ(w.Ads().Data().ExtraWeightBonusTimeLeft, 5);
  EXPECT_EQ(w.Ads().Data().RVMoneyCounter, 0);
}

TEST(AdsRecord, ADamagedRecordLoadsAsANewOneAndIsKeptAside) {
  AdsWorld w;
  const std::filesystem::path file = engine::Storage::Current().Saves().PathOf("AdsSettings");
  // Replaces the whole record with text that cannot be parsed, while the file itself still exists.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a record";
  // Listening starts before the relaunch, because the error is logged while the record is being
  // read.
  engine::LogCapture log;
  w.Relaunch();
  EXPECT_TRUE(w.Ads().Data().IsAdsDisabledOnTutorial);
  EXPECT_TRUE(w.Ads().Data().IsAdsEnabled);
  // The unreadable file is moved aside under a longer name, so its contents are not lost when a
  // new record takes its place.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
}

// ---------------------------------------------------------------------------
// Interstitial readiness

// One condition at one side of its boundary; the run returns the readiness
// at the moment the case is about. Pacing delays are 0 unless a case sets
// them; times are engine seconds (the boot ends at 0.5).
struct ReadinessCase {
  const char* name;
  // Returns the readiness instead of checking it, so a case can stop at exactly the moment it
  // wants to judge.
  std::function<bool(AdsWorld&)> run;
  bool ready;
};

// The limits are not all alike. The start delay is inclusive, so an interstitial is ready at
// exactly that time, while the gap between interstitials and the pause after a reward must be
// exceeded.
TEST(AdsReadiness, EveryConditionHoldsTheInterstitialBackUpToItsBoundary) {
  const std::vector<ReadinessCase> cases = {
      {"all conditions met", [](AdsWorld& w) {
         w.Ads().EnableAds();
         w.RunUntil(1.0);
         return w.Ads().IsReadyToShowInterstitial();
       }, true},
      {"advertising switched off in the record", [](AdsWorld& w) {
         w.Ads().EnableAds();
         // Set after EnableAds, so this flag alone holds the interstitial back.
         w.Ads().Data().IsAdsEnabled = false;
         w.RunUntil(5.0);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"before the start delay", [](AdsWorld& w) {
         w.Settings().StartDelayBeforeShowingInter = 2.0f;
         w.Ads().EnableAds();
         // The last frame before the delay of 2 s ends.
         w.RunUntil(1.75);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"exactly at the start delay", [](AdsWorld& w) {
         w.Settings().StartDelayBeforeShowingInter = 2.0f;
         w.Ads().EnableAds();
         w.RunUntil(2.0);
         return w.Ads().IsReadyToShowInterstitial();
       }, true},
      {"the start delay times the factor, not reached", [](AdsWorld& w) {
         w.Settings().StartDelayBeforeShowingInter = 2.0f;
         w.Ads().Data().AdsTimerKoefficient = 2.0f;
         w.Ads().EnableAds();
         // The factor stretches the delay to 2 * 2 = 4 s, so 3.75 is one frame short of it.
         w.RunUntil(3.75);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"the start delay times the factor, reached", [](AdsWorld& w) {
         w.Settings().StartDelayBeforeShowingInter = 2.0f;
         w.Ads().Data().AdsTimerKoefficient = 2.0f;
         w.Ads().EnableAds();
         w.RunUntil(4.0);
         return w.Ads().IsReadyToShowInterstitial();
       }, true},
      {"the gap since the last interstitial equals the minimum", [](AdsWorld& w) {
         w.Settings().MinDelayBetweenShowAdsInter = 3.0f;
         w.Ads().EnableAds();  // the interstitial clock starts at 0.5
         // 3.5 - 0.5 is exactly the minimum of 3 s, which is not yet enough; one frame later, at
         // 3.75, it is.
         w.RunUntil(3.5);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"the gap since the last interstitial is over the minimum", [](AdsWorld& w) {
         w.Settings().MinDelayBetweenShowAdsInter = 3.0f;
         w.Ads().EnableAds();
         w.RunUntil(3.75);
         return w.Ads().IsReadyToShowInterstitial();
       }, true},
      {"the minimum gap times the factor", [](AdsWorld& w) {
         w.Settings().MinDelayBetweenShowAdsInter = 3.0f;
         w.Ads().Data().AdsTimerKoefficient = 2.0f;
         w.Ads().EnableAds();
         // The factor doubles the gap to 6 s, and 6.5 - 0.5 is just that, so the interstitial is
         // still held back.
         w.RunUntil(6.5);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"still in the tutorial's ad-free period", [](AdsWorld& w) {
         // EnableAds is left out on purpose: every delay is 0, so only the tutorial flag can be
         // the reason.
         w.RunUntil(5.0);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"a record enabled in an earlier run: the reward pause counts from the start", [](AdsWorld& w) {
         // The flag is cleared by hand, because EnableAds would also lift the reward pause this
         // case is about.
         w.Ads().Data().IsAdsDisabledOnTutorial = false;
         w.Settings().InterPauseAfterAnyRewarded = 4.0f;
         // The pause counts from time 0, so at 4.0 it is met but not exceeded. The next case looks
         // one frame later.
         w.RunUntil(4.0);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"a record enabled in an earlier run: the reward pause is over", [](AdsWorld& w) {
         w.Ads().Data().IsAdsDisabledOnTutorial = false;
         w.Settings().InterPauseAfterAnyRewarded = 4.0f;
         w.RunUntil(4.25);
         return w.Ads().IsReadyToShowInterstitial();
       }, true},
      {"the pause after a reward, up to its end", [](AdsWorld& w) {
         w.Settings().InterPauseAfterAnyRewarded = 4.0f;
         w.Ads().EnableAds();
         w.StartSdk();
         w.Frames(1);
         // At 0.75 s, far less than the 4 s pause, so readiness here shows that the pause before
         // the first reward is gone.
         EXPECT_TRUE(w.Ads().IsReadyToShowInterstitial()) << "EnableAds lifts the reward pause";
         Reward reward;
         EXPECT_TRUE(w.Ads().TryToShowRewarded(RewardedPlacementTypes::RefillNeeds, reward.Action()));
         w.Frames(1);  // rewarded at 1.0
         EXPECT_EQ(reward.runs, 1);
         // 4 s after the reward at 1.0, which is the limit itself and still within the pause; the
         // case below uses 5.25.
         w.RunUntil(5.0);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"the pause after a reward, just over", [](AdsWorld& w) {
         w.Settings().InterPauseAfterAnyRewarded = 4.0f;
         w.Ads().EnableAds();
         w.StartSdk();
         w.Frames(1);
         Reward reward;
         EXPECT_TRUE(w.Ads().TryToShowRewarded(RewardedPlacementTypes::RefillNeeds, reward.Action()));
         w.Frames(1);
         w.RunUntil(5.25);
         return w.Ads().IsReadyToShowInterstitial();
       }, true},
      {"an interstitial is showing", [](AdsWorld& w) {
         w.Ads().EnableAds();
         w.StartSdk();
         // Hold keeps the ad on screen until it is resolved, which never happens in this case.
         w.Sdk().PushOutcome(AdType::Interstitial, AdOutcome::Hold);
         w.Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnExitFromPause);
         // The clocks have moved on by a second and the delays are 0, so only the ad on screen can
         // hold the next one back.
         w.Frames(4);
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
      {"a time skip is running", [](AdsWorld& w) {
         w.Ads().EnableAds();
         // The game clock has to be started before a skip can be asked of it.
         TimeSystem::Instance()->OnGameStarted();
         TimeSystem::Instance()->SkipTime(120);
         w.Frames(1);
         // Guards the case: had the skip already ended, readiness would say nothing about it.
         EXPECT_TRUE(TimeSystem::Instance()->IsSkipMode());
         return w.Ads().IsReadyToShowInterstitial();
       }, false},
  };
  for (const ReadinessCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for every case, so settings, record and clocks never carry over to the next one.
    AdsWorld w;
    EXPECT_EQ(c.run(w), c.ready);
  }
}

// ---------------------------------------------------------------------------
// Rewarded videos

class AdsRewardedTest : public testing::Test {
 protected:
  // Leaves the ads enabled, the SDK started and one frame run, so each test can request an ad
  // straight away.
  AdsRewardedTest() {
    w.Ads().EnableAds();
    w.StartSdk();
    w.Frames(1);
  }
  // Returns whether the show was accepted, which is not yet a reward: that only arrives through
  // the action.
  bool Show(Reward& reward) {
    return w.Ads().TryToShowRewarded(RewardedPlacementTypes::ClaimTaskRewardX3, reward.Action());
  }
  AdsWorld w;
};

TEST_F(AdsRewardedTest, TheRewardRunsExactlyOnceOnTheMainThreadOneFrameAfterItIsEarned) {
  for (bool fromWorker : {false, true}) {
    SCOPED_TRACE(fromWorker ? "callbacks from another thread" : "callbacks on the main thread");
    // Both turns share one world. The second repeats the whole course with reports arriving from a
    // worker thread.
    w.Sdk().SetDeliverFromWorkerThread(fromWorker);
    w.Sdk().PushOutcome(AdType::RewardedVideo, AdOutcome::Hold);
    Reward reward;
    ASSERT_TRUE(Show(reward));
    EXPECT_TRUE(w.Ads().AdIsShowing());
    w.Frames(2);
    EXPECT_EQ(reward.runs, 0) << "not before the video is watched";

    w.Sdk().Resolve(AdOutcome::Finish);  // the SDK reports the video watched
    // Waits until the worker has handed its report over. Without this, a count of 0 might only
    // mean that the report was still on its way.
    w.Sdk().WaitForDeliveries();
    EXPECT_EQ(reward.runs, 0) << "never inside the SDK's report";
    w.Frames(1);
    EXPECT_EQ(reward.runs, 1);
    // The action must run on the game's thread even when the report came from another one, since
    // it changes game state.
    EXPECT_EQ(reward.thread, std::this_thread::get_id());
    EXPECT_FALSE(w.Ads().AdIsShowing());
    // The reward clock is set in the frame that grants the reward, not when the video was
    // requested.
    EXPECT_DOUBLE_EQ(w.Ads().LastTimeShowingRewarded(), AdsWorld::Now());

    // A repeated report of the same video earns nothing more.
    w.Sdk().Emit(engine::AdsService::Callback::Kind::Finished, AdType::RewardedVideo);
    w.Sdk().WaitForDeliveries();
    w.Frames(3);
    EXPECT_EQ(reward.runs, 1);
  }
  // One for each turn of the loop; the repeated reports have added nothing.
  EXPECT_EQ(w.Ads().ShownRewardedCount(), 2);
}

TEST_F(AdsRewardedTest, HowAVideoEndsDecidesTheReward) {
  struct Case {
    AdOutcome outcome;
    int rewards;
  };
  // The SDK may report the close before the finish. That order still has to pay out, so a close
  // alone cannot be taken at once as a lost reward.
  for (const Case& c : {Case{AdOutcome::Finish, 1}, Case{AdOutcome::CloseThenFinish, 1},
                        Case{AdOutcome::CloseEarly, 0}}) {
    SCOPED_TRACE(engine::AdOutcomeName(c.outcome));
    // An unrewarded video must leave this clock alone, as the pause before the next interstitial
    // is counted from it.
    const double rewardedBefore = w.Ads().LastTimeShowingRewarded();
    w.Sdk().PushOutcome(AdType::RewardedVideo, c.outcome);
    Reward reward;
    ASSERT_TRUE(Show(reward));
    // Enough frames for a close and a finish that do not arrive together.
    w.Frames(3);
    EXPECT_EQ(reward.runs, c.rewards);
    EXPECT_FALSE(w.Ads().AdIsShowing());
    if (c.rewards == 0) {
      EXPECT_EQ(w.Ads().LastTimeShowingRewarded(), rewardedBefore);
      // A report arriving after the close grants nothing either.
      w.Sdk().Emit(engine::AdsService::Callback::Kind::Finished, AdType::RewardedVideo);
      w.Frames(2);
      EXPECT_EQ(reward.runs, 0);
    }
  }
}

TEST_F(AdsRewardedTest, AShowThatFailsEndsAsACloseWithoutReward) {
  // The SDK accepts the show, then reports that it failed.
  w.Sdk().PushOutcome(AdType::RewardedVideo, AdOutcome::Hold);
  Reward failed;
  ASSERT_TRUE(Show(failed));
  // The video is really running by now, so the failure below is a late one and not a refusal.
  w.Frames(1);
  w.Sdk().Emit(engine::AdsService::Callback::Kind::ShowFailed, AdType::RewardedVideo);
  w.Frames(1);
  EXPECT_FALSE(w.Ads().AdIsShowing());
  // Resolves the video still on hold; since it has already ended as a close, its finish may not
  // pay out any more.
  w.Sdk().Resolve(AdOutcome::Finish);  // whatever the SDK says afterwards
  w.Frames(2);
  EXPECT_EQ(failed.runs, 0);

  // The SDK refuses the show at once: nothing starts, the notice says so,
  // and its late "show failed" does not end the next video.
  w.Sdk().PushOutcome(AdType::RewardedVideo, AdOutcome::ShowFailed);
  // Outcomes are used in the order they were pushed: the refused request takes ShowFailed and the
  // next one takes Hold.
  w.Sdk().PushOutcome(AdType::RewardedVideo, AdOutcome::Hold);
  Reward refused;
  EXPECT_FALSE(Show(refused));
  EXPECT_NE(w.Ads().NotReadyNotice(), nullptr);
  EXPECT_FALSE(w.Ads().AdIsShowing());
  Reward next;
  ASSERT_TRUE(Show(next));
  // Gives the late failure report time to arrive. It belongs to the refused request, so the video
  // now on screen must keep running.
  w.Frames(2);
  EXPECT_TRUE(w.Ads().AdIsShowing());
  w.Sdk().Resolve(AdOutcome::Finish);
  w.Frames(1);
  EXPECT_EQ(next.runs, 1);
  EXPECT_EQ(refused.runs, 0);
}

// While one ad is on screen, neither a second video nor an interstitial may start, and the waiting
// reward must not be replaced by the newer request.
TEST_F(AdsRewardedTest, ARequestWhileAnAdShowsIsRefusedAndTheFirstRewardStands) {
  w.Sdk().PushOutcome(AdType::RewardedVideo, AdOutcome::Hold);
  Reward first;
  ASSERT_TRUE(Show(first));
  Reward second;
  EXPECT_FALSE(Show(second));
  EXPECT_EQ(w.Ads().NotReadyNotice(), nullptr) << "the ad on screen is no 'not ready'";
  w.Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnExitFromPause);
  // The interstitial request returns nothing, so the counter is what shows that it had no effect.
  EXPECT_EQ(w.Ads().ShownInterstitialCount(), 0);
  w.Sdk().Resolve(AdOutcome::Finish);
  w.Frames(1);
  EXPECT_EQ(first.runs, 1);
  EXPECT_EQ(second.runs, 0);
}

TEST_F(AdsRewardedTest, WithoutAVideoOneNoticeSaysSoForTwoSeconds) {
  w.Sdk().SetLoaded(AdType::RewardedVideo, false);
  Reward reward;
  EXPECT_FALSE(Show(reward));
  engine::SceneObject* notice = w.Ads().NotReadyNotice();
  ASSERT_NE(notice, nullptr);
  // The text may sit on an inactive child, so the search includes those.
  const engine::Text* text = notice->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), engine::Localization::Shared().Get("Menu_AdNotReady"));
  EXPECT_NE(text->GetText(), "Menu_AdNotReady") << "the table has the text";

  EXPECT_FALSE(Show(reward));
  // The same object as before: a repeated request keeps the notice on screen and does not stack a
  // second one.
  EXPECT_EQ(w.Ads().NotReadyNotice(), notice);
  w.Frames(7);  // 1.75 s
  EXPECT_NE(w.Ads().NotReadyNotice(), nullptr);
  // Now at 2.25 s, past the two seconds the notice stays.
  w.Frames(2);
  EXPECT_EQ(w.Ads().NotReadyNotice(), nullptr);

  // The SDK may also refuse the placement although a video is loaded.
  w.Sdk().SetLoaded(AdType::RewardedVideo, true);
  // The name is that of the placement Show uses, so loaded and allowed are tested apart from each
  // other.
  w.Sdk().SetPlacementAllowed(AdType::RewardedVideo, "ClaimTaskRewardX3", false);
  EXPECT_FALSE(Show(reward));
  EXPECT_NE(w.Ads().NotReadyNotice(), nullptr);
  EXPECT_FALSE(w.Ads().AdIsShowing());
  EXPECT_EQ(reward.runs, 0);
}

// StartSdk is not called here. The request must fail with the usual notice and must not start the
// SDK by itself.
TEST(AdsRewardedBeforeStart, BeforeTheSdkStartsNoVideoIsShownAndTheNoticeAppears) {
  AdsWorld w;
  Reward reward;
  EXPECT_FALSE(w.Ads().TryToShowRewarded(RewardedPlacementTypes::RefillNeeds, reward.Action()));
  EXPECT_NE(w.Ads().NotReadyNotice(), nullptr);
  EXPECT_FALSE(w.Sdk().IsInitialized());
}

// ---------------------------------------------------------------------------
// Interstitials

class AdsInterstitialTest : public AdsRewardedTest {};

// Records both events in one list, so their order is checked along with their number.
TEST_F(AdsInterstitialTest, ShownAndClosedTheNextFrameWithTheClockRestarted) {
  std::vector<std::string> events;
  // The events are static and outlive the test, while the listeners refer to local variables. Both
  // handles are therefore kept and removed at the end.
  const auto shown = AdsSystem::OnShowInterstitial.Listen(
      this, std::function<void(InterstitialPlacementTypes)>([&](InterstitialPlacementTypes t) {
        events.push_back("shown " + engine::NameOf(t));
      }));
  const auto closed = AdsSystem::OnInterstitialClosed.Listen(
      this, std::function<void()>([&] { events.push_back("closed"); }));
  w.Sdk().PushOutcome(AdType::Interstitial, AdOutcome::Hold);
  w.Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnFinishSleep);
  EXPECT_TRUE(Contains(w.Sdk().Calls(), "Show(Interstitial, OnFinishSleep)"));
  EXPECT_TRUE(w.Ads().AdIsShowing());
  EXPECT_DOUBLE_EQ(w.Ads().LastTimeShowingInter(), AdsWorld::Now());
  // Lets a second pass, so that the time of the close differs from the time of the show and the
  // restarted clock can be told apart.
  w.Frames(4);
  w.Sdk().Resolve(AdOutcome::Finish);
  // Still only the first entry: the close waits for the next frame and is not raised inside the
  // SDK's report.
  EXPECT_EQ(events, std::vector<std::string>{"shown OnFinishSleep"});
  w.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"shown OnFinishSleep", "closed"}));
  EXPECT_FALSE(w.Ads().AdIsShowing());
  EXPECT_DOUBLE_EQ(w.Ads().LastTimeShowingInter(), AdsWorld::Now());
  AdsSystem::OnShowInterstitial.Remove(shown);
  AdsSystem::OnInterstitialClosed.Remove(closed);
}

TEST_F(AdsInterstitialTest, NothingLoadedOrARefusedPlacementShowsAndRecordsNothing) {
  // Moves the present away from the stored time, so a show recorded by mistake would change the
  // value.
  w.Frames(4);
  const double before = w.Ads().LastTimeShowingInter();
  w.Sdk().SetLoaded(AdType::Interstitial, false);
  w.Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnExitFromPause);
  // Loaded again, which leaves the refused placement as the only obstacle for the second request.
  w.Sdk().SetLoaded(AdType::Interstitial, true);
  w.Sdk().SetPlacementAllowed(AdType::Interstitial, "OnTaskComplete", false);
  w.Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnTaskComplete);
  EXPECT_FALSE(w.Ads().AdIsShowing());
  EXPECT_EQ(w.Ads().LastTimeShowingInter(), before);
  EXPECT_EQ(w.Ads().ShownInterstitialCount(), 0);
  EXPECT_EQ(w.Ads().NotReadyNotice(), nullptr) << "interstitials never show the notice";
}

// Whoever waits for the close event must hear it even when the ad never appeared, so both kinds of
// failure have to raise it exactly once.
TEST_F(AdsInterstitialTest, AFailedShowClosesTheInterstitialAsAClose) {
  int closes = 0;
  const auto closed = AdsSystem::OnInterstitialClosed.Listen(
      this, std::function<void()>([&] { ++closes; }));
  // Reported failed after it started.
  w.Sdk().PushOutcome(AdType::Interstitial, AdOutcome::Hold);
  w.Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnExitFromPause);
  w.Frames(1);
  w.Sdk().Emit(engine::AdsService::Callback::Kind::ShowFailed, AdType::Interstitial);
  w.Frames(1);
  EXPECT_FALSE(w.Ads().AdIsShowing());
  EXPECT_EQ(closes, 1);
  // Refused at once, and the late report of that refusal ends nothing more.
  w.Sdk().Resolve(AdOutcome::Finish);  // the held one is gone
  w.Sdk().PushOutcome(AdType::Interstitial, AdOutcome::ShowFailed);
  w.Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnExitFromPause);
  // Time for the late report of the refused show to come in. It must not raise a third close.
  w.Frames(3);
  EXPECT_FALSE(w.Ads().AdIsShowing());
  // The refusal itself counts as a close too: one from the failure after the start and one from
  // here.
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(w.Ads().IsReadyToShowInterstitial());
  AdsSystem::OnInterstitialClosed.Remove(closed);
}

// ---------------------------------------------------------------------------
// Consent and the start of the SDK

TEST(AdsStart, ConsentFollowsTheStoredAnswerAndAMissingOneIsNonPersonalised) {
  struct Case {
    const char* name;
    // Empty means that the key is never written, which is different from any stored number.
    std::optional<int> stored;
    engine::GdprConsent gdpr;
    engine::CcpaConsent ccpa;
  };
  const Case cases[] = {
      {"accepted", 1, engine::GdprConsent::Personalized, engine::CcpaConsent::OptIn},
      {"declined", -1, engine::GdprConsent::NonPersonalized, engine::CcpaConsent::OptOut},
      {"never asked", std::nullopt, engine::GdprConsent::NonPersonalized,
       engine::CcpaConsent::OptOut},
      {"an unknown answer", 7, engine::GdprConsent::NonPersonalized, engine::CcpaConsent::OptOut},
  };
  // Only a stored 1 counts as consent. -1, a missing answer and the unknown 7 all have to end in
  // the restrictive settings for both laws.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w;
    // Written before the start is tried, because that is when the answer is read.
    if (c.stored) engine::Storage::Current().Settings().SetInt(AdsSystem::AcceptAdsKey, *c.stored);
    w.Ads().TryToInitializeADS();
    EXPECT_EQ(w.Sdk().Gdpr(), c.gdpr);
    EXPECT_EQ(w.Sdk().Ccpa(), c.ccpa);
  }
}

TEST(AdsStart, TheSdkStartsOnceWithTheBuildsKeyAndBothKindsWhichAreNeverLogged) {
  AdsWorld w;
  // Capturing begins before the first call, so the search for the key at the end covers the whole
  // start.
  engine::LogCapture log;
  w.Ads().InitializeSDK(1);
  // The opposite answer on purpose: had the second call got through, the consent checked below
  // would have changed.
  w.Ads().InitializeSDK(-1);
  const std::string key = engine::FakeServices::TestBuildSettings().adsAppKey;
  const std::vector<std::string>& calls = w.Sdk().Calls();
  EXPECT_TRUE(Contains(calls, "Initialize(" + key + ", 5)"));
  int initializations = 0;
  // rfind with position 0 matches only at the very start of the string, so this counts the calls
  // named Initialize and not those that merely contain the word.
  for (const std::string& c : calls) initializations += c.rfind("Initialize(", 0) == 0 ? 1 : 0;
  EXPECT_EQ(initializations, 1);
  EXPECT_EQ(w.Sdk().Gdpr(), engine::GdprConsent::Personalized) << "the second call changes nothing";
  EXPECT_TRUE(w.Sdk().AutoCache(AdType::Interstitial));
  EXPECT_TRUE(w.Sdk().AutoCache(AdType::RewardedVideo));
  EXPECT_TRUE(Contains(calls, "MuteVideosIfCallsMuted(true)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Initialize SDK with 1"));
  // Looks through entries of every level, as the key must not appear in any message.
  for (const engine::LogEntry& e : log.Entries()) {
    EXPECT_EQ(e.message.find(key), std::string::npos) << e.message;
  }
}

TEST(AdsStart, TheSdkTalksVerboselyInEveryBuild) {
  for (const char* build : {"Release", "Test"}) {
    SCOPED_TRACE(build);
    AdsWorld w;
    // A start-up of that build (without systems of its own).
    Initializer::ClearInstance();
    // Also keeps the expected messages of this bare start-up apart from the test's own output.
    engine::LogCapture quiet;  // its missing templates are no concern here
    ASSERT_NE(w.World().Build(std::string(R"({"name": "Start-up", "components": [{"type": "Initializer",
        "fields": {"_buildType": ")") + build + R"("}}]})"),
              nullptr);
    // Called after the new Initializer exists, so the SDK starts under the build type of this
    // turn.
    w.Ads().InitializeSDK(1);
    EXPECT_EQ(w.Sdk().LogLevel(), engine::AdsLogLevel::Verbose);
  }
}

// Sets up the world by hand instead of through AdsWorld, whose boot would already have created the
// ad system. The fake services go in before the system is made, so that it finds them.
TEST(AdsStart, StartedStraightInTheGameSceneTheSdkStartsASecondLater) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  engine::FakeServices fakes = engine::FakeServices::Install(world.Engine());
  // A run whose first scene is the game scene: no boot scene asked for consent.
  world.Engine().SetActiveScene(world.Engine().CreateScene("SCENE_05"));
  // Makes sure no ad system is left from an earlier test, as the one created below has to be the
  // first.
  ASSERT_EQ(AdsSystem::Instance(), nullptr);
  AdsSystem* ads = engine::InstantiateAs<AdsSystem>(
      *engine::DataLibrary::Current().FindTemplate("AdsSystem"));
  ASSERT_NE(ads, nullptr);
  // 0.75 s in all, still under the second; the two frames after it bring the time to 1.25 s.
  world.Run().StepFrames(3, 0.25f);
  EXPECT_FALSE(fakes.ads->IsInitialized());
  world.Run().StepFrames(2, 0.25f);
  EXPECT_TRUE(fakes.ads->IsInitialized());
  EXPECT_EQ(fakes.ads->Gdpr(), engine::GdprConsent::NonPersonalized) << "nobody was asked";
}

}  // namespace
