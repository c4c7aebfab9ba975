/*
 * Drives the quest interface of a booted game: the panel on the HUD, the journal with its current
 * and finished pages, and the banner of a completed quest. The fixture finds the four components
 * once, and the tests start a quest by its index, then call the handlers, tap the objects or raise
 * game events. Seconds lets the slides and timed texts run before the result is read from objects
 * found by their path.
 */
#include "progression/quests/JournalUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputInjector.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "progression/quests/CurrentQuestUI.h"
#include "progression/quests/FinishedQuestPanelUI.h"
#include "progression/quests/FinishedQuestsUI.h"
#include "inventory/craft/CraftWindow.h"
#include "progression/quests/QuestCompleteUI.h"
#include "tests/progression/quests/QuestWorld.h"

namespace {

using questtest::QuestWorld;

class JournalUITest : public QuestWorld {
 protected:
  void SetUp() override {
    journal = engine::FindFirst<JournalUI>(true);
    current = engine::FindFirst<CurrentQuestUI>(true);
    finished = engine::FindFirst<FinishedQuestsUI>(true);
    banner = engine::FindFirst<QuestCompleteUI>(true);
    // A fatal failure in SetUp keeps the test body from running, so the tests use these pointers
    // without checks.
    ASSERT_TRUE(journal && current && finished && banner);
  }
  // Paths are relative to "Quest UI/". A missing object is reported with its path.
  engine::SceneObject* Object(const std::string& path) {
    engine::SceneObject* o = engine::Engine::Current().FindObject("Quest UI/" + path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  std::string TextAt(const std::string& path) { return Object(path)->GetComponent<engine::Text>()->GetText(); }
  float Fill() { return Object("Quest Panel/Bar/Fill")->GetComponent<engine::Image>()->FillAmount(); }

  JournalUI* journal = nullptr;
  CurrentQuestUI* current = nullptr;
  FinishedQuestsUI* finished = nullptr;
  QuestCompleteUI* banner = nullptr;
};

TEST_F(JournalUITest, TheHudPanelCountsAWalkQuestsPlaces) {
  StartQuest(0);
  // Leaves the panel time to slide in, as its resting position is compared below.
  Seconds(0.6);
  const Quest& walk = *quests->CurrentQuest();
  const int total = static_cast<int>(walk.QuestPoints.Points.size());
  EXPECT_EQ(TextAt("Quest Panel/Counter"), "0/" + std::to_string(total));
  EXPECT_EQ(TextAt("Quest Panel/Description"), "Scout the south woods");
  EXPECT_EQ(Object("Quest Panel")->transform().LocalPosition(), journal->PanelHome());
  // A footstep exactly on the first place counts it, so the counter goes from 0 to 1 and the bar
  // fills to 1/total.
  RigidbodyFirstPersonController::OnFootstep.Invoke(walk.QuestPoints.Points[0]->Position());
  Seconds(0.5);
  EXPECT_EQ(TextAt("Quest Panel/Counter"), "1/" + std::to_string(total));
  EXPECT_NEAR(Fill(), 1.0f / total, 1e-4);
  // Called directly with a total of 0, to reach a division that a quest with places does not lead
  // to.
  journal->OnUpdateQuest(0, 0);
  Seconds(0.5);
  EXPECT_EQ(Fill(), 0.0f) << "no total reads as empty, never as a division by zero";
}

TEST_F(JournalUITest, TheJournalShowsTheCurrentQuestAndListsTheFinishedOnesWithTheirCompletionTexts) {
  // With quest 3 current, quests 0, 1 and 2 are finished, which gives the three rows below.
  StartQuest(3);
  journal->OnOpenJournalButtonClick();
  EXPECT_TRUE(journal->IsActive());
  EXPECT_TRUE(current->IsShown());
  EXPECT_FALSE(finished->IsShown());
  EXPECT_EQ(TextAt("Journal Window/Panel/Current Quest/Short"), "Fix the wiring");
  // The two pages take turns: showing the finished quests hides the current one.
  journal->OnFinishedQuestButtonClick();
  EXPECT_FALSE(current->IsShown());
  EXPECT_TRUE(finished->IsShown());
  const auto rows = finished->Rows();
  ASSERT_EQ(rows.size(), 3u) << "one row per quest before the current one";
  EXPECT_EQ(rows[0]->GetComponentInChildren<engine::Text>(true)->GetText(), "Scout the south woods");
  rows[1]->GetComponent<FinishedQuestPanelUI>()->OnClick();
  EXPECT_TRUE(finished->IsShowingDetail());
  engine::SceneObject* detail = Object("Journal Window/Panel/Finished Quests/Detail");
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(TextAt("Journal Window/Panel/Finished Quests/Detail/Text"),
            "All three notes are found. He writes of a station and a radio mast.");
  // Tapped while the detail of row 1 is still showing, so the tap is ignored and the text stays.
  rows[2]->GetComponent<FinishedQuestPanelUI>()->OnClick();
  EXPECT_EQ(TextAt("Journal Window/Panel/Finished Quests/Detail/Text"),
            "All three notes are found. He writes of a station and a radio mast.")
      << "one detail at a time";
  // The detail goes away by itself within this time, without a tap.
  Seconds(4.0);
  EXPECT_FALSE(finished->IsShowingDetail());
  EXPECT_FALSE(detail->ActiveSelf());
  journal->OnCloseJournalButtonClick();
  EXPECT_FALSE(journal->IsActive());
  EXPECT_FALSE(finished->IsShown());
}

TEST_F(JournalUITest, TheJournalOpensByATapOnItsButtonOrPanelAndByItsKey) {
  StartQuest(1);
  // Sends real taps and keys through the input system, so the wiring of the buttons is tested and
  // not just their handlers.
  engine::InputInjector in{world.Engine()};
  ASSERT_TRUE(in.Tap(*Object("Journal Button")));
  Seconds(0.3);
  EXPECT_TRUE(journal->IsActive());
  // This button sits inside the journal's current page and leads on to the finished quests.
  ASSERT_TRUE(in.Tap(*Object("Journal Window/Panel/Current Quest/Journal Button")));
  Seconds(0.3);
  EXPECT_TRUE(finished->IsShown());
  ASSERT_TRUE(in.Tap(*Object("Journal Window/Panel/Finished Quests/Close Button")));
  Seconds(0.3);
  EXPECT_FALSE(journal->IsActive());
  ASSERT_TRUE(in.Tap(*Object("Quest Panel")));
  Seconds(0.3);
  EXPECT_TRUE(journal->IsActive());
  // The same key closes an open journal and opens a closed one, which comes up on the current
  // quest's page.
  in.KeyPress(engine::Key::J);
  Seconds(0.3);
  EXPECT_FALSE(journal->IsActive());
  in.KeyPress(engine::Key::J);
  Seconds(0.3);
  EXPECT_TRUE(current->IsShown());
}

TEST_F(JournalUITest, ACompletedQuestSlidesItsBannerInAndOutAndThePanelAway) {
  StartQuest(First(QuestActionTypes::CraftItem));
  // Reporting the quest's own item as crafted completes it, and the banner and the emptied counter
  // are expected at once.
  CraftWindow::OnCraftItem.Invoke(quests->CurrentQuest()->ItemToCraft.Get(), 1);
  EXPECT_TRUE(banner->IsShowing());
  EXPECT_EQ(TextAt("Quest Complete/Text"), "The torch is ready. The dark is less frightening now.");
  EXPECT_EQ(TextAt("Quest Panel/Counter"), "");
  engine::SceneObject* panel = Object("Quest Panel");
  // The next quest begins a second after completion, so 0.8 s falls in the gap where the panel has
  // slid away.
  Seconds(0.8);
  EXPECT_FALSE(panel->ActiveSelf()) << "until the next quest";
  // Now 3.8 s after completion: the banner has left and the next quest has started.
  Seconds(3.0);
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_TRUE(panel->ActiveSelf()) << "the next quest brought it back";
}

}  // namespace
