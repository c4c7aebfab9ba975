#pragma once

#include <string>

#include "core/LocalizationIDs.h"
#include "core/ui/ConfirmationTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The yes / no dialog for the seven questions of ConfirmationTypes, with an
// optional tick box that asks for the tutorial (a new game). It does not
// pause the game; its owners do what they need while it is open.
//
// The dimming image is on the dialog's own object, which stays active (the
// effects run on it); the panel holds the texts and the buttons, whose clicks
// are wired to the answers in data. Texts are looked up each time the
// dialog is shown, so it follows a change of language.
class ConfirmationWindow : public engine::Component {
 public:
  static constexpr float AnimationTime = 0.3f;
  static constexpr float BackgroundAlpha = 0.5f;

  static inline engine::Event<ConfirmationTypes> OnShowConfirmationWindow;
  static inline engine::Event<ConfirmationTypes> OnHideConfirmationWindow;

  // The answers of the dialog now shown.
  engine::Event<> OnApprove;
  engine::Event<bool> OnApproveTutorial;  // whether the tutorial box is ticked
  engine::Event<> OnCancel;

  // Asks the question of `type`. `locationName` follows the header of a
  // scene transition directly; the tutorial box is shown only when asked
  // for, and hidden otherwise.
  void Init(ConfirmationTypes type, const std::string& locationName = "",
            bool isShowTutorialButton = false);
  void TutorialButtonClick();
  // An answer hides the dialog, then raises its event. Only the first answer
  // to a question counts (clicks during the hide are ignored).
  void YesButtonClick();
  void NoButtonClick();

  ConfirmationTypes Type() const { return type_; }
  bool IsShown() const { return isShown_; }
  bool IsShowTutorialButton() const { return isShowTutorialButton_; }
  bool IsTutorialMarkActive() const { return isTutorialMarkActive_; }

  // The localisation keys of a question's header and text.
  static LocalizationIDs ActionKey(ConfirmationTypes type);
  static LocalizationIDs QuestionKey(ConfirmationTypes type);

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("YesButtonClick", &ConfirmationWindow::YesButtonClick);
    calls.Add("NoButtonClick", &ConfirmationWindow::NoButtonClick);
    calls.Add("TutorialButtonClick", &ConfirmationWindow::TutorialButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void Show();
  void HideWindow();
  void ShowTutorialBox(bool show);
  void ShowTutorialMark();

  engine::Ref<engine::SceneObject> panel_;
  engine::Ref<engine::Text> actionText_;
  engine::Ref<engine::Text> questionText_;
  engine::Ref<engine::Button> yesButton_;
  engine::Ref<engine::Text> yesButtonText_;
  engine::Ref<engine::Button> noButton_;
  engine::Ref<engine::Text> noButtonText_;
  engine::Ref<engine::Button> tutorialButton_;
  engine::Ref<engine::Image> tutorialMark_;
  engine::Ref<engine::Text> tutorialText_;
  engine::Ref<engine::Image> blackBackground_;

  ConfirmationTypes type_ = ConfirmationTypes::ExitFromMainMenu;
  bool isShowTutorialButton_ = false;
  bool isTutorialMarkActive_ = false;
  bool isShown_ = false;
};
