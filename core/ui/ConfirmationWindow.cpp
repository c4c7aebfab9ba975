/*
 * Runs the yes / no dialog. Init fills in the texts for a question and calls Show, which animates
 * the window in; a click on yes or no hides it and then announces the answer through an event. The
 * flag isShown_ lets each showing be answered only once. Every routine is started on this object,
 * so showing or hiding can stop whatever animation is still running before it begins its own.
 */
#include "core/ui/ConfirmationWindow.h"

#include <array>

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using L = LocalizationIDs;

// The text keys of one question: its header and the sentence below it.
struct Question {
  LocalizationIDs action;
  LocalizationIDs question;
};

// Indexed by ConfirmationTypes.
constexpr std::array<Question, 7> kQuestions = {{
    {L::Menu_ExitGameHeader, L::Menu_ExitGame},
    {L::Menu_StartNewGameHeader, L::Menu_NewGame},
    {L::Menu_SaveSettingsHeader, L::Menu_SaveSettings},
    {L::Menu_ClearAllDataHeader, L::Menu_DeleteData},
    {L::Menu_TravelToHeader, L::Menu_LeaveLocation},
    {L::Menu_GoToMainMenuHeader, L::Menu_ExitToMenu},
    {L::Menu_LoadLastSaveHeader, L::Menu_LoadingNotSave},
}};

const Question& QuestionOf(ConfirmationTypes type) {
  // SceneTransition has the value 4 and so picks the fifth row. A value outside the table makes
  // at() throw instead of reading past the end.
  return kQuestions.at(static_cast<size_t>(type));
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

engine::Color ClearBlack() {
  engine::Color c = engine::Color::Black();
  c.a = 0.0f;
  return c;
}

}  // namespace

LocalizationIDs ConfirmationWindow::ActionKey(ConfirmationTypes type) {
  return QuestionOf(type).action;
}

LocalizationIDs ConfirmationWindow::QuestionKey(ConfirmationTypes type) {
  return QuestionOf(type).question;
}

void ConfirmationWindow::Init(ConfirmationTypes type, const std::string& locationName,
                              bool isShowTutorialButton) {
  type_ = type;
  std::string header = Localize(ActionKey(type));
  // The place name completes the travel header; for the other questions locationName is ignored.
  if (type == ConfirmationTypes::SceneTransition) header += locationName;
  SetText(actionText_, std::move(header));
  SetText(questionText_, Localize(QuestionKey(type)));
  SetText(yesButtonText_, Localize(L::Menu_Yes));
  SetText(noButtonText_, Localize(L::Menu_No));
  SetText(tutorialText_, Localize(L::Menu_Tutorial));

  // Every question decides the box afresh, so a dialog without it does not
  // keep the box of an earlier one.
  isShowTutorialButton_ = isShowTutorialButton;
  ShowTutorialBox(isShowTutorialButton);
  // The mark itself is not reset here, so the box comes back as the player last left it.
  if (isShowTutorialButton) ShowTutorialMark();

  Show();
}

void ConfirmationWindow::Show() {
  // Set before the animation begins, so the buttons answer from the first moment of the pop-up.
  isShown_ = true;
  // Ends a hide that is still running; its delayed deactivation would otherwise switch off the
  // panel that has just been shown.
  StopAllRoutines();
  if (engine::Image* background = blackBackground_.Get()) {
    background->SetColor(ClearBlack());
    background->SetEnabled(true);
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackBackground_, BackgroundAlpha, AnimationTime));
  }
  if (engine::SceneObject* panel = panel_.Get()) {
    // The scale is set to zero before the panel becomes active, so it does not appear at full size
    // before the pop.
    panel->transform().SetLocalScale(engine::Vec3(0.0f));
    panel->SetActive(true);
    StartRoutine(ZeltLibrary::PopScaleFromZero(&panel->transform(), AnimationTime));
  }
  OnShowConfirmationWindow.Invoke(type_);
}

void ConfirmationWindow::TutorialButtonClick() {
  // A click only changes the mark on screen; the choice is sent when the player answers yes.
  isTutorialMarkActive_ = !isTutorialMarkActive_;
  ShowTutorialMark();
  if (engine::Button* box = tutorialButton_.Get()) {
    StartRoutine(ZeltLibrary::PopScale(&box->transform(), AnimationTime, true));
  }
}

void ConfirmationWindow::YesButtonClick() {
  // The buttons stay on screen while the dialog hides: a second click then
  // answers nothing.
  if (!isShown_) return;
  // Hiding comes before the events, so a listener that opens the next question from OnApprove does
  // not have its new window closed by this call.
  HideWindow();
  // The tutorial choice goes out before the approval, so it is known by the time listeners act on
  // the yes. It is sent only when the box was offered.
  if (isShowTutorialButton_) OnApproveTutorial.Invoke(isTutorialMarkActive_);
  OnApprove.Invoke();
}

void ConfirmationWindow::NoButtonClick() {
  if (!isShown_) return;
  // On a no, the tutorial choice is not reported.
  HideWindow();
  OnCancel.Invoke();
}

void ConfirmationWindow::HideWindow() {
  isShown_ = false;
  // Cuts off an opening animation that is still running, which would otherwise pull the scale and
  // the alpha the other way.
  StopAllRoutines();
  if (blackBackground_) {
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackBackground_, 0.0f, AnimationTime));
    // Switching off is delayed by the length of the fade, so the background stays visible until it
    // has faded.
    StartRoutine(ZeltLibrary::DeactivateImage(blackBackground_, AnimationTime));
  }
  if (engine::SceneObject* panel = panel_.Get()) {
    StartRoutine(ZeltLibrary::PopScaleToZero(&panel->transform(), AnimationTime));
    StartRoutine(ZeltLibrary::Deactivate(panel_, AnimationTime));
  }
  // Sent when hiding starts, while the panel is still shrinking on screen.
  OnHideConfirmationWindow.Invoke(type_);
}

void ConfirmationWindow::ShowTutorialBox(bool show) {
  engine::Button* box = tutorialButton_.Get();
  if (box == nullptr) return;
  // A pop cut short by an earlier answer leaves no trace.
  box->transform().SetLocalScale(engine::Vec3(1.0f));
  box->sceneObject().SetActive(show);
}

void ConfirmationWindow::ShowTutorialMark() {
  if (engine::Image* mark = tutorialMark_.Get()) mark->SetEnabled(isTutorialMarkActive_);
}

void ConfirmationWindow::Fields(engine::FieldVisitor& v) {
  v.Field("_panel", panel_);
  v.Field("_actionText", actionText_);
  v.Field("_questionText", questionText_);
  v.Field("_yesButton", yesButton_);
  v.Field("_yesButtonText", yesButtonText_);
  v.Field("_noButton", noButton_);
  v.Field("_noButtonText", noButtonText_);
  v.Field("_tutorialButton", tutorialButton_);
  v.Field("_tutorialMark", tutorialMark_);
  v.Field("_tutorialText", tutorialText_);
  v.Field("_blackBackground", blackBackground_);
}
