/*
 * Runs a platform between a lower and an upper point by moving one number, MovingValue, from 0
 * (down) to 1 (up). A panel press sets the direction and starts the ride, Update advances it and
 * places the platform, and an end of the travel or the danger zone stops it. The number, the
 * direction and the moving flag live in data_, which is the saved record, so a ride cut off by a
 * save goes on after Load. Load has to fill data_ before it calls Initialize, which places the
 * platform from it.
 */
#include "player/elevator/Elevator.h"

#include <algorithm>
#include <string>

#include "core/sound/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "player/elevator/ElevatorControlPanel.h"
#include "player/elevator/ElevatorDangerZoneCheck.h"
#include "player/elevator/ElevatorRigidbodiesCheck.h"

namespace {
engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }
}  // namespace

void Elevator::Fields(engine::FieldVisitor& v) {
  SaveableBehaviour::Fields(v);
  v.Field("_controlPanels", controlPanels_);
  v.Field("_dangerZone", dangerZone_);
  v.Field("_rigidbodyCheck", rigidbodyCheck_);
  v.Field("_movingPlatform", movingPlatform_);
  v.Field("_downPoint", downPoint_);
  v.Field("_upPoint", upPoint_);
  v.Field("_elevatorMoveAudiosource", elevatorMoveAudiosource_);
  v.Field("_movingSpeed", movingSpeed_);
  v.Field("_moveDirection", moveDirection_);
}

void Elevator::OnFieldsSet(engine::FieldContext& ctx) {
  // Written as a negated test so that NaN is rejected as well as zero and negative speeds.
  if (!(movingSpeed_ > 0.0f)) ctx.ErrorAt("_movingSpeed", "must be above 0 (a share of the travel a second)");
  if (moveDirection_ == ElevatorControlMovementType::Reverse) {
    ctx.ErrorAt("_moveDirection", "is the last direction, Up or Down");
  }
}

void Elevator::OnControlButtonPressed(ElevatorControlPanel* panel) {
  data_.IsMoving = true;
  // A press without a panel counts as Reverse.
  const ElevatorControlMovementType asked =
      panel != nullptr ? panel->Type() : ElevatorControlMovementType::Reverse;
  if (asked == ElevatorControlMovementType::Reverse) {
    // Reverse flips the last direction, so two presses during one ride turn it round and back
    // again.
    moveDirection_ = moveDirection_ == ElevatorControlMovementType::Down ? ElevatorControlMovementType::Up
                                                                         : ElevatorControlMovementType::Down;
  } else {
    moveDirection_ = asked;
  }
  data_.MovingUp = moveDirection_ == ElevatorControlMovementType::Up;
  if (ElevatorRigidbodiesCheck* check = rigidbodyCheck_.Get()) check->Activate();
  // The pressed panel is left out and stays down until the ride ends.
  ReleasePanels(panel);
  PlayMotionSound();
  // Last: a player already under the platform stops the ride at once.
  if (ElevatorDangerZoneCheck* zone = dangerZone_.Get()) {
    // Armed only on the way down and above the limit: with a limit of 0.2, a descent from 0.5 arms
    // the zone and one from 0.1 does not.
    zone->SetArmed(!data_.MovingUp && data_.MovingValue > zone->LimitToEnable());
  }
}

void Elevator::OnPlayerInDangerZone() {
  // MovingValue is kept, so the platform halts where it is and the next press carries on from
  // there.
  data_.IsMoving = false;
  ReleasePanels(nullptr);
  StopMotionSound();
}

void Elevator::Update() {
  if (!data_.IsMoving) return;
  // Speed is a share of the whole travel, so 0.25 takes 4 seconds from end to end whatever the
  // distance.
  const float step = static_cast<float>(engine::Time::DeltaTime()) * movingSpeed_;
  data_.MovingValue += data_.MovingUp ? step : -step;
  if (data_.MovingValue < 0.0f) {
    Stop(0.0f);
  } else if (data_.MovingValue > 1.0f) {
    Stop(1.0f);
  }
  // Also runs in the frame that stopped the ride, which puts the platform exactly on the end point
  // instead of one step short.
  PlacePlatform(false);
}

void Elevator::Stop(float value) {
  data_.IsMoving = false;
  data_.MovingValue = value;
  ReleasePanels(nullptr);
  StopMotionSound();
}

void Elevator::ReleasePanels(const ElevatorControlPanel* except) {
  for (const engine::Ref<ElevatorControlPanel>& ref : controlPanels_) {
    ElevatorControlPanel* panel = ref.Get();
    if (panel != nullptr && panel != except) panel->Unpress();
  }
}

void Elevator::PlacePlatform(bool jump) {
  engine::Rigidbody* platform = movingPlatform_.Get();
  const engine::Transform* down = downPoint_.Get();
  const engine::Transform* up = upPoint_.Get();
  if (platform == nullptr || down == nullptr || up == nullptr) return;
  const float t = std::clamp(data_.MovingValue, 0.0f, 1.0f);
  const engine::Vec3 from = down->Position();
  // With the lower point at height 2 and the upper at 10, a value of 0.25 gives 2 + 8 * 0.25 = 4.
  const engine::Vec3 to = from + (up->Position() - from) * t;
  if (jump) {
    platform->transform().SetPosition(to);
  } else {
    platform->MovePosition(to);
  }
}

void Elevator::PlayMotionSound() {
  engine::AudioSource* source = elevatorMoveAudiosource_.Get();
  if (source != nullptr && SoundSystem::IsActive()) source->Play();
}

void Elevator::StopMotionSound() {
  if (engine::AudioSource* source = elevatorMoveAudiosource_.Get()) source->Stop();
}

void Elevator::Save() {
  SaveableBehaviour::Save();
  // Before Initialize data_ may still hold its defaults, and writing those would overwrite the
  // real record.
  if (!IsInitialized()) return;
  Store().Save(SaveName, data_);
}

void Elevator::Load() {
  SaveableBehaviour::Load();
  if (Store().Exists(SaveName)) {
    data_ = Store().Load<ElevatorData>(SaveName, ElevatorData{});
  } else {
    // A first load writes its record at once (Save waits for Initialize).
    data_ = ElevatorData{};
    Store().Save(SaveName, data_);
  }
  Initialize();
}

void Elevator::Initialize() {
  SaveableBehaviour::Initialize();
  if (data_.IsMoving) {
    // The record holds only MovingUp, so the direction is rebuilt from it; a Reverse press then
    // turns the resumed ride round.
    moveDirection_ = data_.MovingUp ? ElevatorControlMovementType::Up : ElevatorControlMovementType::Down;
  }
  // The platform stands where the record left it, ridden or not (put there,
  // not moved: what stands on it was put back where it was saved).
  PlacePlatform(true);
  if (!data_.IsMoving) return;
  PlayMotionSound();
  if (ElevatorDangerZoneCheck* zone = dangerZone_.Get()) {
    zone->SetArmed(!data_.MovingUp && data_.MovingValue > zone->LimitToEnable());
  }
}
