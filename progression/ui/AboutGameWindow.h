#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "progression/rate/InAppReview.h"

class MainMenuUI;

// The main menu's About window: the text about the game, the version, a
// Rate us button that starts the store's in-app review and a Feedback
// button that opens the mail composer with a message to the build's
// feedback address (subject "Feedback", empty body). Its close button, or
// the close key, hides it and shows the menu again.
class AboutGameWindow : public engine::Component {
 public:
  static constexpr const char* FeedbackSubject = "Feedback";

  void ShowWindow(MainMenuUI* menuUI);
  void HideWindow();
  void UpdateLocalization();
  void OnRateButton();
  void CallToShowInAppReview();
  void OnFeedbackButton();
  // True when the mail composer accepted the link.
  bool SendEmail();
  static std::string MyEscapeURL(const std::string& text);
  engine::Routine RequestReviews() { return review_.RequestReviews(); }

  bool IsShown() const;
  const InAppReview& Review() const { return review_; }
  // The mail link the Feedback button opens (empty without a plain
  // feedback address in the build settings).
  static std::string FeedbackLink();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("HideWindow", &AboutGameWindow::HideWindow);
    calls.Add("OnRateButton", &AboutGameWindow::OnRateButton);
    calls.Add("OnFeedbackButton", &AboutGameWindow::OnFeedbackButton);
  }

 private:
  engine::Ref<engine::SceneObject> aboutWindow_;
  engine::Ref<engine::Text> aboutText_;
  engine::Ref<engine::Text> rateUsText_;
  engine::Ref<engine::Text> sendFeedbackText_;
  engine::Ref<MainMenuUI> menuUI_;
  std::string closeKeyName_;
  engine::Key closeKey_ = engine::Key::None;
  InAppReview review_;
};
