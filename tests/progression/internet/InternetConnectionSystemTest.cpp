/*
 * Checks how the game pauses behind a notice when there is no connection, and how it goes on once
 * there is one. InternetScene boots the game with a fake probe that reports offline, and the tests
 * change the probe's answer, raise the game's events and step frames of a quarter second.
 * SetCheckEvents subscribes the system and sends a first probe that only sets the status, later
 * checks may block the game, and a blocked game checks again after 5 s. The last two tests replace
 * the fake with a real probe against a local server.
 */
#include "progression/internet/InternetConnectionSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/IPausable.h"
#include "core/Initializer.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Time.h"
#include "engine/services/DesktopHttpProbeService.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ui/PauseUI.h"
#include "tests/progression/ads/AdsTestWorld.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using adstest::AdsWorld;
using engine::FakeHttpProbeService;
using engine::NetworkReachability;

// Counts the game's pause broadcasts.
struct PauseCounter : engine::Component, IPausable {
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

// The booted game after its tutorial (ads enabled, so the check is switched
// on), with a probe that fails on a device without any network. One at a
// time: each boots the game, whose systems are single instances.
struct InternetScene {
  InternetScene() {
    w.Ads().EnableAds();
    // Offline takes both signs together: no reachable network and a failed request. The cases
    // further down lift one at a time, and the game then goes on.
    probe().SetReachability(NetworkReachability::NotReachable);
    probe().SetDefaultResult(FakeHttpProbeService::Offline());
    counter = engine::SceneObject::Create("Pause Counter")->AddComponent<PauseCounter>();
    internet = InternetConnectionSystem::Instance();
  }

  FakeHttpProbeService& probe() { return *w.Fakes().httpProbe; }
  // Found by name under the system's own object, so the name here must match the child's.
  engine::SceneObject* Notice() const {
    return &internet->transform().Find("No Internet Canvas")->sceneObject();
  }
  bool NoticeShown() const { return Notice()->ActiveSelf(); }
  // A game loaded after the tutorial: the check starts, and 2 s after the
  // load it checks.
  void LoadGame() {
    // Subscribing comes first, because a load event raised earlier would find nobody listening and
    // no delayed check would follow.
    internet->SetCheckEvents();
    SaveSystem::OnFinishLoading.Invoke();
  }

  AdsWorld w;
  PauseCounter* counter = nullptr;
  InternetConnectionSystem* internet = nullptr;
};

class InternetCheckTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(internet, nullptr); }
  FakeHttpProbeService& probe() { return scene.probe(); }
  engine::SceneObject* Notice() const { return scene.Notice(); }
  bool NoticeShown() const { return scene.NoticeShown(); }
  void LoadGame() { scene.LoadGame(); }

  // Declared first, since the references below bind to its members while the fixture is
  // constructed.
  InternetScene scene;
  AdsWorld& w = scene.w;
  PauseCounter*& counter = scene.counter;
  InternetConnectionSystem*& internet = scene.internet;
};

TEST_F(InternetCheckTest, OfflineTheGameWaitsBehindTheNoticeAndGoesOnOnceConnected) {
  LoadGame();
  w.Frames(1);
  EXPECT_FALSE(internet->ConnectionStatus()) << "the first probe";
  EXPECT_FALSE(internet->IsBlocking()) << "it only sets the status";
  // 1 + 7 = 8 frames make the 2 s, and the block shows one frame later.
  w.Frames(7);  // 2 s after the load
  EXPECT_FALSE(internet->IsBlocking());
  w.Frames(1);
  ASSERT_TRUE(internet->IsBlocking());
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(counter->pauses, 1);
  // The blocked game runs at 30 frames a second and returns to 60 when it is released.
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  const auto texts = Notice()->GetComponentsInChildren<engine::Text>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->GetText(), engine::Localization::Shared().Get("Menu_NoInternetHeader"));
  EXPECT_EQ(texts[1]->GetText(), engine::Localization::Shared().Get("Menu_NoInternetDesc"));

  // Still offline at the next checks: the game stays paused, paused once.
  const int requests = probe().Requests();
  // 41 frames are 10.25 s, which leaves room for re-checks at 5 s and 10 s but not for a third.
  w.Frames(4 * 10 + 1);  // two re-checks, 5 s apart
  EXPECT_EQ(probe().Requests(), requests + 2);
  EXPECT_TRUE(internet->IsBlocking());
  EXPECT_EQ(counter->pauses, 1);

  // The re-check asked for at 13.0 s still finds no connection; the next
  // one, 5 s later, does.
  probe().SetDefaultResult(FakeHttpProbeService::Online());
  // 9 + 41 + 20 = 70 frames put the clock at 17.5 s, just short of the next re-check. The two
  // frames after that reach 18.0 s.
  w.Frames(4 * 5);
  EXPECT_TRUE(internet->IsBlocking());
  w.Frames(2);
  EXPECT_FALSE(internet->IsBlocking());
  EXPECT_FALSE(NoticeShown());
  EXPECT_TRUE(internet->ConnectionStatus());
  EXPECT_EQ(counter->resumes, 1);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_FALSE(internet->IsCallPending()) << "no re-check is left";
}

// A plain TEST, because the fixture would already hold a scene. Here each case boots its own,
// which is destroyed before the next one is made.
TEST(InternetCheck, AnySignOfANetworkOrEitherSwitchOffKeepsTheGameGoing) {
  struct Case {
    const char* name;
    std::function<void(InternetScene&)> prepare;
  };
  const std::vector<Case> cases = {
      {"a local network", [](InternetScene& t) {
         t.probe().SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
       }},
      {"a carrier network", [](InternetScene& t) {
         t.probe().SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
       }},
      {"the request succeeds", [](InternetScene& t) {
         t.probe().SetDefaultResult(FakeHttpProbeService::Online());
       }},
      {"before the tutorial's end", [](InternetScene& t) {
         t.w.Ads().Data().IsCheckInternetEnabled = false;
       }},
      {"the start-up flag off", [](InternetScene& t) {
         // The flag is read from the single Initializer, so the present one has to go before one
         // with the flag off is built.
         Initializer::ClearInstance();
         engine::LogCapture quiet;
         t.w.World().Build(R"({"name": "Start-up", "components": [{"type": "Initializer",
             "fields": {"_useCheckInternet": false}}]})");
         // A failed ASSERT leaves only this lambda, and the loop still runs the rest of the case.
         ASSERT_FALSE(Initializer::Instance()->CheckInternet());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InternetScene t;
    c.prepare(t);
    t.LoadGame();
    // 12 frames are 3 s, past the check that comes 2 s after the load, so a game that blocks would
    // have done so.
    t.w.Frames(12);
    EXPECT_FALSE(t.internet->IsBlocking());
    EXPECT_TRUE(t.internet->ConnectionStatus());
    EXPECT_EQ(t.counter->pauses, 0);
  }
}

// No load is finished here, so the first probe's answer stands. In the table above, with the same
// switch off, the status reads true once the time of the load's check has passed.
TEST_F(InternetCheckTest, BeforeTheTutorialsEndTheStatusStillFollowsTheFirstProbe) {
  w.Ads().Data().IsCheckInternetEnabled = false;
  internet->SetCheckEvents();
  w.Frames(1);
  EXPECT_FALSE(internet->ConnectionStatus());
  EXPECT_FALSE(internet->IsBlocking());
}

TEST_F(InternetCheckTest, ThePauseWindowAndTheEndOfASkipCheckAgainUntilTheScenesObjectsGo) {
  internet->SetCheckEvents();
  w.Frames(1);
  // Each round ends with the game released and the probe offline again, so the second event starts
  // from the same state as the first.
  for (engine::Event<>* moment : {&PauseUI::OnClosePauseWindow, &TimeSystem::OnFinishSkipping}) {
    const int before = probe().Requests();
    moment->Invoke();
    // 9 frames are 2.25 s, less than the 5 s to a re-check, so the single new request belongs to
    // the event itself.
    w.Frames(9);
    EXPECT_EQ(probe().Requests(), before + 1);
    EXPECT_TRUE(internet->IsBlocking());
    probe().SetDefaultResult(FakeHttpProbeService::Online());
    // Runs past the 5 s re-check, which now finds a connection and releases the game.
    w.Frames(4 * 5 + 1);
    ASSERT_FALSE(internet->IsBlocking());
    probe().SetDefaultResult(FakeHttpProbeService::Offline());
  }
  internet->ResetCheckEvents();
  const int before = probe().Requests();
  // All three triggers are raised after the unsubscribing, and the 3 s that follow would be enough
  // for the load's delayed check as well.
  PauseUI::OnClosePauseWindow.Invoke();
  TimeSystem::OnFinishSkipping.Invoke();
  SaveSystem::OnFinishLoading.Invoke();
  w.Frames(12);
  EXPECT_EQ(probe().Requests(), before);
  EXPECT_FALSE(internet->IsBlocking());
}

TEST_F(InternetCheckTest, OneProbeAtATimeAnswersEveryCheckAskedMeanwhile) {
  // While held, a request stays in flight until Complete answers it, so the test picks the moment
  // of the answer.
  probe().SetHold(true);
  internet->SetCheckEvents();
  internet->CheckConnection();
  internet->CheckConnection();
  w.Frames(2);
  // The status probe is still in flight, so both checks wait for its answer instead of sending
  // requests of their own.
  EXPECT_EQ(probe().Requests(), 1);
  ASSERT_TRUE(probe().Complete(FakeHttpProbeService::Offline()));
  w.Frames(1);
  EXPECT_TRUE(internet->IsBlocking()) << "the status probe answered the checks too";
  EXPECT_EQ(counter->pauses, 1);
  EXPECT_TRUE(internet->IsCallPending("CheckConnection"));
  internet->CheckConnection();  // a check besides the waiting re-check
  ASSERT_TRUE(probe().Complete(FakeHttpProbeService::Offline()));
  w.Frames(1);
  // Still one re-check waiting, not two chains of them.
  int rechecks = 0;
  // 48 frames are 12 s, with re-checks due after about 5 s and 10 s, hence the two expected. Each
  // is answered in the frame it is seen, because a probe left in flight would be counted again in
  // the next frame.
  for (int i = 0; i < 4 * 12; ++i) {
    w.Frames(1);
    if (probe().InFlight()) {
      ++rechecks;
      ASSERT_TRUE(probe().Complete(FakeHttpProbeService::Offline()));
    }
  }
  EXPECT_EQ(rechecks, 2);
}

TEST_F(InternetCheckTest, AResultThatArrivesAfterTheScenesObjectsWentIsIgnored) {
  probe().SetHold(true);
  internet->SetCheckEvents();
  w.Frames(1);
  // Unsubscribes while the probe is in flight. Its offline answer must then leave the status at
  // true and no probe pending.
  internet->ResetCheckEvents();
  ASSERT_TRUE(probe().Complete(FakeHttpProbeService::Offline()));
  w.Frames(2);
  EXPECT_TRUE(internet->ConnectionStatus());
  EXPECT_FALSE(internet->ProbePending());

  // A blocked game goes on re-checking across a scene change.
  internet->SetCheckEvents();
  w.Frames(1);
  ASSERT_TRUE(probe().Complete(FakeHttpProbeService::Offline()));
  w.Frames(1);
  // The first probe has only set the status, so it takes a check to block the game.
  internet->CheckConnection();
  ASSERT_TRUE(probe().Complete(FakeHttpProbeService::Offline()));
  w.Frames(1);
  ASSERT_TRUE(internet->IsBlocking());
  // The re-check of a blocked game has to outlive this reset, or nothing would be left to lift the
  // pause.
  internet->ResetCheckEvents();
  probe().SetHold(false);
  probe().SetDefaultResult(FakeHttpProbeService::Online());
  w.Frames(4 * 5 + 1);
  EXPECT_FALSE(internet->IsBlocking());
}

// Frames of a quarter second, with real time for the probe's thread between
// them, until `done` (at most 10 s of real time).
bool StepUntil(AdsWorld& w, const std::function<bool()>& done) {
  // A steady clock does not jump when the system time is changed, so the limit stays 10 s.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    // Game time runs far ahead of real time here: the 2 s after a load pass in eight rounds, about
    // 40 ms of sleep.
    w.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The desktop probe of `url` in place of the fake, on a device that reports
// no network.
void UseRealProbe(AdsWorld& w, const std::string& url, std::chrono::milliseconds timeout) {
  // The probe's answer is posted to the main thread's queue, so it takes stepped frames to see it.
  // Neither caller uses probe() afterwards, as that still refers to the fake.
  auto& real = engine::Services::Current().Install(std::make_unique<engine::DesktopHttpProbeService>(
      engine::MainThreadQueue::Ensure(w.World().Engine()).Poster(), url, timeout));
  // Without the override, the network of the machine running the test could count as a connection
  // and the game would not block.
  real.SetReachabilityOverride(NetworkReachability::NotReachable);
}

TEST_F(InternetCheckTest, ARealProbeBlocksAndReleasesTheGameAgainstALocalServer) {
  // A 503 is an answer but does not count as a connection, while the 204 set later does.
  testsupport::LocalHttpServer server(503);
  UseRealProbe(w, server.Url(), std::chrono::milliseconds(2000));

  LoadGame();
  ASSERT_TRUE(StepUntil(w, [&] { return internet->IsBlocking(); }));
  EXPECT_TRUE(NoticeShown());
  EXPECT_FALSE(internet->ConnectionStatus());

  server.SetStatus(204);
  ASSERT_TRUE(StepUntil(w, [&] { return !internet->IsBlocking(); }));
  EXPECT_TRUE(internet->ConnectionStatus());
  EXPECT_FALSE(NoticeShown());
  // One pause and one resume, however many re-checks ran between them.
  EXPECT_EQ(counter->pauses, 1);
  EXPECT_EQ(counter->resumes, 1);
}

TEST_F(InternetCheckTest, AServerThatNeverAnswersCountsAsOfflineOnceTheProbeTimesOut) {
  // With status 0 the server leaves requests waiting, so it is the probe's 300 ms limit that ends
  // them.
  testsupport::LocalHttpServer server(0);
  UseRealProbe(w, server.Url(), std::chrono::milliseconds(300));

  LoadGame();
  ASSERT_TRUE(StepUntil(w, [&] { return internet->IsBlocking(); }));
  EXPECT_FALSE(internet->ProbePending());
  server.SetStatus(204);  // lets the waiting requests go, so the server can stop
}

}  // namespace
