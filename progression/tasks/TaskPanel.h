#pragma once

#include <string>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct Task;

// The HUD panel of the current side task: its sentence ("Collect 5 Wood"),
// the counter "n/Count" and a fill bar; a tick when done, after which it
// slides away. It hides while the inventory is open and during the tutorial.
// The panel is this component's object; it rests Offset away (out of view)
// from where it is laid out until a task is shown.
class TaskPanel : public engine::Component, public ITutoriable, public IEventable {
 public:
  static constexpr float AnimationTime = 0.5f;

  // The task's sentence in the current language (its words joined by blanks).
  static std::string Description(const Task& task);

  void Init(const Task& task);
  // Shows `count` (capped at the task's Count) of the task's Count.
  void UpdateTask(int count, const Task& task);
  void Show();
  void Hide();
  void ClearData();

  bool IsShowing() const { return isShowing_; }
  bool IsActive() const { return isActive_; }
  engine::Vec3 HomePosition() const { return taskPanelPos_; }

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override { PutAway(); }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override { PutAway(); }
  void OnFinishTutorial() override {}
  void Awake() override;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) { c.Add("Hide", &TaskPanel::Hide); }

 private:
  void SlideTo(engine::Vec3 to);
  void PutAway();
  void OnCloseInventory();

  engine::Ref<engine::Image> taskMark_;
  engine::Ref<engine::Image> progressFiller_;
  engine::Ref<engine::Text> progressCounter_;
  engine::Ref<engine::Text> taskDescription_;
  engine::Vec3 taskPanelPos_{0.0f};
  engine::Vec3 Offset{0.0f, 1000.0f, 0.0f};
  bool isShowing_ = false;
  bool isActive_ = false;
  bool eventsSet_ = false;
  engine::RoutineHandle slide_;
  engine::RoutineHandle fill_;
};
