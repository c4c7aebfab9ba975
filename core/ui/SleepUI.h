#pragma once

#include <string>

#include "core/ITutoriable.h"
#include "core/ui/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class Shelter;

// The sleep dialog: the shelter's condition, the time the player needs to
// sleep until rested, and three answers: sleep, the full recovery at once
// for a rewarded video, or close. Its buttons only raise its events (after
// the click sound); the player's sleep handler answers them. While the
// tutorial runs the dialog offers only the sleep.
class SleepUI : public Window, public ITutoriable {
 public:
  static inline engine::Event<> OnSleepButtonClicked;
  static inline engine::Event<> OnRVSleepButtonClicked;
  static inline engine::Event<> OnCancelSleepClicked;

  // Shows the dialog for `shelter` (its condition; null shows none) and a
  // sleep of `recoveryTime` game minutes; pauses the game.
  void Init(Shelter* shelter, int recoveryTime);
  // Closes the dialog and resumes the game.
  void Hide() override;
  bool IsShown() const { return isShown_; }

  // "Time to full recovery: 02 h 30m".
  static std::string RecoveryText(int recoveryTime);
  // "Shelter condition: 75%" for a condition of 0.75.
  static std::string ConditionText(float condition);

  void OnSleepClick();
  void OnRVSleepClick();
  void OnCancelClick();

  void OnStartTutorial() override { SetTutorial(true); }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { SetTutorial(false); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnSleepClick", &SleepUI::OnSleepClick);
    calls.Add("OnRVSleepClick", &SleepUI::OnRVSleepClick);
    calls.Add("OnCancelClick", &SleepUI::OnCancelClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void SetCanvasEnabled(bool enabled);
  void SetTutorial(bool tutorial);

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<engine::Transform> sleepHeader_;
  engine::Ref<engine::Text> sleepHeaderText_;
  engine::Ref<engine::Text> recoveryText_;
  engine::Ref<engine::Text> shelterConditionText_;
  engine::Ref<engine::Text> sleepButtonText_;
  engine::Ref<engine::Text> sleepRVButtonText_;
  engine::Ref<engine::Text> sleepRVDescText_;
  engine::Ref<engine::Text> sleepCancelButtonText_;
  engine::Ref<engine::Button> sleepButton_;
  engine::Ref<engine::Button> sleepRVButton_;
  engine::Ref<engine::Button> cancelButton_;
  std::string textForFullRecovery_;
  bool isShown_ = false;
  bool isTutorial_ = false;
};
