#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

// The animated on/off switch of the settings screen and the pause window: a
// toggle whose background and handle fade between their default (off) and
// active (on) colours while the handle slides to its on or off side. The
// handle's authored anchored position p sets both sides: on is -p/2, off
// +p/2 (author the handle at twice the off side's offset).
//
// The toggle's change is wired to ChangeState in data; SetState sets the
// toggle from code. Both raise Click, so a screen sets its switches first
// and subscribes to Click afterwards (setting a switch must not flip the
// value it shows). A switch on an inactive object does nothing.
class SwitchButton : public engine::Component {
 public:
  // Raised after every change of state (a tap, or SetState).
  engine::Event<> Click;

  void SetState(bool on);
  // The toggle's value was changed: animates towards it, then raises Click.
  void ChangeState();

  bool IsOn() const;
  // The handle's anchored position at either end of its slide.
  engine::Vec2 OnPosition() const { return handlePosition_ * -0.5f; }
  engine::Vec2 OffPosition() const { return handlePosition_ * 0.5f; }

  void Awake() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ChangeState", &SwitchButton::ChangeState);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Routine MoveHandle(engine::Vec2 to, float time);

  engine::Ref<engine::UiRect> uiHandleRectTransform_;
  engine::Color backgroundActiveColor_ = engine::Color::White();
  engine::Color handleActiveColor_ = engine::Color::White();
  float timeToChangeColor_ = 0.1f;
  float timeToMove_ = 0.1f;
  engine::Ref<engine::Image> backgroundImage_;
  engine::Ref<engine::Image> handleImage_;
  engine::Ref<engine::Toggle> toggle_;

  engine::Color backgroundDefaultColor_ = engine::Color::White();
  engine::Color handleDefaultColor_ = engine::Color::White();
  engine::Vec2 handlePosition_{0.0f, 0.0f};
  engine::RoutineHandle move_;
  engine::RoutineHandle backgroundFade_;
  engine::RoutineHandle handleFade_;
};
