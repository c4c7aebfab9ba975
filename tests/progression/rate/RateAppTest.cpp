/*
 * Drives the rate prompt from the game moments that raise it to the rating being stored and the
 * store's review being requested. Moments are raised by invoking the static events directly; a
 * RateApp that has subscribed to them waits a second and then opens the RateGamePanel or drops the
 * moment. The panel's answer ends up in the settings under RateCompleteKey, which a later RateApp
 * reads when it starts. A frame here lasts 0.25 s, so three frames stay short of that second and
 * five pass it.
 */
#include "progression/rate/RateApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TimeSystem.h"
#include "core/ui/DaysGoneWindow.h"
#include "core/FirstRunRouter.h"
#include "engine/data/DataLibrary.h"
#include "engine/input/InputInjector.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/items/Item.h"
#include "progression/rate/RateGamePanel.h"
#include "progression/tasks/TaskSystem.h"
#include "tests/progression/ads/AdsTestWorld.h"
#include "tests/world/minigames/MiniGameScene.h"
#include "world/minigames/BatteryMiniGame.h"
#include "world/persistence/CollectableResource.h"

namespace {

using adstest::AdsWorld;

// Looks in the current data library, so a world has to be booted before this is called.
Item* FindItem(const std::string& name) { return engine::DataLibrary::Current().FindAsset<Item>(name); }

// The booted game with the game scene's rate prompt: the panel of the data
// and a RateApp watching for a bow's craft and a rifle's pick-up. Each
// Start() makes a new RateApp, as a new start of the game scene does.
struct RateWorld {
  RateWorld() {
    // The boot scene's first-launch question would take the keys (Escape declines and leaves).
    if (FirstRunRouter* router = engine::FindFirst<FirstRunRouter>(true)) engine::Destroy(&router->sceneObject());
    panel = w.World().Build(R"({"template": "RateGamePanel"})")->GetComponent<RateGamePanel>();
    Start();
  }
  void Start() {
    // The old RateApp is unsubscribed before it is destroyed; otherwise the static events would
    // still hold its handlers and one moment would reach two of them. The panel is kept from start
    // to start.
    if (app != nullptr) {
      app->ClearEvents();
      engine::Destroy(&app->sceneObject());
    }
    app = w.World()
              .Build(R"({"name": "Rate App", "components": [{"type": "RateApp", "fields": {
                 "_itemsToCraft": ["Bow", "ShelterItem"], "_itemToCollect": "Rifle"}}]})")
              ->GetComponent<RateApp>();
    w.Frames(1);  // Start
    app->SetEvents();
  }
  engine::SettingsStore& Settings() { return engine::Storage::Current().Settings(); }
  bool Shown() const { return panel->IsShown(); }

  AdsWorld w;
  // Both point to objects living in w's scene; app is replaced by each Start().
  RateGamePanel* panel = nullptr;
  RateApp* app = nullptr;
};

TEST(RateApp, TheMomentsOpenThePromptOneSecondLaterAndOthersDoNot) {
  struct Case {
    const char* moment;
    std::function<void()> raise;
    bool opens;
  };
  // The events are wrapped in functions because FindItem needs the world, which is made after this
  // table. The near misses matter as much as the hits: day 1 against day 2, task 6 against task 7,
  // and a bow that counts when crafted but not when picked up.
  const Case cases[] = {
      {"day 1 begins", [] { TimeSystem::NewDay.Invoke(1); }, false},
      {"day 2 begins", [] { TimeSystem::NewDay.Invoke(2); }, true},
      {"a bow is crafted", [] { CraftWindow::OnCraftItem.Invoke(FindItem("Bow"), 1); }, true},
      {"a shelter is crafted", [] { CraftWindow::OnCraftItem.Invoke(FindItem("ShelterItem"), 1); }, true},
      {"an axe is crafted", [] { CraftWindow::OnCraftItem.Invoke(FindItem("Axe"), 1); }, false},
      {"the rifle is picked up", [] { CollectableResource::OnCollectItem.Invoke(FindItem("Rifle"), 1); }, true},
      {"a bow is picked up", [] { CollectableResource::OnCollectItem.Invoke(FindItem("Bow"), 1); }, false},
      {"the sixth task is done", [] { TaskSystem::OnQuestComplete.Invoke(6, "Collect"); }, false},
      {"the seventh task is done", [] { TaskSystem::OnQuestComplete.Invoke(7, "Collect"); }, true},
      {"the twelfth task is done", [] { TaskSystem::OnQuestComplete.Invoke(12, "Hunt"); }, true},
  };
  RateWorld r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    // A new RateApp for each case, since LaterClick() at the end of a case silences the one that
    // asked.
    r.Start();
    c.raise();
    r.w.Frames(3);  // 0.75 s
    EXPECT_FALSE(r.Shown()) << "not before a second has passed";
    // Five frames since the moment, 1.25 s, so the one-second wait is over.
    r.w.Frames(2);
    EXPECT_EQ(r.Shown(), c.opens);
    if (r.Shown()) r.panel->LaterClick();
  }
}

TEST(RateApp, AMomentDuringASkipUnderAnotherWindowOrAfterLaterIsDroppedNotPostponed) {
  RateWorld r;
  // During a time skip.
  TimeSystem::OnStartSkipping.Invoke();
  TimeSystem::NewDay.Invoke(2);
  // The wait runs out at 1 s while the skip is still on. The 2 s after the skip then show that the
  // moment was not kept for later.
  r.w.Frames(5);
  TimeSystem::OnFinishSkipping.Invoke();
  r.w.Frames(8);
  EXPECT_FALSE(r.Shown());

  // Under another window.
  DaysGoneWindow* other = r.w.World().Build(R"({"template": "DaysGoneWindow"})")->GetComponent<DaysGoneWindow>();
  r.w.Frames(1);
  other->Init();
  TimeSystem::NewDay.Invoke(3);
  r.w.Frames(5);
  EXPECT_FALSE(r.Shown()) << "never opened over another window";
  // The moment lost to the time skip came before this and is not in the count, which covers
  // windows only.
  EXPECT_EQ(r.app->DroppedOverWindow(), 1);
  other->Hide();
  r.w.Frames(8);
  EXPECT_FALSE(r.Shown()) << "the moment is gone";

  // Later silences the prompt for the rest of the run but stores nothing.
  TimeSystem::NewDay.Invoke(4);
  r.w.Frames(5);
  ASSERT_TRUE(r.Shown());
  r.panel->LaterClick();
  TimeSystem::NewDay.Invoke(5);
  r.w.Frames(5);
  EXPECT_FALSE(r.Shown());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(r.Settings().GetInt(RateApp::RateCompleteKey, -1), 0) << "written as 0 when first missing";

  // The next start of the game asks again.
  r.Start();
  // Later is remembered by the RateApp object and not in the settings, so a new one asks again.
  TimeSystem::NewDay.Invoke(6);
  r.w.Frames(5);
  EXPECT_TRUE(r.Shown());
}

class RateAppOverPuzzle : public testsupport::MiniGameScene {};

// The rifle taken just before the battery panel is entered: the prompt's second runs out
// while the puzzle's screen is up, and the moment is dropped.
TEST_F(RateAppOverPuzzle, AMomentWhileAPuzzleIsPlayedIsDropped) {
  Carry("Battery", 3);
  BatteryMiniGame* puzzle = Place<BatteryMiniGame>("BatteryPanel");
  RateGamePanel* rate = world.Build(R"({"template": "RateGamePanel"})")->GetComponent<RateGamePanel>();
  RateApp* app = world.Build(R"({"name": "Rate App", "components": [{"type": "RateApp", "fields": {
                   "_itemToCollect": "Rifle"}}]})")->GetComponent<RateApp>();
  ASSERT_NE(puzzle, nullptr);
  Frames(1);
  app->SetEvents();
  CollectableResource::OnCollectItem.Invoke(FindItem("Rifle"), 1);
  // No frame passes between the pick-up and entering the puzzle, so the whole wait is spent under
  // the puzzle's screen.
  ASSERT_TRUE(puzzle->TryToEnterMiniGame());
  Seconds(1.5f);
  EXPECT_FALSE(rate->IsShown());
  EXPECT_EQ(app->DroppedOverWindow(), 1);
  puzzle->TryToExitMiniGame();
  // This test has no RateWorld to unsubscribe the app from the static events, so it does that
  // itself.
  app->ClearEvents();
}

TEST(RateGamePanel, SubmitStoresTheRatingAndAsksTheStoreOnlyForFourOrFiveStars) {
  struct Case {
    int stars;
    int reviews;
  };
  // Three stars are stored like the others but lead to no store request; four is the lowest rating
  // that does.
  for (const Case& c : {Case{3, 0}, Case{4, 1}, Case{5, 1}}) {
    SCOPED_TRACE(c.stars);
    RateWorld r;
    r.w.Fakes().storeReview->RequestScript().SetDefault(engine::FakeOperationScript<engine::ReviewInfo>::Step::Succeed({7}));
    // The key is set before Start() because a RateApp looks at it when it starts, as the disabled
    // one at the end of the loop shows.
    r.Settings().SetInt(RateApp::RateCompleteKey, 0);
    r.Start();
    TimeSystem::NewDay.Invoke(2);
    r.w.Frames(5);
    ASSERT_TRUE(r.Shown());
    EXPECT_EQ(r.panel->CurrentStarCount(), 5) << "opens with every star lit";
    EXPECT_EQ(engine::Localization::Shared().Get("Rate_Header"),
              r.panel->transform().Find("Panel/Header")->sceneObject().GetComponent<engine::Text>()->GetText());
    r.panel->StarClick(c.stars);
    // Stars are counted from 1 when clicked but indexed from 0 here: StarClick(3) leaves indices
    // 0, 1 and 2 lit and the rest dark.
    for (int i = 0; i < RateGamePanel::StarCount; ++i) EXPECT_EQ(r.panel->IsStarOn(i), i < c.stars) << i;
    r.panel->SubmitButtonClick();
    r.w.Frames(4);
    EXPECT_FALSE(r.Shown());
    EXPECT_EQ(r.Settings().GetInt(RateApp::RateCompleteKey, 0), 1);
    EXPECT_EQ(r.w.Fakes().storeReview->Requests(), c.reviews);
    EXPECT_EQ(static_cast<int>(r.w.Fakes().storeReview->Launches().size()), c.reviews)
        << "the flow is launched with what the request gave";

    // Rated for good: a new start never asks again.
    r.Start();
    // With 1 stored, the new RateApp switches itself off instead of waiting for moments.
    EXPECT_FALSE(r.app->Enabled());
    TimeSystem::NewDay.Invoke(3);
    r.w.Frames(5);
    EXPECT_FALSE(r.Shown());
  }
}

TEST(RateGamePanel, TapsClicksAndKeysChooseStarsSubmitAndLater) {
  RateWorld r;
  engine::InputInjector in{r.w.World().Engine()};
  // Paths are relative to the panel's root and must exist, as the result of Find is used at once.
  auto widget = [&](const char* path) -> engine::SceneObject& {
    return r.panel->transform().Find(path)->sceneObject();
  };
  TimeSystem::NewDay.Invoke(2);
  r.w.Frames(5);
  ASSERT_TRUE(r.Shown());
  r.w.Frames(2);  // the panel has popped up to its size
  ASSERT_TRUE(in.Tap(widget("Panel/Star 2")));
  r.w.Frames(3);
  EXPECT_EQ(r.panel->CurrentStarCount(), 2) << "a finger on the second star";
  in.KeyPress(engine::Key::Alpha4);
  r.w.Frames(3);
  EXPECT_EQ(r.panel->CurrentStarCount(), 4) << "the key 4";
  in.KeyPress(engine::Key::Escape);
  r.w.Frames(3);
  EXPECT_FALSE(r.Shown()) << "Escape is Later";
  // Four stars were chosen, yet leaving by Escape stores no rating.
  EXPECT_EQ(r.Settings().GetInt(RateApp::RateCompleteKey, -1), 0);

  // Needed because Later has silenced the previous RateApp.
  r.Start();
  TimeSystem::NewDay.Invoke(3);
  // Five frames for the prompt's wait and two for the panel to reach its full size, so the taps
  // land on its widgets.
  r.w.Frames(7);
  ASSERT_TRUE(r.Shown());
  engine::Vec2 star3;
  // A mouse click takes a screen point, unlike Tap, which takes the widget itself.
  ASSERT_TRUE(engine::InputInjector::CenterOf(widget("Panel/Star 3"), star3));
  in.Click(star3);
  r.w.Frames(3);
  EXPECT_EQ(r.panel->CurrentStarCount(), 3) << "a click on the third star";
  ASSERT_TRUE(in.Tap(widget("Panel/Submit Button")));
  r.w.Frames(3);
  EXPECT_FALSE(r.Shown());
  EXPECT_EQ(r.Settings().GetInt(RateApp::RateCompleteKey, 0), 1) << "Submit tapped";
}

}  // namespace
