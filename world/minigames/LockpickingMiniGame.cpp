/*
 * Runs the lock as a hold-and-release loop over levels. Update turns the knife and the current
 * hole while the hold lasts, and StopTurning hands the angle to CheckAngle, which goes on to
 * Correct, Wrong or a restart of the same level. The index currentLevel_ ties together the zones,
 * holes, knife points and recorded hole positions, and it equals Levels() once the last level is
 * cleared. Start must record the hole positions before play, because Correct and Wrong move holes
 * relative to them.
 */
#include "world/minigames/LockpickingMiniGame.h"

#include <cmath>

#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/minigames/MiniGameInput.h"

namespace {

// How far a part has turned from zero: it only turns downwards (0, 359, ...),
// and the engine reads angles back in [0, 360).
float Turned(float degrees) {
  // An angle of 350 gives 10 and 300 gives 60. Zero is handled apart, as 360 - 0 would count as a
  // full turn.
  const float a = engine::math::WrapAngle(degrees);
  return a == 0.0f ? 0.0f : 360.0f - a;
}

void SetLocalZ(engine::Transform* t, float z) {
  if (t == nullptr) return;
  engine::Vec3 e = t->LocalEulerAngles();
  e.z = z;
  t->SetLocalEulerAngles(e);
}

engine::Vec3 WithZ(const engine::Transform& t, float z) {
  engine::Vec3 e = t.LocalEulerAngles();
  e.z = z;
  return e;
}

constexpr float kKnifeShowDelay = 1.0f;
// The move's delay and duration, 0.3 + 1.0, add up to the 1.3 seconds after which the zone is
// shown.
constexpr float kKnifeMoveDelay = 0.3f;
constexpr float kKnifeMoveTime = 1.0f;
constexpr float kZoneShowDelay = 1.3f;
constexpr int kPlayFrameRate = 60;

}  // namespace

void LockpickingMiniGame::Fields(engine::FieldVisitor& v) {
  MiniGame::Fields(v);
  v.Field("_continueOnLess", continueOnLess_);
  v.Field("_knife", knife_);
  v.Field("_levels", levels_);
  v.Field("_knifePoints", knifePoints_);
  v.Field("_holeZones", holeZones_);
  v.Field("_holes", holes_);
  v.Field("Offset", Offset);
  v.Field("_unlockedObject", unlockedObject_);
}

void LockpickingMiniGame::OnFieldsSet(engine::FieldContext& ctx) {
  MiniGame::OnFieldsSet(ctx);
  // Levels() counts only holeZones_, yet that same index is used for holes_ and knifePoints_, so
  // the three lists must match in length.
  if (holes_.size() != holeZones_.size() || knifePoints_.size() != holeZones_.size()) {
    ctx.Error("_holes, _holeZones and _knifePoints name one entry per level each");
  }
}

engine::Transform* LockpickingMiniGame::Knife() const {
  engine::SceneObject* knife = knife_.Get();
  return knife != nullptr ? &knife->transform() : nullptr;
}

void LockpickingMiniGame::Start() {
  holesPositions_.clear();
  for (const engine::Ref<engine::Transform>& hole : holes_) {
    // A missing hole still gets an entry, which keeps the positions aligned with the level index.
    holesPositions_.push_back(hole ? hole->LocalPosition() : engine::Vec3{});
  }
}

bool LockpickingMiniGame::TryToEnterMiniGame() {
  if (solved_ || !EnterFrame()) return false;
  if (knife_) StartRoutine(ZeltLibrary::Activate(knife_, kKnifeShowDelay));
  // The level is not reset on entry, so the knife goes to the point of the level reached earlier
  // and that level's zone is shown.
  const auto level = static_cast<size_t>(currentLevel_);
  if (engine::Transform* knife = Knife(); knife != nullptr && level < knifePoints_.size() && knifePoints_[level]) {
    StartRoutine(ZeltLibrary::SmoothMovementDelay(knife, knifePoints_[level]->Position(), kKnifeMoveTime,
                                                  kKnifeMoveDelay));
  }
  if (level < holeZones_.size() && holeZones_[level]) {
    StartRoutine(ZeltLibrary::Activate(&holeZones_[level]->sceneObject(), kZoneShowDelay));
  }
  isReadyToRotate_ = true;
  isRotateActive_ = false;
  engine::Time::SetTargetFrameRate(kPlayFrameRate);
  return true;
}

void LockpickingMiniGame::TryToExitMiniGame() {
  isReadyToRotate_ = false;
  isRotateActive_ = false;
  ExitFrame(false);
}

void LockpickingMiniGame::StartTurning() {
  // Refuses a hold outside play and after the last level, where no hole is left to turn.
  if (isReadyToRotate_ && currentLevel_ < Levels()) isRotateActive_ = true;
}

void LockpickingMiniGame::StopTurning() {
  // A release without a hold must not be judged, or it could cost the player a level.
  if (!isRotateActive_) return;
  isRotateActive_ = false;
  CheckAngle();
}

void LockpickingMiniGame::Update() {
  if (!IsPlaying()) return;
  if (MiniGameInput::LeaveDown()) {
    TryToExitMiniGame();
    return;
  }
  if (!isReadyToRotate_ || currentLevel_ >= Levels()) return;
  if (!isRotateActive_ && MiniGameInput::PressedDown()) StartTurning();
  // Tested after the press, so a press and release within one frame still count as a hold, judged
  // at the unturned angle.
  if (isRotateActive_ && MiniGameInput::Released()) {
    StopTurning();
    // Stops here because the check may have moved currentLevel_ to Levels(), which is past the end
    // of holes_.
    return;
  }
  if (!isRotateActive_) return;
  // At 60 frames per second this is 1 degree a frame, whatever the frame rate 60 degrees a second.
  const float step = RotateSpeed * engine::Time::DeltaTime();
  engine::Transform* hole = holes_[static_cast<size_t>(currentLevel_)].Get();
  for (engine::Transform* t : {Knife(), hole}) {
    if (t != nullptr) SetLocalZ(t, t->LocalEulerAngles().z - step);
  }
}

bool LockpickingMiniGame::InZone() const {
  const auto level = static_cast<size_t>(currentLevel_);
  const engine::Transform* zone = holeZones_[level].Get();
  const engine::Transform* hole = level < holes_.size() ? holes_[level].Get() : nullptr;
  if (zone == nullptr || hole == nullptr) return false;
  // The limit itself passes: a difference of 20 degrees is in the zone, 21 is not. A missing zone
  // or hole counts as a miss.
  return std::fabs(engine::math::DeltaAngle(hole->LocalEulerAngles().z, zone->EulerAngles().z)) <= ApprovedDeltaAngle;
}

void LockpickingMiniGame::CheckAngle() {
  if (currentLevel_ >= Levels()) return;
  // Comes before the early-release test, because a release slightly short of the zone's centre is
  // within tolerance and also "less".
  if (InZone()) {
    Correct();
    return;
  }
  const engine::Transform* knife = Knife();
  const engine::Transform* zone = holeZones_[static_cast<size_t>(currentLevel_)].Get();
  // For a zone at 300 (turned 60), a release at 330 (turned 30) restarts this level, while one at
  // 270 (turned 90) has overshot and goes to Wrong. With continueOnLess_ off, both go to Wrong.
  if (continueOnLess_ && knife != nullptr && zone != nullptr &&
      Turned(knife->LocalEulerAngles().z) < Turned(zone->LocalEulerAngles().z)) {
    // Released before the zone came round: back to the start of this level.
    engine::Log::Info("Return to zero");
    engine::Transform* hole = holes_[static_cast<size_t>(currentLevel_)].Get();
    for (engine::Transform* t : {Knife(), hole}) {
      if (t != nullptr) StartRoutine(ZeltLibrary::RotateLocalEuler(t, WithZ(*t, 0.0f), AnimationTime));
    }
    return;
  }
  Wrong();
}

void LockpickingMiniGame::Correct() {
  const auto level = static_cast<size_t>(currentLevel_);
  if (engine::Transform* zone = holeZones_[level].Get()) zone->sceneObject().SetActive(false);
  if (engine::Transform* hole = level < holes_.size() ? holes_[level].Get() : nullptr) {
    // Measured from the recorded position rather than the current one, so a hole still moving when
    // it is lifted ends at the same place.
    const engine::Vec3 home = level < holesPositions_.size() ? holesPositions_[level] : hole->LocalPosition();
    StartRoutine(ZeltLibrary::LocalLinearMovement(hole, home + Offset, AnimationTime));
  }
  ++currentLevel_;
  // With 3 levels, clearing level 2 makes the index 3 and solves the lock; returning here keeps
  // holeZones_[next] in range.
  if (currentLevel_ >= Levels()) {
    Solve();
    return;
  }
  const auto next = static_cast<size_t>(currentLevel_);
  if (holeZones_[next]) StartRoutine(ZeltLibrary::Activate(&holeZones_[next]->sceneObject(), AnimationTime));
  if (engine::Transform* knife = Knife()) {
    if (next < knifePoints_.size() && knifePoints_[next]) {
      StartRoutine(ZeltLibrary::SmoothMovement(knife, knifePoints_[next]->Position(), AnimationTime));
    }
    // The knife starts each level at zero, matching the next hole, since both turn by the same
    // step.
    StartRoutine(ZeltLibrary::RotateLocalEuler(knife, WithZ(*knife, 0.0f), AnimationTime));
  }
}

void LockpickingMiniGame::Wrong() {
  const auto level = static_cast<size_t>(currentLevel_);
  engine::Transform* hole = level < holes_.size() ? holes_[level].Get() : nullptr;
  // There is no level below the first, so a miss here only turns the hole back to zero.
  if (currentLevel_ == 0) {
    if (hole != nullptr) StartRoutine(ZeltLibrary::RotateLocalEuler(hole, WithZ(*hole, 0.0f), AnimationTime));
  } else {
    SetLocalZ(hole, 0.0f);
    // Only the level being played shows its zone.
    if (engine::Transform* zone = holeZones_[level].Get()) zone->sceneObject().SetActive(false);
    // A miss on level 2 puts the player on level 1: that hole was lifted out by Correct, so its
    // angle is cleared and it slides back to its recorded position.
    --currentLevel_;
    const auto back = static_cast<size_t>(currentLevel_);
    engine::Transform* previous = back < holes_.size() ? holes_[back].Get() : nullptr;
    SetLocalZ(previous, 0.0f);
    if (holeZones_[back]) StartRoutine(ZeltLibrary::Activate(&holeZones_[back]->sceneObject(), AnimationTime));
    if (previous != nullptr && back < holesPositions_.size()) {
      StartRoutine(ZeltLibrary::LocalLinearMovement(previous, holesPositions_[back], AnimationTime));
    }
    if (engine::Transform* knife = Knife(); knife != nullptr && back < knifePoints_.size() && knifePoints_[back]) {
      StartRoutine(ZeltLibrary::SmoothMovement(knife, knifePoints_[back]->Position(), AnimationTime));
    }
  }
  if (engine::Transform* knife = Knife()) {
    StartRoutine(ZeltLibrary::RotateLocalEuler(knife, WithZ(*knife, 0.0f), AnimationTime));
  }
}

void LockpickingMiniGame::LoadOpenState() {
  MiniGame::LoadOpenState();
  // Restores the solved look without ExitFrame or OnCompleteMiniGame, so loading does not report
  // the lock as solved again.
  solved_ = true;
  isReadyToRotate_ = false;
  if (engine::SceneObject* unlocked = unlockedObject_.Get()) unlocked->SetActive(true);
}

void LockpickingMiniGame::Solve() {
  solved_ = true;
  isReadyToRotate_ = false;
  if (engine::SceneObject* unlocked = unlockedObject_.Get()) unlocked->SetActive(true);
  // ExitFrame returns true only when it ended a running frame, so completion is reported once.
  if (ExitFrame(true)) OnCompleteMiniGame.Invoke(QuestActionTypes::InsertItems);
}
