/*
 * Runs the battery puzzle from entry to completion. Update turns keys and pointer into the same
 * three steps: OnBatteryPressed takes a battery up, DragTo carries it, and Drop lets Check decide
 * between snapping and returning. A snapped battery calls back through its delayed PlaceEffect
 * into OnBatteryPlaced, which counts down and finally calls Finish. A battery's number serves as
 * its index in the tray, among the target points and in the placed flags, so the three must agree.
 * LoadOpenState sets up the solved picture directly, without effects or the completion event.
 */
#include "world/minigames/BatteryMiniGame.h"

#include <cmath>
#include <limits>

#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/haptics/VibrateSystem.h"
#include "world/minigames/Battery.h"
#include "world/minigames/MiniGameInput.h"

namespace {
constexpr int kPlayFrameRate = 60;
}

void BatteriesTransforms::Fields(engine::FieldVisitor& v) {
  v.Field("Batteries", Batteries);
  v.Field("TargetPoints", TargetPoints);
}

void BatteryMiniGame::Fields(engine::FieldVisitor& v) {
  MiniGame::Fields(v);
  v.Field("_batteriesPanel", batteriesPanel_);
  v.Field("_batteries", batteries_);
  v.Field("_cameraToInput", cameraToInput_);
  v.Field("_distanceToApply", distanceToApply_);
  v.Field("_targetPoints", targetPoints_);
  v.Field("_pickRadius", pickRadius_);
  v.Field("_offLight", offLight_);
  v.Field("_onLight", onLight_);
  v.Field("_finishFx", finishFx_);
  v.Field("Offset", Offset);
}

void BatteryMiniGame::OnFieldsSet(engine::FieldContext& ctx) {
  MiniGame::OnFieldsSet(ctx);
  // Target points are indexed by positions checked only against the number of batteries, so a
  // shorter list would be read past its end.
  if (batteries_.Batteries.size() != batteries_.TargetPoints.size()) {
    ctx.ErrorAt("_batteries", "Batteries and TargetPoints differ in length");
  }
  // Written as a negated comparison so that NaN is rejected too.
  if (!(distanceToApply_ > 0.0f)) ctx.ErrorAt("_distanceToApply", "is above 0");
}

Battery* BatteryMiniGame::BatteryAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  engine::Transform* t = batteries_.Batteries[static_cast<size_t>(index)].Get();
  return t != nullptr ? t->sceneObject().GetComponent<Battery>() : nullptr;
}

void BatteryMiniGame::Start() {
  targetCount_ = Count();
  placed_.assign(static_cast<size_t>(Count()), false);
  for (int i = 0; i < Count(); ++i) {
    if (Battery* battery = BatteryAt(i)) battery->SetMiniGame(this);
  }
  if (engine::Transform* panel = batteriesPanel_.Get(); panel != nullptr && !solved_) {
    // The resting position is stored before the shift, as entering slides the panel back to it.
    // With the default Offset, a panel at y 1 waits at y -1.
    panelDefaultPos_ = panel->LocalPosition();
    panel->SetLocalPosition(panelDefaultPos_ + Offset);
  }
}

bool BatteryMiniGame::TryToEnterMiniGame() {
  // A solved puzzle is refused before EnterFrame is called.
  if (solved_ || !EnterFrame()) return false;
  if (engine::Transform* panel = batteriesPanel_.Get()) {
    panel->sceneObject().SetActive(true);
    StartRoutine(ZeltLibrary::LocalSmoothMovement(panel, panelDefaultPos_, AnimationTime));
  }
  engine::Time::SetTargetFrameRate(kPlayFrameRate);
  return true;
}

void BatteryMiniGame::TryToExitMiniGame() {
  // Dropping first settles a carried battery in its slot or sends it back, so it is not left
  // hanging where the player quit.
  if (isDragged_) Drop();
  ExitFrame(false);
}

void BatteryMiniGame::OnBatteryPressed(Battery& battery) {
  // One battery at a time: a press on another while one is carried leaves
  // it where it is, still to be placed.
  if (!IsPlaying() || isDragged_ || !battery.IsDraggable()) return;
  isDragged_ = true;
  draggedNumber_ = battery.Number();
  // While carried, the battery is out of reach for Pick; Check makes it draggable again only after
  // a miss.
  battery.SetDraggable(false);
}

void BatteryMiniGame::DragTo(const engine::Vec3& world) {
  if (!isDragged_) return;
  if (Battery* battery = BatteryAt(draggedNumber_)) battery->transform().SetPosition(world);
}

void BatteryMiniGame::Drop() {
  if (!isDragged_) return;
  isDragged_ = false;
  keyDrag_ = false;
  if (Battery* battery = BatteryAt(draggedNumber_)) Check(*battery);
}

void BatteryMiniGame::Check(Battery& battery) {
  const int i = battery.Number();
  engine::Transform* target =
      i >= 0 && i < Count() ? batteries_.TargetPoints[static_cast<size_t>(i)].Get() : nullptr;
  engine::Transform& t = battery.transform();
  // The limit applies to the squared distance. With the default 0.01 the reach is 0.1 units: a
  // drop 0.08 away gives 0.0064 and snaps, one 0.12 away gives 0.0144 and goes back.
  if (target != nullptr && engine::math::SqrMagnitude(t.Position() - target->Position()) < distanceToApply_) {
    // The new parent must be set before the movements start, since they head for local zero, which
    // is then the target point itself.
    t.SetParent(target, true);
    battery.StartRoutine(ZeltLibrary::LocalSmoothMovement(&t, engine::Vec3{}, AnimationTime));
    battery.StartRoutine(ZeltLibrary::RotateLocalEuler(&t, engine::Vec3{}, AnimationTime));
    // The delay equals the slide's duration, so the battery counts when it has arrived, even if
    // the player has left the puzzle by then.
    battery.CallLater("PlaceEffect", AnimationTime);
    return;
  }
  battery.StartRoutine(ZeltLibrary::LocalSmoothMovement(&t, battery.DefaultPos(), AnimationTime));
  battery.SetDraggable(true);
}

void BatteryMiniGame::OnBatteryPlaced(Battery& battery) {
  const int i = battery.Number();
  // The flag lets each battery lower the count once, so a repeated callback cannot finish the
  // puzzle early.
  if (i < 0 || i >= Count() || placed_[static_cast<size_t>(i)]) return;
  placed_[static_cast<size_t>(i)] = true;
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
  --targetCount_;
  if (targetCount_ <= 0) Finish();
}

void BatteryMiniGame::Finish() {
  if (solved_) return;
  solved_ = true;
  if (engine::SceneObject* off = offLight_.Get()) off->SetActive(false);
  if (engine::SceneObject* on = onLight_.Get()) on->SetActive(true);
  if (engine::ParticleSystem* fx = finishFx_.Get()) fx->Play();
  if (!ExitFrame(true)) {
    // Left before the last battery counted: the puzzle is solved all the same.
    if (interactionCollider_) interactionCollider_->SetEnabled(false);
  }
  OnCompleteMiniGame.Invoke(QuestActionTypes::InsertItems);
}

void BatteryMiniGame::LoadOpenState() {
  MiniGame::LoadOpenState();
  solved_ = true;
  targetCount_ = 0;
  if (engine::SceneObject* off = offLight_.Get()) off->SetActive(false);
  if (engine::SceneObject* on = onLight_.Get()) on->SetActive(true);
  for (int i = 0; i < Count(); ++i) {
    Battery* battery = BatteryAt(i);
    engine::Transform* target = batteries_.TargetPoints[static_cast<size_t>(i)].Get();
    if (battery == nullptr || target == nullptr) continue;
    placed_[static_cast<size_t>(i)] = true;
    battery->SetDraggable(false);
    battery->transform().SetParent(target, false);
    battery->transform().SetLocalPosition(engine::Vec3{});
    battery->transform().SetLocalEulerAngles(engine::Vec3{});
  }
}

Battery* BatteryMiniGame::Pick(const engine::Vec2& screen) const {
  const engine::Camera* camera = cameraToInput_.Get();
  if (camera == nullptr) return nullptr;
  // Scaling by the height keeps the reach the same share of the view: 0.08 of 1080 pixels is 86.4
  // pixels.
  const float reach = pickRadius_ * camera->PixelRect().height;
  Battery* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < Count(); ++i) {
    Battery* battery = BatteryAt(i);
    if (battery == nullptr || !battery->IsDraggable()) continue;
    const engine::Vec3 at = camera->WorldToScreenPoint(battery->transform().Position());
    // A point with no positive depth is not in front of the camera, so its screen position means
    // nothing here.
    if (at.z <= 0.0f) continue;
    const float d = std::hypot(at.x - screen.x, at.y - screen.y);
    // The strict comparison leaves a tie with the battery of the lower index.
    if (d <= reach && d < bestDistance) {
      best = battery;
      bestDistance = d;
    }
  }
  return best;
}

void BatteryMiniGame::Update() {
  if (!IsPlaying()) return;
  if (MiniGameInput::LeaveDown()) {
    TryToExitMiniGame();
    return;
  }
  const int digit = MiniGameInput::DigitDown();
  if (digit >= 1 && digit <= Count()) {
    if (!isDragged_) {
      if (Battery* battery = BatteryAt(digit - 1)) {
        OnBatteryPressed(*battery);
        // The press can be refused, for instance for a battery already in its slot, so the flag
        // copies the outcome.
        keyDrag_ = isDragged_;
      }
    } else if (keyDrag_) {
      // The second digit names a slot, not a battery. Pressing 1 and then 3 carries battery 0 to
      // target point 2, where Check still measures against target point 0 and normally sends it
      // back.
      if (engine::Transform* slot = batteries_.TargetPoints[static_cast<size_t>(digit - 1)].Get()) {
        DragTo(slot->Position());
      }
      Drop();
    }
    return;
  }
  // A battery held by key waits for the next digit and ignores the pointer.
  if (keyDrag_) return;
  const engine::Vec2 pointer = MiniGameInput::PointerPosition();
  if (!isDragged_ && MiniGameInput::PointerDown()) {
    if (Battery* battery = Pick(pointer)) OnBatteryPressed(*battery);
  }
  if (!isDragged_) return;
  if (const engine::Camera* camera = cameraToInput_.Get()) {
    DragTo(camera->ScreenToWorldPoint(engine::Vec3{pointer.x, pointer.y, DragDepth}));
  }
  // Checked after the move, so the drop is judged at the place of release.
  if (MiniGameInput::PointerUp()) Drop();
}
