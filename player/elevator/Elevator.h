#pragma once

#include <vector>

#include "core/SaveableBehaviour.h"
#include "engine/core/Ref.h"
#include "player/elevator/ElevatorControlMovementType.h"
#include "player/elevator/ElevatorData.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine
class ElevatorControlPanel;
class ElevatorDangerZoneCheck;
class ElevatorRigidbodiesCheck;

// A platform riding between a lower and an upper stop, driven by its control
// panels (pressed with the action button). Its place along the travel,
// `MovingValue`, runs from 0 (the lower stop) to 1 (the upper one) at
// `_movingSpeed` of the travel a second of scaled time; it stops exactly at
// either end and releases every panel there. A ride down with the platform
// above `_limitToEnable` arms the danger zone under it: the player below
// stops it where it is. Loose containers on the platform switch to physics
// as a ride starts, so they ride along.
//
// Its record (ElevatorData, under SaveName) keeps the ride: a loaded game
// puts the platform where the record says and, when it was riding, goes on
// in the saved direction.
class Elevator : public SaveableBehaviour {
 public:
  float CurrentValue() const { return data_.MovingValue; }
  const ElevatorData& Data() const { return data_; }
  ElevatorControlMovementType MoveDirection() const { return moveDirection_; }
  const std::vector<engine::Ref<ElevatorControlPanel>>& ControlPanels() const { return controlPanels_; }
  ElevatorDangerZoneCheck* DangerZone() const { return dangerZone_.Get(); }
  ElevatorRigidbodiesCheck* RigidbodyCheck() const { return rigidbodyCheck_.Get(); }
  engine::Rigidbody* MovingPlatform() const { return movingPlatform_.Get(); }

  // A panel was pressed: the ride starts (or turns) the way the panel asks,
  // the loose containers on the platform take to physics, the danger zone is
  // armed when going down from above its limit, the other panels come up and
  // the motion sound starts.
  void OnControlButtonPressed(ElevatorControlPanel* panel);
  // The player is under the platform: it stops where it is and every panel
  // comes up.
  void OnPlayerInDangerZone();

  void Initialize() override;
  void Save() override;
  void Load() override;

  void Update() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void Stop(float value);
  void ReleasePanels(const ElevatorControlPanel* except);
  // The platform to the point of `MovingValue` between the stops: a physics
  // move that carries what stands on it, or, with `jump`, put there at once.
  void PlacePlatform(bool jump);
  void PlayMotionSound();
  void StopMotionSound();

  std::vector<engine::Ref<ElevatorControlPanel>> controlPanels_;
  engine::Ref<ElevatorDangerZoneCheck> dangerZone_;
  engine::Ref<ElevatorRigidbodiesCheck> rigidbodyCheck_;
  engine::Ref<engine::Rigidbody> movingPlatform_;
  engine::Ref<engine::Transform> downPoint_;
  engine::Ref<engine::Transform> upPoint_;
  engine::Ref<engine::AudioSource> elevatorMoveAudiosource_;
  float movingSpeed_ = 0.1f;
  ElevatorControlMovementType moveDirection_ = ElevatorControlMovementType::Down;
  ElevatorData data_;
};
