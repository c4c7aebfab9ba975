#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "player/elevator/ElevatorControlMovementType.h"
#include "player/elevator/Pressable.h"

namespace engine {
class AudioSource;
class Collider;
class FieldVisitor;
class Material;
class Renderer;
class Transform;
}  // namespace engine
class Elevator;

// A control panel of the elevator (up, down or reverse), pressed with the
// action button while the player faces its collider. Pressed, it sinks its
// button in 0.5 s, lights its lamp, clicks (with the sound setting on) and
// cannot be pressed again until the elevator releases it: when another
// panel is pressed, when the platform reaches a stop or when the danger zone
// stops it.
class ElevatorControlPanel : public Pressable {
 public:
  // Seconds the button takes to sink or come back up.
  static constexpr float ButtonMoveTime = 0.5f;

  ElevatorControlMovementType Type() const { return type_; }
  Elevator* GetElevator() const { return elevator_.Get(); }
  // Pressed and not released yet.
  bool IsPressed() const { return isPressed_; }

  void Press() override;
  // Back up: the button rises, the lamp goes dark, the collider takes presses again.
  void Unpress();

  void Fields(engine::FieldVisitor& v);

 private:
  void MoveButton(const engine::Ref<engine::Transform>& point);
  void SetLamp(const std::shared_ptr<engine::Material>& material);

  engine::Ref<Elevator> elevator_;
  engine::Ref<engine::Collider> collider_;
  ElevatorControlMovementType type_ = ElevatorControlMovementType::Reverse;
  engine::Ref<engine::Transform> button_;
  engine::Ref<engine::Transform> pressedPoint_;
  engine::Ref<engine::Transform> unpressedPoint_;
  engine::Ref<engine::Renderer> lampRenderer_;
  std::shared_ptr<engine::Material> pressedMaterial_;
  std::shared_ptr<engine::Material> unpressedMaterial_;
  engine::Ref<engine::AudioSource> audiosource_;
  engine::RoutineHandle buttonMove_;
  bool isPressed_ = false;
};
