#pragma once

#include <array>
#include <string>

#include "core/ITutoriable.h"
#include "core/SingletonBehaviour.h"
#include "core/ui/SkipTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The modal bar shown while crafting or sleeping makes game time pass
// quickly (one per game scene): a dimmed screen, what is being done and how
// long it takes in game time, a bar that fills, and, for a sleep outside the
// tutorial, a wake-up button. It always lasts TimeSystem::SkippingProccessTime
// real seconds (scaled engine time), independently of the clock's skip,
// which ends when its minutes are used up.
class TimeSkipUI : public SingletonBehaviour<TimeSkipUI>, public ITutoriable {
 public:
  // The alpha the screen is dimmed to, and how long the dimming takes
  // (seconds).
  static constexpr float Alpha = 0.7f;
  static constexpr float AnimationTime = 0.2f;

  static inline engine::Event<> OnStartSkip;
  static inline engine::Event<> OnFinishSkip;

  // Shows the bar for a skip of `minutes` game minutes; `itemName` is the
  // crafted item's shown name (empty for a sleep). Ignored, returning false,
  // while the bar is shown.
  bool Init(SkipTypes type, int minutes, const std::string& itemName);
  // The wake-up button: hides the bar at once (the clock's skip, and the
  // sleep with it, goes on to its end).
  void OnProcessButtonClick();
  // Hides the bar and raises OnFinishSkip; nothing while it is hidden.
  void Hide();

  bool IsActiveSkipping() const { return isActiveSkipping_; }
  SkipTypes CurrentType() const { return currentType_; }
  // The game time of a skip as the bar shows it: hours and minutes, two
  // digits each at least, with their localised units ("02h 30m").
  static std::string DurationText(int minutes);

  void Start() override;
  void OnStartTutorial() override { isSleepTutorial_ = true; }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { isSleepTutorial_ = false; }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("Hide", &TimeSkipUI::Hide);
    calls.Add("OnProcessButtonClick", &TimeSkipUI::OnProcessButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void BuildTexts();
  void SetCanvasEnabled(bool enabled);
  void Show();

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::Text> processName_;
  engine::Ref<engine::Text> processDesc_;
  engine::Ref<engine::Button> processButton_;
  engine::Ref<engine::Text> processButtonText_;
  engine::Ref<engine::Image> processFiller_;
  std::array<std::string, 2> skipHeaders_;
  std::array<std::string, 2> skipDesc_;
  bool textsBuilt_ = false;
  SkipTypes currentType_ = SkipTypes::Craft;
  engine::RoutineHandle fill_;
  engine::RoutineHandle fade_;
  bool isActiveSkipping_ = false;
  bool isSleepTutorial_ = false;
};
