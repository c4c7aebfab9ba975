#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class SafeMiniGame;

// One digit button of a safe's keypad. A press (a tap or click on its
// button, or the digit's key) types its digit into the safe and switches the
// button off, so each button types once per entry; Return brings it back up
// and on again. A pressed button sinks by `_pressedDistance` along
// `_pressedDirection` (local units; the keypad of the screen sinks downwards).
class LockButton : public engine::Component {
 public:
  static constexpr float AnimationTime = 0.3f;

  int Number() const { return number_; }
  const engine::Vec3& PressedPos() const { return pressedPos_; }
  // Whether a press would type now.
  bool IsPressable() const;
  void SetMiniGame(SafeMiniGame* game) { miniGame_ = game; }

  // The press: types the digit when pressable.
  void Press();
  // Moves smoothly down to its pressed place.
  void MoveToPressed();
  // Moves smoothly back up and lets it be pressed again.
  void Return();

  void Start() override;
  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<SafeMiniGame> miniGame_;
  engine::Ref<engine::Button> buttonPressed_;
  float pressedDistance_ = 0.03f;
  engine::Vec3 pressedDirection_{0.0f, 0.0f, 1.0f};
  int number_ = 0;
  engine::Vec3 defaultPos_{};
  engine::Vec3 pressedPos_{};
  engine::RoutineHandle move_;
  bool pressable_ = true;
  bool subscribed_ = false;
};
