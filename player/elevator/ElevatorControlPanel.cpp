/*
 * A press turns into a sunk button, a lit lamp, a click and a call to the elevator; the elevator's
 * release undoes the look. Press and Unpress share MoveButton and SetLamp, passing a different
 * point and material. The pressed flag and the collider change together, so a held panel offers no
 * collider to press.
 */
#include "player/elevator/ElevatorControlPanel.h"

#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "player/elevator/Elevator.h"

void ElevatorControlPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_elevator", elevator_);
  v.Field("_collider", collider_);
  v.Field("_type", type_);
  v.Field("_button", button_);
  v.Field("_pressedPoint", pressedPoint_);
  v.Field("_unpressedPoint", unpressedPoint_);
  v.Field("_lampRenderer", lampRenderer_);
  v.Field("_pressedMaterial", pressedMaterial_);
  v.Field("_unpressedMaterial", unpressedMaterial_);
  v.Field("_audiosource", audiosource_);
}

void ElevatorControlPanel::Press() {
  if (isPressed_) return;
  // The panel takes its pressed look before the elevator hears of it, so a
  // ride the danger zone refuses at once releases it again.
  isPressed_ = true;
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(false);
  MoveButton(pressedPoint_);
  SetLamp(pressedMaterial_);
  engine::AudioSource* click = audiosource_.Get();
  if (click != nullptr && SoundSystem::IsActive()) click->Play();
  if (Elevator* elevator = elevator_.Get()) elevator->OnControlButtonPressed(this);
}

void ElevatorControlPanel::Unpress() {
  // No check of the flag here: releasing a panel that is already up just sets the same end state
  // again.
  isPressed_ = false;
  MoveButton(unpressedPoint_);
  SetLamp(unpressedMaterial_);
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(true);
}

void ElevatorControlPanel::MoveButton(const engine::Ref<engine::Transform>& point) {
  const engine::Transform* to = point.Get();
  if (!button_ || to == nullptr) return;
  // A release can come while the button is still sinking; without this stop two routines would
  // pull it towards different points.
  StopRoutine(buttonMove_);
  // On an inactive object the button jumps straight to its point instead of starting a routine.
  if (!sceneObject().ActiveInHierarchy()) {
    button_->SetLocalPosition(to->LocalPosition());
    return;
  }
  buttonMove_ = StartRoutine(ZeltLibrary::LocalLinearMovement(button_, to->LocalPosition(), ButtonMoveTime));
}

void ElevatorControlPanel::SetLamp(const std::shared_ptr<engine::Material>& material) {
  engine::Renderer* lamp = lampRenderer_.Get();
  if (lamp != nullptr && material) lamp->SetSharedMaterial(material);
}
