/*
 * Follows the confirmation dialog from Init, through a click or tap, to the answer events and the
 * end of the hide animation. The fixture turns every answer into a string in one shared list, so a
 * test can compare both which events came and their order. Static show and hide events are
 * recorded beside it with the question type. Tests that tap by screen position first let the pop
 * animation finish, while the others call the button directly.
 */
#include "core/ui/ConfirmationWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/ui/UiFixture.h"

namespace {

// Two kinds of events are watched: answers belong to this dialog instance, whereas show and hide
// are static and shared by all dialogs.
class ConfirmationWindowTest : public uitest::UiTest {
 protected:
  ConfirmationWindowTest() {
    root = Spawn("ConfirmationWindow");
    dialog = root->GetComponent<ConfirmationWindow>();
    panel = root->FindChild("Panel");
    tutorialBox = root->FindChild("Panel/Tutorial");
    background = root->GetComponent<engine::Image>();
    dialog->OnApprove.Listen(this, [this] { answers.push_back("approve"); });
    // The tick state is folded into the string, so the order against "approve" and the value are
    // checked in one comparison.
    dialog->OnApproveTutorial.Listen(this, [this](bool tick) {
      answers.push_back(tick ? "tutorial:yes" : "tutorial:no");
    });
    dialog->OnCancel.Listen(this, [this] { answers.push_back("cancel"); });
    shown = ConfirmationWindow::OnShowConfirmationWindow.Listen(
        this, [this](ConfirmationTypes t) { shownTypes.push_back(t); });
    hidden = ConfirmationWindow::OnHideConfirmationWindow.Listen(
        this, [this](ConfirmationTypes t) { hiddenTypes.push_back(t); });
  }
  ~ConfirmationWindowTest() override {
    // The static events outlive the fixture and their callbacks capture this, so both must be
    // removed by the ids kept from Listen.
    ConfirmationWindow::OnShowConfirmationWindow.Remove(shown);
    ConfirmationWindow::OnHideConfirmationWindow.Remove(hidden);
  }

  std::string TextAt(const std::string& path) {
    return On<engine::Text>(root, path)->GetText();
  }
  // Presses the button without going through input or layout, so it works at any point of the
  // animation. The result is Button::Click's own, asserted where the press is a precondition of
  // the test.
  bool Click(const std::string& path) { return On<engine::Button>(root, path)->Click(); }

  engine::SceneObject* root = nullptr;
  ConfirmationWindow* dialog = nullptr;
  engine::SceneObject* panel = nullptr;
  engine::SceneObject* tutorialBox = nullptr;
  engine::Image* background = nullptr;
  std::vector<std::string> answers;
  std::vector<ConfirmationTypes> shownTypes, hiddenTypes;
  engine::Event<ConfirmationTypes>::Id shown = 0, hidden = 0;
};

TEST_F(ConfirmationWindowTest, StartsHidden) {
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(background->Enabled());
}

TEST_F(ConfirmationWindowTest, EachQuestionShowsItsLocalisedTexts) {
  struct Case {
    ConfirmationTypes type;
    std::string header, question;
  };
  const std::vector<Case> cases = {
      {ConfirmationTypes::ExitFromMainMenu, "Menu_ExitGameHeader", "Menu_ExitGame"},
      {ConfirmationTypes::NewGame, "Menu_StartNewGameHeader", "Menu_NewGame"},
      {ConfirmationTypes::SaveSettings, "Menu_SaveSettingsHeader", "Menu_SaveSettings"},
      {ConfirmationTypes::ClearData, "Menu_ClearAllDataHeader", "Menu_DeleteData"},
      {ConfirmationTypes::SceneTransition, "Menu_TravelToHeader", "Menu_LeaveLocation"},
      {ConfirmationTypes::ExitToMainMenu, "Menu_GoToMainMenuHeader", "Menu_ExitToMenu"},
      {ConfirmationTypes::LoadAfterGameOver, "Menu_LoadLastSaveHeader", "Menu_LoadingNotSave"},
  };
  // The questions are asked one after another with no answer between them, so each Init must
  // replace all texts of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    dialog->Init(c.type, "", false);
    // The name is parsed to an id and localised here, so the expectation follows the language data
    // instead of repeating its wording.
    EXPECT_EQ(TextAt("Panel/Header"), Localize(*engine::ParseEnum<LocalizationIDs>(c.header)));
    EXPECT_EQ(TextAt("Panel/Question"), Localize(*engine::ParseEnum<LocalizationIDs>(c.question)));
    EXPECT_EQ(TextAt("Panel/Yes/Text"), "Yes");
    EXPECT_EQ(TextAt("Panel/No/Text"), "No");
    EXPECT_EQ(shownTypes.back(), c.type);
  }
}

TEST_F(ConfirmationWindowTest, TheTravelHeaderIsFollowedDirectlyByTheLocation) {
  dialog->Init(ConfirmationTypes::SceneTransition, "Old Mine", false);
  EXPECT_EQ(TextAt("Panel/Header"), "Travel to Old Mine");
  // Only the travel question takes the location.
  dialog->Init(ConfirmationTypes::ExitToMainMenu, "Old Mine", false);
  EXPECT_EQ(TextAt("Panel/Header"), Localize(LocalizationIDs::Menu_GoToMainMenuHeader));
}

TEST_F(ConfirmationWindowTest, ShowingFadesInTheDimmingAndPopsThePanel) {
  dialog->Init(ConfirmationTypes::ExitFromMainMenu, "", false);
  EXPECT_TRUE(background->Enabled());
  EXPECT_TRUE(panel->ActiveSelf());
  RunUntil(Now(), ConfirmationWindow::AnimationTime + 0.1);
  // The dimming ends at half opacity, so the scene behind stays visible; a red channel of 0 fits a
  // black tint.
  EXPECT_FLOAT_EQ(background->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(background->GetColor().r, 0.0f);
  EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 1.0f);
}

// A single press on Yes raises two events. The tutorial choice comes first, so whoever handles the
// approval can already know it.
TEST_F(ConfirmationWindowTest, ApprovingANewGameWithTheBoxTickedAsksForTheTutorialFirst) {
  dialog->Init(ConfirmationTypes::NewGame, "", true);
  EXPECT_TRUE(tutorialBox->ActiveSelf());
  EXPECT_EQ(TextAt("Panel/Tutorial/Text"), "Play tutorial");
  const auto* mark = On<engine::Image>(root, "Panel/Tutorial/Box/Mark");
  EXPECT_FALSE(mark->Enabled());
  ASSERT_TRUE(Click("Panel/Tutorial"));
  EXPECT_TRUE(dialog->IsTutorialMarkActive());
  EXPECT_TRUE(mark->Enabled());
  ASSERT_TRUE(Click("Panel/Yes"));
  EXPECT_EQ(answers, (std::vector<std::string>{"tutorial:yes", "approve"}));
  EXPECT_EQ(hiddenTypes, std::vector<ConfirmationTypes>{ConfirmationTypes::NewGame});
}

TEST_F(ConfirmationWindowTest, TheLaidOutButtonsAnswerTaps) {
  dialog->Init(ConfirmationTypes::NewGame, "", true);
  // Taps are aimed at the laid-out objects, so the panel is given time to reach full size first.
  RunUntil(Now(), ConfirmationWindow::AnimationTime + 0.1);
  engine::InputInjector in{world.Engine()};
  ASSERT_TRUE(in.Tap(*tutorialBox));
  Step(3);
  ASSERT_TRUE(in.Tap(*root->FindChild("Panel/Yes")));
  Step(3);
  EXPECT_EQ(answers, (std::vector<std::string>{"tutorial:yes", "approve"}));
  RunUntil(Now(), ConfirmationWindow::AnimationTime + 0.1);
  // Hidden, the dialog takes no taps.
  in.Tap(engine::Vec2(960, 540));
  Step(3);
  // The approval gave two entries; a tap that still reached a button of the hidden dialog would
  // add more.
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ConfirmationWindowTest, TheTickKeepsItsStateAcrossQuestionsAndTogglesBack) {
  dialog->Init(ConfirmationTypes::NewGame, "", true);
  Click("Panel/Tutorial");
  // Two presses take the tick from off to on and back to off, so the approval below reports
  // "tutorial:no".
  Click("Panel/Tutorial");
  Step();
  Click("Panel/Yes");  // cuts the box's pop short
  dialog->Init(ConfirmationTypes::NewGame, "", true);
  EXPECT_FALSE(On<engine::Image>(root, "Panel/Tutorial/Box/Mark")->Enabled());
  // The pop was interrupted mid-way, so the scale has to be put back to exactly 1, or the box
  // would keep a distorted size for the next question.
  EXPECT_EQ(tutorialBox->transform().LocalScale(), engine::Vec3(1.0f));
  Click("Panel/Yes");
  EXPECT_EQ(answers, (std::vector<std::string>{"tutorial:no", "approve", "tutorial:no", "approve"}));
}

TEST_F(ConfirmationWindowTest, ALaterQuestionWithoutTheBoxHidesItAndAsksNothingOfTheTutorial) {
  dialog->Init(ConfirmationTypes::NewGame, "", true);
  Click("Panel/Tutorial");
  // Cancelling with the tick set gives only "cancel"; the tutorial choice is reported on approval
  // alone.
  Click("Panel/No");
  dialog->Init(ConfirmationTypes::ExitToMainMenu, "", false);
  EXPECT_FALSE(tutorialBox->ActiveSelf());
  EXPECT_FALSE(dialog->IsShowTutorialButton());
  // The tick was set during the first question, yet the approval stands alone because this
  // question was asked without the box.
  Click("Panel/Yes");
  EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "approve"}));
}

TEST_F(ConfirmationWindowTest, AnAnswerHidesTheDialogAfterItsEffect) {
  dialog->Init(ConfirmationTypes::ClearData, "", false);
  RunUntil(Now(), 0.4);
  ASSERT_TRUE(Click("Panel/No"));
  // No frame has run since the click, so the answer and the hide event are both raised inside it
  // and do not wait for the shrinking.
  EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
  EXPECT_EQ(hiddenTypes, std::vector<ConfirmationTypes>{ConfirmationTypes::ClearData});
  EXPECT_TRUE(panel->ActiveSelf());  // still shrinking
  RunUntil(Now(), ConfirmationWindow::AnimationTime + 0.1);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(background->Enabled());
  EXPECT_FLOAT_EQ(background->Alpha(), 0.0f);
  // The hide leaves the scale at 0 and the dimming transparent, which is the state the next show
  // animates from.
  EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 0.0f);
}

TEST_F(ConfirmationWindowTest, ClicksDuringTheHideAnswerNothing) {
  dialog->Init(ConfirmationTypes::NewGame, "", true);
  RunUntil(Now(), ConfirmationWindow::AnimationTime + 0.1);
  engine::InputInjector in{world.Engine()};
  engine::SceneObject* yes = root->FindChild("Panel/Yes");
  ASSERT_TRUE(in.Tap(*yes));
  Step(3);
  ASSERT_TRUE(panel->ActiveSelf());  // still shrinking: the button is on screen
  in.Tap(*yes);
  Step(3);
  // The second tap goes through input and this one straight to the button, so both routes must be
  // ignored once an answer was given.
  Click("Panel/No");
  EXPECT_EQ(answers, (std::vector<std::string>{"tutorial:no", "approve"}));
  // One hide event for three presses shows that the later ones did not start another hide either.
  EXPECT_EQ(hiddenTypes.size(), 1u);
  // The next question is answered again.
  dialog->Init(ConfirmationTypes::ExitToMainMenu, "", false);
  // Init makes the dialog answerable again, even though the previous question was already
  // answered.
  Click("Panel/No");
  EXPECT_EQ(answers.back(), "cancel");
}

TEST_F(ConfirmationWindowTest, AskingAgainWhileHidingKeepsTheNewQuestionOnScreen) {
  dialog->Init(ConfirmationTypes::ClearData, "", false);
  Click("Panel/No");
  // Two frames put the dialog inside its hide animation when the new question arrives.
  Step(2);
  dialog->Init(ConfirmationTypes::SaveSettings, "", false);
  // The wait gives a leftover ending of the first hide time to switch the panel off, which would
  // fail the checks below.
  RunUntil(Now(), 1.0);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(background->Enabled());
  EXPECT_FLOAT_EQ(background->Alpha(), 0.5f);
}

TEST_F(ConfirmationWindowTest, AnswersStillComeWhenTheContentIsGone) {
  dialog->Init(ConfirmationTypes::NewGame, "", true);
  engine::Button* yes = On<engine::Button>(root, "Panel/Yes");
  engine::Destroy(tutorialBox);
  engine::Destroy(root->FindChild("Panel/Header"));
  Step();
  // The box went with its button, so the handler is called directly. It still flips the tick,
  // which is why the answer is "tutorial:yes".
  dialog->TutorialButtonClick();
  yes->Click();
  Step(10);
  // This question needs both the header and the tutorial box, and neither exists any more; the
  // dialog must get through Init and its animation without them.
  dialog->Init(ConfirmationTypes::SceneTransition, "Camp", true);
  Step(10);
  EXPECT_EQ(answers, (std::vector<std::string>{"tutorial:yes", "approve"}));
}

}  // namespace
