/*
 * Checks which events open the one-time lessons on needs and health, and what holds them back. The
 * fixture clears the save, marks the base tutorial as passed and then builds a TutorialContextUI
 * that shows its lessons through a LessonWindow. Tests subscribe it with SetEvents, raise the
 * game's static events by hand, confirm the card, and read the outcome from the window and the
 * saved tutorial record.
 */
#include "progression/tutorial/TutorialContextUI.h"

#include <gtest/gtest.h>

#include "core/SaveSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "player/health/HealthController.h"
#include "player/needs/NeedView.h"
#include "progression/shop/ShopUI.h"
#include "progression/tutorial/LessonWindow.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

class TutorialContextUITest : public ::testing::Test {
 protected:
  TutorialContextUITest() : world({.saveFolder = folder.Path()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    world.LoadScene("PlayerTestFlat");
    SaveSystem::Instance()->ClearSave();
    Record().IsBaseTutorialPassed = true;
    std::string lessons;
    // The order matters: the first four match the indexes of NeedsTutorial the tests read, such as
    // Energy at 1, Thirst at 2 and Hunger at 3.
    for (const char* what : {"Temperature", "Energy", "Thirst", "Hunger", "Health", "RandomChest"}) {
      lessons += std::string(lessons.empty() ? "" : ", ") + R"({"Header": "ContextTutorial_)" + what +
                 R"(_Header", "Description": "ContextTutorial_)" + what + R"(_Desc", "HoldingTime": 0})";
    }
    engine::SceneObject* root = world.Build(R"({"name": "Context", "components": [
        {"type": "LessonWindow", "id": "lesson", "fields": {"_panel": "panel"}},
        {"type": "TutorialContextUI", "fields": {"_lessonWindow": "lesson", "_needLimitToShowLesson": 0.2,
          "_healthLimitToShowLesson": 0.3, "_lessonsData": [)" + lessons + R"(]}}],
      "children": [{"id": "panel", "name": "Panel", "active": false}]})");
    context = root->GetComponent<TutorialContextUI>();
    lesson = root->GetComponent<LessonWindow>();
    world.Run().Step(0.05f);
  }

  SaveSystem::TutorialData& Record() { return SaveSystem::Instance()->Tutorial(); }
  // A HoldingTime of 0 lets the held button close the card within these two frames. It is released
  // afterwards so the next lesson doesn't open with the button down.
  void Confirm() {
    lesson->OnOKPressedDown();
    world.Run().Step(0.05f);
    world.Run().Step(0.05f);
    lesson->OnOKPressedUp();
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  TutorialContextUI* context = nullptr;
  LessonWindow* lesson = nullptr;
};

TEST_F(TutorialContextUITest, EachNeedAndTheHealthTeachOnceThenTheLessonsEndForGood) {
  context->SetEvents();
  NeedView::OnChangeNeed.Invoke(NeedType::Thirst, 0.5f);
  EXPECT_FALSE(lesson->IsOpen());
  // 0.1 is under the authored limit of 0.2, while the 0.5 before it was not.
  NeedView::OnChangeNeed.Invoke(NeedType::Thirst, 0.1f);
  EXPECT_TRUE(lesson->IsOpen());
  NeedView::OnChangeNeed.Invoke(NeedType::Hunger, 0.1f);  // one at a time
  Confirm();
  EXPECT_FALSE(lesson->IsOpen());
  EXPECT_TRUE(Record().NeedsTutorial[2]);
  // The hunger event raised while the thirst card was up is dropped rather than queued, and its
  // lesson stays unseen.
  EXPECT_FALSE(Record().NeedsTutorial[3]);
  NeedView::OnChangeNeed.Invoke(NeedType::Thirst, 0.05f);  // seen: no second lesson
  EXPECT_FALSE(lesson->IsOpen());

  // The shop holds lessons back until 2 s after it closes.
  ShopUI::OnOpenShop.Invoke();
  NeedView::OnChangeNeed.Invoke(NeedType::Hunger, 0.1f);
  EXPECT_FALSE(lesson->IsOpen());
  ShopUI::OnCloseShop.Invoke();
  world.Run().StepSeconds(1.9, 0.05f);
  NeedView::OnChangeNeed.Invoke(NeedType::Hunger, 0.1f);
  EXPECT_FALSE(lesson->IsOpen());
  world.Run().StepSeconds(0.2, 0.05f);
  // 1.9 + 0.2 = 2.1 s after the closing, the hold is over. The events raised during it were lost,
  // so the need has to report again.
  NeedView::OnChangeNeed.Invoke(NeedType::Hunger, 0.1f);
  EXPECT_TRUE(lesson->IsOpen());
  Confirm();

  for (NeedType need : {NeedType::Temperature, NeedType::Energy}) {
    NeedView::OnChangeNeed.Invoke(need, 0.1f);
    ASSERT_TRUE(lesson->IsOpen());
    Confirm();
  }
  // The four needs are now taught, but the health lesson is still missing. The 0.2 raised next is
  // under its limit of 0.3.
  EXPECT_FALSE(Record().IsContextTutorialPassed);
  HealthController::OnChange.Invoke(0.2f);
  ASSERT_TRUE(lesson->IsOpen());
  Confirm();
  EXPECT_TRUE(Record().HealthTutorial);
  EXPECT_TRUE(Record().IsContextTutorialPassed);
  EXPECT_FALSE(context->EventsSet());
  // Ended for good: the random chest's lesson, never seen, no longer shows.
  ContainerItemsManager::OnOpenRandomChest.Invoke();
  EXPECT_FALSE(lesson->IsOpen());
  // Subscribing again after the end must be refused, or the lessons would come back.
  context->SetEvents();
  EXPECT_FALSE(context->EventsSet());
}

// The card hidden with its canvas (as the tutorial hides its own at its end): a need running
// low opens nothing and pauses nothing; the lesson stays unseen and comes with the card.
TEST_F(TutorialContextUITest, AHiddenCardShowsNothingAndItsLessonWaitsUnseen) {
  context->SetEvents();
  lesson->sceneObject().SetActive(false);
  NeedView::OnChangeNeed.Invoke(NeedType::Energy, 0.1f);
  EXPECT_FALSE(lesson->IsOpen());
  EXPECT_FALSE(context->IsLessonShowed());
  EXPECT_FALSE(Record().NeedsTutorial[1]);
  lesson->sceneObject().SetActive(true);
  // The earlier event left no mark in the record, so a new one can still open this lesson.
  NeedView::OnChangeNeed.Invoke(NeedType::Energy, 0.09f);
  EXPECT_TRUE(lesson->IsOpen());
}

}  // namespace
