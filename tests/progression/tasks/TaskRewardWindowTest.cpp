/*
 * Checks that the reward window pays a finished task's items and coins once, before the task
 * system moves on, whichever claim button is used. Most tests call Offer, which brings the window
 * up and then resets the baselines and logs, so that what follows measures the claim alone.
 * Listeners on static events log closes, coin payments and saves as they happen. After a click the
 * tests let time pass, then compare the inventory, the balance and the saved records with the
 * baselines.
 */
#include "progression/tasks/TaskRewardWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/FakeAdsService.h"
#include "engine/ui/Button.h"
#include "tests/progression/tasks/TaskWorld.h"

namespace {

using engine::AdOutcome;
using engine::AdType;
using tasktest::TaskWorld;

// The second task of the scene's list (5 wood) pays 20 coins and a water.
constexpr int kTask = 1;

class TaskRewardWindowTest : public TaskWorld {
 protected:
  void SetUp() override {
    // The snapshot is taken inside the event, so it shows what had been granted by the close, not
    // what arrived later. Coins the balance has not yet accepted are added from the pending
    // amount, since they already belong to the player.
    TaskRewardWindow::OnCloseWindow.Listen(this, std::function<void()>([this] {
      closes.push_back({Count("Water"), Coins() + tasks->Data().PendingRewardMoney});
    }));
    TaskRewardWindow::AddTaskRewardMoney.Listen(this,
                                                std::function<void(int)>([this](int c) { paid.push_back(c); }));
    SaveSystem::OnSave.Listen(this, std::function<void()>([this] { ++saves; }));
  }
  // The events are static and the listeners capture this fixture, so leaving them registered would
  // let a later test call into a destroyed object.
  void TearDown() override {
    TaskRewardWindow::OnCloseWindow.RemoveAll(this);
    TaskRewardWindow::AddTaskRewardMoney.RemoveAll(this);
    SaveSystem::OnSave.RemoveAll(this);
  }
  // The reward of task `number` on offer.
  void Offer(int number) {
    // The counter starts at the full count, so the reward falls due without any game event; the
    // wait covers the delayed check that opens the window.
    StartTask(number, tasks->Tasks()[static_cast<size_t>(number)].Count);
    Seconds(1.2);
    ASSERT_TRUE(window->IsShown());
    // Baselines are read after the window is up, so saves and payments made while loading the task
    // do not count towards the test.
    water0 = Count("Water");
    coins0 = Coins();
    closes.clear();
    paid.clear();
    saves = 0;
  }
  bool Interactable(const char* name) {
    auto* button = engine::FindFirst<engine::Button>(true);
    for (auto* b : engine::FindAll<engine::Button>(true)) {
      if (b->sceneObject().Name() == name) button = b;
    }
    return button->Interactable();
  }

  struct Close {
    int water;
    int coins;
  };
  std::vector<Close> closes;
  std::vector<int> paid;
  int saves = 0;
  int water0 = 0;
  int coins0 = 0;
};

TEST_F(TaskRewardWindowTest, AClaimGrantsOnceBeforeTheTaskAdvancesAndSavesTheGame) {
  Offer(kTask);
  window->OnClaimClicked();
  EXPECT_FALSE(Interactable("Claim Button"));
  EXPECT_FALSE(Interactable("Claim X3 Button"));
  // These calls reach the handlers directly, past the disabled buttons, so the window itself must
  // ignore them. If all three claims paid, the player would get 1 + 1 + 3 waters instead of one.
  window->OnClaimClicked();
  window->OnClaimRVClicked();
  Seconds(1.5);
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(Count("Water"), water0 + 1);
  EXPECT_EQ(Coins(), coins0 + 20);
  ASSERT_EQ(closes.size(), 1u) << "one claim, one close";
  EXPECT_EQ(closes[0].water, water0 + 1) << "the reward is in before the task advances";
  EXPECT_EQ(closes[0].coins, coins0 + 20);
  EXPECT_EQ(saves, 1) << "a full save at once";
  EXPECT_EQ(Stored().CurrentTaskNumber, kTask + 1);
  EXPECT_EQ(world.Saves().Load<SaveSystem::PlayerProgressData>("PlayerProgressData").Money(), coins0 + 20);
}

TEST_F(TaskRewardWindowTest, TheTripleClaimFallsBackToTheSingleRewardWhenTheVideoGivesNone) {
  struct Case {
    const char* name;
    std::optional<AdOutcome> outcome;  // none: no video loaded
    int factor;
  };
  // Every round offers the same task again and Offer takes new baselines, so gains from earlier
  // rounds do not matter. A watched video must add 3 waters and 60 coins, the other outcomes 1
  // water and 20 coins.
  for (const Case& c : {Case{"watched", AdOutcome::Finish, 3}, Case{"closed early", AdOutcome::CloseEarly, 1},
                        Case{"failed", AdOutcome::ShowFailed, 1}, Case{"none loaded", std::nullopt, 1}}) {
    SCOPED_TRACE(c.name);
    fakes.ads->SetLoaded(AdType::RewardedVideo, c.outcome.has_value());
    // An outcome is scripted just for rounds that have a video loaded to play it.
    if (c.outcome) fakes.ads->PushOutcome(AdType::RewardedVideo, *c.outcome);
    Offer(kTask);
    window->OnClaimRVClicked();
    EXPECT_FALSE(Interactable("Claim Button"));
    // A plain claim during the triple one must add nothing; otherwise a watched video would end in
    // 4 waters instead of 3.
    window->OnClaimClicked();
    Seconds(2.0);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(Count("Water"), water0 + c.factor);
    EXPECT_EQ(Coins(), coins0 + 20 * c.factor);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].water, water0 + c.factor) << "granted before the close";
    EXPECT_GE(saves, 1);
    EXPECT_EQ(Stored().CurrentTaskNumber, kTask + 1);
  }
}

TEST_F(TaskRewardWindowTest, TheFirstTasksTripleRewardNeedsNoVideo) {
  fakes.ads->SetLoaded(AdType::RewardedVideo, false);
  Offer(0);
  // Takes the first reward entry to be the coins, and the check below needs it to be the sole
  // money entry of that reward.
  const int branchCoins = tasks->Tasks()[0].Reward.Counts[0];
  window->OnClaimRVClicked();
  Seconds(1.5);
  EXPECT_EQ(Coins(), coins0 + 3 * branchCoins);
  EXPECT_EQ(AdsSystem::Instance()->ShownRewardedCount(), 0);
}

TEST_F(TaskRewardWindowTest, CoinsTheBalanceRefusesForItsPauseArePaidAfterItAndKeptMeanwhile) {
  Offer(kTask);
  ASSERT_TRUE(SaveSystem::Instance()->TryToAddContainerMoney(1));  // the pause starts now
  window->OnClaimClicked();
  EXPECT_EQ(Coins(), coins0 + 1) << "refused for now";
  EXPECT_EQ(Stored().PendingRewardMoney, 20) << "kept in the saved record meanwhile";
  Seconds(1.5);
  EXPECT_EQ(Coins(), coins0 + 21);
  EXPECT_EQ(Stored().PendingRewardMoney, 0);
  EXPECT_EQ(world.Saves().Load<SaveSystem::PlayerProgressData>("PlayerProgressData").Money(), coins0 + 21);
}

TEST_F(TaskRewardWindowTest, CoinsStillOwedWhenTheGameEndedArePaidAtTheNextLoad) {
  Offer(kTask);
  ASSERT_TRUE(SaveSystem::Instance()->TryToAddContainerMoney(1));
  window->OnClaimClicked();
  ASSERT_EQ(Stored().PendingRewardMoney, 20);
  world.Restart();
  // Fetches the task system, window and inventory again, because the old pointers belong to the
  // run that ended. The baseline coins0 is kept on purpose: the 1 coin paid before the restart
  // plus the 20 still owed make 21.
  StartScene();
  Seconds(2.0);
  EXPECT_EQ(Coins(), coins0 + 21);
  EXPECT_EQ(Stored().PendingRewardMoney, 0);
}

TEST_F(TaskRewardWindowTest, ARewardsMoneyEntriesArriveAsOneAddition) {
  TaskReward reward;
  reward.Items = {Find("Money"), Find("Wood"), Find("Money")};
  reward.Counts = {10, 2, 5};
  // Fills the window directly, without a finished task behind it, so the log of payments has to be
  // cleared by hand here.
  window->Init(reward, 4);
  paid.clear();
  const int wood = Count("Wood");
  window->OnClaimClicked();
  // The entries of 10 and 5 must come as a single 15, since the balance refuses an addition that
  // follows too soon after another.
  EXPECT_EQ(paid, (std::vector<int>{15}));
  EXPECT_EQ(Count("Wood"), wood + 2);
}

TEST_F(TaskRewardWindowTest, SlotsShowTheRewardAndASingleItemIsEnlarged) {
  struct Case {
    std::vector<std::string> items;
    std::vector<std::string> counters;
    float firstScale;
  };
  // Slots beyond the reward's items must have an empty counter and a disabled icon. A lone item's
  // slot is scaled to 1.4, while two items leave the first slot at 1.
  for (const Case& c : {Case{{"Wood"}, {"x4", "", ""}, 1.4f}, Case{{"Wood", "Stone"}, {"x4", "x4", ""}, 1.0f}}) {
    TaskReward reward;
    for (const std::string& name : c.items) {
      reward.Items.push_back(Find(name));
      reward.Counts.push_back(4);
    }
    window->Init(reward, 2);
    std::vector<std::string> counters;
    std::vector<bool> icons;
    float firstScale = 0.0f;
    // Going through the slots by name puts the results in slot order, whatever order FindAll
    // returns the objects in.
    for (const char* slot : {"Slot 1", "Slot 2", "Slot 3"}) {
      for (auto* text : engine::FindAll<engine::Text>(true)) {
        engine::Transform* parent = text->transform().Parent();
        if (text->sceneObject().Name() == "Count" && parent && parent->sceneObject().Name() == slot) {
          counters.push_back(text->GetText());
          if (std::string(slot) == "Slot 1") firstScale = parent->LocalScale().x;
        }
      }
      for (auto* image : engine::FindAll<engine::Image>(true)) {
        engine::Transform* parent = image->transform().Parent();
        if (image->sceneObject().Name() == "Icon" && parent && parent->sceneObject().Name() == slot) {
          icons.push_back(image->Enabled());
        }
      }
    }
    EXPECT_EQ(counters, c.counters);
    EXPECT_EQ(icons.size(), 3u);
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i], i < c.items.size());
    EXPECT_FLOAT_EQ(firstScale, c.firstScale);
    window->Hide();
  }
}

}  // namespace
