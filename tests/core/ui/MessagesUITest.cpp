/*
 * Checks the message canvas as the place where other systems' static events become visible HUD
 * changes. The fixture spawns it, lets its first frame run and only then subscribes it, because
 * that frame finds the child parts and moves the save notice aside. The tests raise events or call
 * the canvas directly, then read active flags, positions and texts. Timed parts, such as the save
 * notice and the pop-up queue, are followed by stepping frames from a noted start.
 */
#include "core/ui/MessagesUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/NewDayInformer.h"
#include "core/SaveSystem.h"
#include "core/ui/CharacterThought.h"
#include "core/ui/ExchangeResourceManager.h"
#include "core/ui/ExchangeResourceMessage.h"
#include "inventory/ui/InventoryView.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/PauseUI.h"
#include "tests/core/ui/UiFixture.h"
#include "world/minigames/MiniGame.h"

namespace {

class MessagesUITest : public uitest::UiTest {
 protected:
  MessagesUITest() {
    root = Spawn("MessageCanvas");
    ui = root->GetComponent<MessagesUI>();
    canvas = root->GetComponent<engine::Canvas>();
    raycaster = root->GetComponent<engine::GraphicRaycaster>();
    savedPanel = root->FindChild("Game Saved Panel");
    // Has to be read before the first frame, which moves the notice 1000 units away from this
    // position.
    home = savedPanel->transform().LocalPosition();
    Step();  // the canvas's first frame
    ui->SetEvents();
  }
  // The events are static and would go on calling a destroyed canvas without this.
  ~MessagesUITest() override { ui->ClearEvents(); }

  // Gives the object's own flag, which does not depend on its parents. The path must exist, as the
  // result of FindChild is used unchecked.
  bool Active(const std::string& path) const { return root->FindChild(path)->ActiveSelf(); }

  engine::SceneObject* root = nullptr;
  MessagesUI* ui = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
  engine::SceneObject* savedPanel = nullptr;
  engine::Vec3 home{0.0f};
};

TEST_F(MessagesUITest, InItsFirstFrameItFindsItsPartsAndParksTheNotice) {
  ASSERT_NE(ui->Thought(), nullptr);
  ASSERT_NE(ui->ExchangeResourceView(), nullptr);
  ASSERT_NE(ui->DayCounter(), nullptr);
  EXPECT_FALSE(ui->Thought()->sceneObject().ActiveSelf());
  EXPECT_FALSE(savedPanel->ActiveSelf());
  // The notice waits outside its place, 1000 units along x, and slides home when a save happens.
  EXPECT_EQ(savedPanel->transform().LocalPosition(), home + engine::Vec3(1000, 0, 0));
  // The start-up in the data is a release build.
  EXPECT_FALSE(Active("Test Panels"));
}

TEST_F(MessagesUITest, ASaveShowsTheNoticeOnceForTwoSavesClose) {
  SaveSystem::OnSave.Invoke();
  const double start = Now();
  EXPECT_TRUE(savedPanel->ActiveSelf());
  EXPECT_EQ(On<engine::Text>(root, "Game Saved Panel/Text")->GetText(), "Game saved");
  RunUntil(start, MessagesUI::AnimationTime + 0.05);
  EXPECT_EQ(savedPanel->transform().LocalPosition(), home);
  // The second save must not restart the timing, so all later moments are still measured from the
  // first one.
  SaveSystem::OnSave.Invoke();  // a second save while the notice is shown
  RunUntil(start, MessagesUI::SaveMessageDelay - 0.05);
  EXPECT_EQ(savedPanel->transform().LocalPosition(), home);
  // The notice stays until SaveMessageDelay and then needs AnimationTime to slide out. It is
  // switched off only later, at SaveMessageTime.
  RunUntil(start, MessagesUI::SaveMessageDelay + MessagesUI::AnimationTime + 0.05);
  EXPECT_EQ(savedPanel->transform().LocalPosition(), home + engine::Vec3(1000, 0, 0));
  RunUntil(start, MessagesUI::SaveMessageTime + 0.05);
  EXPECT_FALSE(savedPanel->ActiveSelf());
  EXPECT_FALSE(ui->IsSaveMessageShowed());
  // The next save shows it again.
  SaveSystem::OnSave.Invoke();
  EXPECT_TRUE(savedPanel->ActiveSelf());
}

TEST_F(MessagesUITest, TheNoticeIsReportedWhenItIsShown) {
  std::vector<std::string> reported;
  // The callback refers to the local vector, so it is removed again before the comparison and the
  // end of the test.
  MessagesUI::OnShowText.Listen(this, std::function<void(const std::string&)>(
                                          [&](const std::string& t) { reported.push_back(t); }));
  SaveSystem::OnSave.Invoke();
  SaveSystem::OnSave.Invoke();  // while the notice is shown: nothing new
  MessagesUI::OnShowText.RemoveAll(this);
  EXPECT_EQ(reported, (std::vector<std::string>{"Game saved"}));
}

TEST_F(MessagesUITest, ASceneChangeDrawsTheCurtain) {
  engine::Image* curtain = On<engine::Image>(root, "Black Curtain");
  EXPECT_FALSE(curtain->Enabled());
  GameController::OnTransite.Invoke();
  EXPECT_TRUE(curtain->Enabled());
  // The curtain has to be fully opaque within TransiteTime.
  RunUntil(Now(), GameController::TransiteTime + 0.05);
  EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(curtain->GetColor().r, 0.0f);
}

TEST_F(MessagesUITest, ScreensThatTakeOverHideTheHudParts) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    // The inventory hides only this panel, the shop hides panel and canvas, and the pause and
    // mini-game switch off the canvas but leave the panel's own flag set.
    bool navigation;  // the navigation panel afterwards
    bool canvasOn;    // canvas and input afterwards
  };
  const std::vector<Case> cases = {
      {"inventory opens", [] { InventoryView::OnOpenInventory.Invoke(); }, false, true},
      {"inventory closes", [] { InventoryView::OnCloseInventory.Invoke(); }, true, true},
      {"shop opens", [] { ShopUI::OnOpenShop.Invoke(); }, false, false},
      {"shop closes", [] { ShopUI::OnCloseShop.Invoke(); }, true, true},
      {"pause clicked", [] { GameUI::OnPauseClick.Invoke(); }, true, false},
      {"pause closes", [] { PauseUI::OnClosePauseWindow.Invoke(); }, true, true},
      {"mini-game starts", [] { MiniGame::OnStartMiniGame.Invoke(); }, true, false},
      {"mini-game ends", [] { MiniGame::OnFinishMiniGame.Invoke(); }, true, true},
  };
  // The rows share one canvas and depend on their order: each closing row must undo what the
  // opening row before it did.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.raise();
    EXPECT_EQ(Active("Navigation Panel"), c.navigation);
    EXPECT_EQ(canvas->Enabled(), c.canvasOn);
    EXPECT_EQ(raycaster->Enabled(), c.canvasOn);
  }
}

TEST_F(MessagesUITest, AfterClearEventsTheScreensNoLongerReachIt) {
  ui->ClearEvents();
  ShopUI::OnOpenShop.Invoke();
  SaveSystem::OnSave.Invoke();
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_TRUE(Active("Navigation Panel"));
  EXPECT_FALSE(savedPanel->ActiveSelf());
  // Pairs with the ClearEvents in the fixture's destructor.
  ui->SetEvents();
}

TEST_F(MessagesUITest, TheTutorialDecidesTheTimeAndNavigationPanels) {
  ui->OnStartTutorial();
  EXPECT_FALSE(Active("Time Panel"));
  EXPECT_FALSE(Active("Navigation Panel"));
  TutorialUI::TutorialStateSetting state;
  // Only the time flag is set, so the navigation panel staying hidden shows that the two flags are
  // applied separately.
  state.UI.isTimePanelEnabled = true;
  ui->OnUpdateTutorialState(state);
  EXPECT_TRUE(Active("Time Panel"));
  EXPECT_FALSE(Active("Navigation Panel"));
  state.UI.isTimePanelEnabled = false;
  state.UI.isNavigationPanelEnabled = true;
  ui->OnUpdateTutorialState(state);
  EXPECT_FALSE(Active("Time Panel"));
  EXPECT_TRUE(Active("Navigation Panel"));
  // Finishing brings back both panels, although the last state had the time panel off.
  ui->OnFinishTutorial();
  EXPECT_TRUE(Active("Time Panel"));
  EXPECT_TRUE(Active("Navigation Panel"));
}

TEST_F(MessagesUITest, PanelsShowAndHideOnRequest) {
  ui->HideTimePanel();
  ui->HidePlayerConditionPanel();
  EXPECT_FALSE(Active("Time Panel"));
  EXPECT_FALSE(Active("Player Condition Panel"));
  ui->ShowTimePanel();
  ui->ShowPlayerConditionPanel();
  EXPECT_TRUE(Active("Time Panel"));
  EXPECT_TRUE(Active("Player Condition Panel"));
}

TEST_F(MessagesUITest, ThoughtsAndPopUpsGoThroughTheCanvas) {
  ui->CallThought("The fire is out.");
  EXPECT_EQ(ui->Thought()->MessageText()->GetText(), "The fire is out.");
  ui->CallMoneyThought(25);
  ui->CallResourceThought(nullptr, -2);
  // The two pop-ups share one queue and appear a delay apart, so two delays and a little more are
  // enough for both.
  RunUntil(Now(), 2 * ExchangeResourceManager::DelayBetweenMessages + 0.1);
  std::vector<ExchangeResourceMessage*> popups =
      root->GetComponentsInChildren<ExchangeResourceMessage>();
  ASSERT_EQ(popups.size(), 2u);
  // The order in which the children are found is not relied on; the coin pop-up is recognised by
  // its count.
  ExchangeResourceMessage* coins = popups[0]->ItemCount()->GetText() == "+25" ? popups[0] : popups[1];
  EXPECT_EQ(coins->ItemCount()->GetText(), "+25");
  // The caller passes no icon for money, so the canvas has to supply the coin sprite itself.
  ASSERT_NE(coins->ItemIcon()->GetSprite(), nullptr);
}

TEST_F(MessagesUITest, TheNoticeSurvivesItsPanelBeingDestroyed) {
  SaveSystem::OnSave.Invoke();
  Step(2);
  engine::Destroy(savedPanel);
  // The panel vanishes while its notice is running, and the wait covers the rest of that notice.
  RunUntil(Now(), MessagesUI::SaveMessageTime + 0.1);
  SaveSystem::OnSave.Invoke();
  Step(5);
  // The flag must not stay set without a panel, since a set flag is what makes further saves be
  // ignored.
  EXPECT_FALSE(ui->IsSaveMessageShowed());
}

}  // namespace
