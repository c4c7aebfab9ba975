#pragma once

#include <string>

#include "core/ui/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "progression/tutorial/LessonData.h"
#include "progression/tutorial/PlayerActionsTypes.h"
#include "progression/tutorial/TutorialUI.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The tutorial's lesson card: a header, a text and an OK button that only
// closes the card once its countdown (the step's HoldingTime) has run out.
// Holding the button runs the countdown four times faster, and the card
// closes as soon as it is over while the button is held; a press after the
// countdown closes it on the next frame. A card asks to pause the game or
// not (context lessons always pause). One card at a time: an Init while a
// card is up is ignored. On a keyboard `_okKey` (a key name, such as
// "Enter"; none when empty) is the OK button while a card is up.
class LessonWindow : public Window {
 public:
  using LessonData = ::LessonData;

  static constexpr const char* LocalizePrefix = "Tutorial_";
  static constexpr const char* LocalizeInfoHeaderPostfix = "_InfoHeader";
  static constexpr const char* LocalizeInfoDescPostfix = "_InfoDesc";
  // How much faster the countdown runs while the button is held.
  static constexpr float HeldSpeed = 4.0f;
  static constexpr float ButtonPopTime = 0.2f;

  // The card was confirmed (always with OnLessonClick).
  engine::Event<PlayerActionsTypes> OnOKButtonClick;
  // A card opened (the movement stops).
  static inline engine::Event<> OnShowLessondWindow;

  void Init(const TutorialUI::TutorialStateSetting& setting);
  void Init(const LessonData& data);
  void OnOKPressedDown();
  void OnOKPressedUp();
  void OnOKButtonClicked();
  void InitButtonFiller();
  // A developer's way out: the base tutorial passed, ads on, saved, and on
  // to the game scene.
  void SkipTestTutorialButton();

  bool IsOpen() const { return isActive_; }
  bool IsReady() const { return readyToPress_; }
  bool IsHeld() const { return isPressed_; }
  // Seconds of the countdown run so far, and its length.
  float Elapsed() const { return startHoldingTime_; }
  float HoldingTime() const { return holdingTime_; }
  // The text key of the open card's header (the last card's once closed).
  const std::string& HeaderKey() const { return headerKey_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("OnOKPressedDown", &LessonWindow::OnOKPressedDown);
    c.Add("OnOKPressedUp", &LessonWindow::OnOKPressedUp);
    c.Add("OnOKButtonClicked", &LessonWindow::OnOKButtonClicked);
    c.Add("SkipTestTutorialButton", &LessonWindow::SkipTestTutorialButton);
  }

 private:
  void Open(bool pause);
  void Fill(const std::string& headerKey, const std::string& descriptionKey, int holdingTime);
  void ResetButton();

  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::SceneObject> button_;
  engine::Ref<engine::Text> buttonText_;
  engine::Ref<engine::Animator> buttonAnimator_;
  engine::Ref<engine::Image> buttonFiller_;
  std::string okKeyName_;
  std::string headerKey_;
  engine::Key okKey_ = engine::Key::None;
  engine::RoutineHandle fillerEffect_;
  engine::RoutineHandle animatorEffect_;
  engine::RoutineHandle workingEffect_;
  float holdingTime_ = 0.0f;
  float startHoldingTime_ = 0.0f;
  float speedKoef_ = 1.0f;
  bool isActive_ = false;
  bool readyToPress_ = false;
  bool isPressed_ = false;
  bool pausedGame_ = false;
};
