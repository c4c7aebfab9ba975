/*
 * Keeps the first-person hands in step with the inventory, the player's gait, and hits and shots.
 * Taking an item swaps the model through TakeModel, plays the change through StartChange and ends
 * in FinishChangingObject; a request made meanwhile waits in a single pending slot. Hits, aims and
 * shots are kept as animator bools, which the methods read back as their state, while the signal
 * methods pass moments of the action on to listeners. SetEvents and ClearEvents must be paired to
 * start and end the listening.
 */
#include "player/hands/PlayerHandsView.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/hands/Torch.h"
#include "player/run/RunController.h"
#include "world/combat/ShootHandler.h"

namespace {

// The bools of the held item, cleared on every change.
constexpr const char* kItemBools[] = {
    PlayerHandsView::AxeState,   PlayerHandsView::PickaxeState, PlayerHandsView::KnifeState,
    PlayerHandsView::BowState,   PlayerHandsView::RifleState,   PlayerHandsView::PistolState,
    PlayerHandsView::TorchState, PlayerHandsView::AimState,
};

// The index is the enum value of the tool or weapon, so the order of each model list must match
// its enum. A short list or an empty entry gives null, which TakeModel turns down.
engine::SceneObject* ModelAt(const auto& models, size_t index) {
  return index < models.size() ? models[index].Get() : nullptr;
}

}  // namespace

void PlayerHandsView::Fields(engine::FieldVisitor& v) {
  v.Field("_handsAnimator", handsAnimator_);
  v.Field("_weapons", weapons_);
  v.Field("_tools", tools_);
  v.Field("_arrowStartPoint", arrowStartPoint_);
  v.Field("_arrowPreloadModel", arrowPreloadModel_);
  v.Field("_rifleShotFx", rifleShotFx_);
  v.Field("_shotHandler", shotHandler_);
}

// This rest position is the base of each later move in MoveHands, so it has to be taken before the
// hands are first lowered.
void PlayerHandsView::Awake() { defaultHandsPosition_ = transform().LocalPosition(); }

engine::Transform* PlayerHandsView::ToolPoint() const { return &transform(); }

engine::Transform* PlayerHandsView::ArrowPoint() const { return arrowStartPoint_.Get(); }

bool PlayerHandsView::IsShooting() const { return GetBool(ShotState); }

void PlayerHandsView::Init(RunController* runController) { runController_ = runController; }

RunController* PlayerHandsView::GetRunController() const { return runController_.Get(); }

void PlayerHandsView::SetBool(const char* name, bool value) {
  if (engine::Animator* animator = handsAnimator_.Get()) animator->SetBool(name, value);
}

bool PlayerHandsView::GetBool(const char* name) const {
  const engine::Animator* animator = handsAnimator_.Get();
  // Without an animator each bool reads false, so OnShoot and OnStopHit then do nothing.
  return animator != nullptr && animator->GetBool(name);
}

void PlayerHandsView::ClearItemBools() {
  for (const char* name : kItemBools) SetBool(name, false);
}

void PlayerHandsView::SetArrowShown(bool shown) {
  // Cancels a reload still waiting from FinishShot; otherwise an arrow hidden now would reappear
  // when that delay ran out.
  StopRoutine(arrowActivation_);
  if (engine::SceneObject* arrow = arrowPreloadModel_.Get()) arrow->SetActive(shown);
}

// ---------------------------------------------------------------------------
// Hits, aims and shots

void PlayerHandsView::OnStartHit() {
  if (GetBool(HitState)) return;
  SetBool(HitState, true);
  isAutoHit_ = true;
}

void PlayerHandsView::OnStopHit() {
  if (!GetBool(HitState)) return;
  SetBool(HitState, false);
  isAutoHit_ = false;
}

void PlayerHandsView::OnSingleHit() {
  // Further taps are ignored until the running swing's bool is cleared, so they neither restart
  // nor lengthen it.
  if (GetBool(HitState)) return;
  SetBool(HitState, true);
  CallLater("DisableSingleHit", SingleHitTime);
}

void PlayerHandsView::DisableSingleHit() {
  // Swinging by themselves since the tap: the hands go on.
  if (!isAutoHit_) SetBool(HitState, false);
}

void PlayerHandsView::OnChopHit() {
  // A tap means two things: one swing when the hands are idle, a burst of faster animation when
  // they already swing by themselves.
  if (!isAutoHit_) {
    OnSingleHit();
    return;
  }
  if (engine::Animator* animator = handsAnimator_.Get()) animator->SetSpeed(AnimatorSpeedIncreaseKoef);
  speedIncreaseStartTime_ = engine::Time::TimeSinceStart();
  CallLater("DisableIncreaseEffect", AnimatorSpeedIncreaseTime);
}

void PlayerHandsView::DisableIncreaseEffect() {
  // Several taps leave several calls waiting. One that falls due less than ChopTapWindow after the
  // newest tap leaves the speed alone, so an early tap's call does not end the boost of a later
  // one.
  if (engine::Time::TimeSinceStart() - speedIncreaseStartTime_ < ChopTapWindow) return;
  if (engine::Animator* animator = handsAnimator_.Get()) animator->SetSpeed(1.0f);
}

void PlayerHandsView::OnStartAim() {
  SetBool(LiftState, true);
  if (currentObjectInHands_ && currentShotType_ == ShotTypes::Bow) SetArrowShown(true);
}

void PlayerHandsView::OnCancelAim() {
  SetBool(LiftState, false);
  if (currentObjectInHands_ && currentShotType_ == ShotTypes::Bow) SetArrowShown(true);
}

void PlayerHandsView::OnShoot() {
  // A shot needs the weapon lifted and no other shot under way; the bool set here stays until
  // FinishShot clears it, which is what limits the rate of fire.
  if (!GetBool(ShotState) && GetBool(LiftState)) SetBool(ShotState, true);
}

void PlayerHandsView::StartHitSignal() {
  if (currentObjectInHands_) OnStartHitSignal.Invoke();
}

void PlayerHandsView::HitSignal() { OnHitSignal.Invoke(); }

void PlayerHandsView::ShotSignal() {
  if (currentShotType_ == ShotTypes::Rifle) {
    if (engine::ParticleSystem* fx = rifleShotFx_.Get()) fx->Play();
  }
  // Listeners hear of the shot before the arrow model is hidden.
  OnShotSignal.Invoke();
  SetArrowShown(false);
}

void PlayerHandsView::FinishShot() {
  SetBool(ShotState, false);
  // Only a bow gets its arrow back, after ArrowReloadTime; the routine is kept in a handle so that
  // SetArrowShown can cancel it.
  if (currentObjectInHands_ && currentShotType_ == ShotTypes::Bow && arrowPreloadModel_) {
    StopRoutine(arrowActivation_);
    arrowActivation_ = StartRoutine(ZeltLibrary::Activate(arrowPreloadModel_, ArrowReloadTime));
  }
  OnFinishShotSignal.Invoke();
}

// ---------------------------------------------------------------------------
// Changing what is held

void PlayerHandsView::HideHeldObject() {
  // The held model may still be waiting for its delayed appearance. Stopping that first keeps the
  // old model from popping up after it has been put away.
  StopRoutine(modelActivation_);
  engine::SceneObject* held = currentObjectInHands_.Get();
  if (held == nullptr) return;
  held->SetActive(false);
  if (Torch* torch = held->GetComponent<Torch>()) torch->Deactivate();
}

bool PlayerHandsView::TakeModel(engine::SceneObject* model, bool hideArrow) {
  // Refused before anything is touched: the old item stays in the hands with its bools, and the
  // false result makes the callers skip the change altogether.
  if (model == nullptr) {
    engine::Log::Warning("The hands have no model for the item taken; they stay as they are");
    return false;
  }
  // Clearing comes before the callers set the bool of the new item, so no two items are flagged at
  // once.
  ClearItemBools();
  HideHeldObject();
  if (hideArrow) SetArrowShown(false);
  // The new model counts as held from here on, even though it becomes visible only after
  // ModelShowDelay.
  currentObjectInHands_ = model;
  if (sceneObject().ActiveInHierarchy()) {
    modelActivation_ = StartRoutine(ZeltLibrary::Activate(currentObjectInHands_, ModelShowDelay));
  } else {
    model->SetActive(true);
  }
  return true;
}

void PlayerHandsView::StartChange(float time) {
  // Starts the state from its beginning on layer 0, even if it is already playing.
  if (engine::Animator* animator = handsAnimator_.Get()) animator->Play(ChangeState, 0, 0.0f);
  isChangingObject_ = true;
  CallLater("FinishChangingObject", time);
}

void PlayerHandsView::FinishChangingObject() {
  // The flag and the pending slot are both reset before the waiting request is carried out. With
  // the flag still set, OnGettingTool or OnGettingWeapon would just queue the request again.
  isChangingObject_ = false;
  PendingChange pending = pending_;
  pending_ = PendingChange{};
  switch (pending.kind) {
    case PendingChange::Kind::Tool: OnGettingTool(pending.tool); break;
    case PendingChange::Kind::Weapon:
      // The weapon is held by reference and looked up again here, since it may be gone by the time
      // the change ends.
      if (Weapon* weapon = pending.weapon.Get()) OnGettingWeapon(weapon);
      break;
    case PendingChange::Kind::None: break;
  }
}

void PlayerHandsView::OnGettingTool(Tool::ToolTypes type) {
  if (isChangingObject_) {
    // The slot holds one request and the newest wins: with the pickaxe and then the torch asked
    // for during a change, only the torch is taken afterwards.
    pending_ = PendingChange{PendingChange::Kind::Tool, type, nullptr};
    return;
  }
  if (!TakeModel(ModelAt(tools_, static_cast<size_t>(type)), true)) return;
  // Tools do not shoot. Without this reset, aiming with an axe taken after a bow would still show
  // the arrow.
  currentShotType_ = ShotTypes::Null;
  switch (type) {
    case Tool::ToolTypes::Torch:
      SetBool(TorchState, true);
      currentHitType_ = HitTypes::Torch;
      if (Torch* torch = currentObjectInHands_->GetComponent<Torch>()) torch->Activate();
      break;
    case Tool::ToolTypes::Pickaxe:
      SetBool(PickaxeState, true);
      currentHitType_ = HitTypes::Pickaxe;
      break;
    case Tool::ToolTypes::Axe:
      SetBool(AxeState, true);
      currentHitType_ = HitTypes::Axe;
      break;
  }
  StartChange(ToolChangeTime);
}

void PlayerHandsView::OnGettingWeapon(Weapon* weapon) {
  if (weapon == nullptr) return;
  if (isChangingObject_) {
    // The tool type is only a filler here; FinishChangingObject reads it for the Tool kind alone.
    pending_ = PendingChange{PendingChange::Kind::Weapon, Tool::ToolTypes::Axe, weapon};
    return;
  }
  if (!TakeModel(ModelAt(weapons_, static_cast<size_t>(weapon->WeaponType)), false)) return;
  switch (weapon->WeaponType) {
    case Weapon::WeaponTypes::Knife:
      SetBool(KnifeState, true);
      currentHitType_ = HitTypes::Knife;
      currentShotType_ = ShotTypes::Null;
      break;
    case Weapon::WeaponTypes::Bow:
      SetBool(BowState, true);
      currentShotType_ = ShotTypes::Bow;
      SetArrowShown(true);
      break;
    case Weapon::WeaponTypes::Pistol:
      SetBool(PistolState, true);
      currentShotType_ = ShotTypes::Null;
      break;
    case Weapon::WeaponTypes::Rifle:
      SetBool(RifleState, true);
      currentShotType_ = ShotTypes::Rifle;
      break;
  }
  StartChange(WeaponChangeTime);
}

void PlayerHandsView::OnUnEquip() {
  // A change asked for before the hands let go is not carried out after.
  pending_ = PendingChange{};
  // A change under way keeps its flag and timer, so an item taken right after this waits until
  // that timer runs out.
  ClearItemBools();
  if (engine::Animator* animator = handsAnimator_.Get()) animator->Play(ChangeState, 0, 0.0f);
  HideHeldObject();
  currentObjectInHands_ = nullptr;
  SetArrowShown(false);
}

void PlayerHandsView::ShowActiveSlot() {
  // A missing hub, inventory, slot or item all come down to a null item, which empties the hands.
  // An item that is neither instrument nor weapon leaves them as they are.
  const PlayerManager* hub = PlayerManager::Instance();
  const InventoryManager* inventory = hub != nullptr ? hub->Inventory() : nullptr;
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  Item* item = held != nullptr ? held->GetItem() : nullptr;
  if (item == nullptr) {
    OnUnEquip();
  } else if (item->ItemType == ItemFilterType::Instrument) {
    OnGettingTool(item->GetTool()->ToolType);
  } else if (item->ItemType == ItemFilterType::Weapon) {
    OnGettingWeapon(item->GetWeapon());
  }
}

// ---------------------------------------------------------------------------
// Walking and sprinting

void PlayerHandsView::MoveHands(bool lower) {
  // Records where the hands are heading, not where they are, so a change of gait halfway through a
  // move can turn them back at once.
  isHandsHiding_ = lower;
  StopRoutine(handsMovement_);
  // The target is worked out from the rest position, not the current one, so interrupted moves do
  // not add up to a drift.
  const engine::Vec3 to = lower ? defaultHandsPosition_ + HideOffset : defaultHandsPosition_;
  if (!sceneObject().ActiveInHierarchy()) {
    transform().SetLocalPosition(to);
    return;
  }
  handsMovement_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(&transform(), to, HandsHideTime));
}

void PlayerHandsView::OnWalk() {
  if (isHandsHiding_) MoveHands(false);
  SetBool(WalkState, false);
  SetBool(RunState, false);
  SetBool(WalkState, true);
}

void PlayerHandsView::OnIdle() {
  if (isHandsHiding_) MoveHands(false);
  SetBool(WalkState, false);
  SetBool(RunState, false);
}

void PlayerHandsView::OnRun() {
  // The check keeps a repeated run event from restarting the move already in progress.
  if (!isHandsHiding_) MoveHands(true);
  // Sprinting breaks off a swing, since the hands are being lowered.
  SetBool(HitState, false);
}

// ---------------------------------------------------------------------------
// Lifecycle

void PlayerHandsView::Pause() {
  if (engine::Animator* animator = handsAnimator_.Get()) animator->SetSpeed(0.0f);
}

void PlayerHandsView::Resume() {
  // Returns to normal speed rather than the speed before the pause, so a chop boost does not carry
  // over.
  if (engine::Animator* animator = handsAnimator_.Get()) animator->SetSpeed(1.0f);
}

void PlayerHandsView::SetEvents() {
  // A second call would otherwise add each handler twice and answer each event twice.
  if (eventsSet_) return;
  eventsSet_ = true;
  RunController::OnWalk.Add(this, &PlayerHandsView::OnWalk);
  RunController::OnIdle.Add(this, &PlayerHandsView::OnIdle);
  RunController::OnRun.Add(this, &PlayerHandsView::OnRun);
  InventoryManager::OnGettingWeapon.Add(this, &PlayerHandsView::OnGettingWeapon);
  InventoryManager::OnGettingTool.Add(this, &PlayerHandsView::OnGettingTool);
  InventoryManager::OnClearActiveSlot.Add(this, &PlayerHandsView::OnUnEquip);
  // An item chosen before the handlers were added sent its event too early to be heard, so the
  // current slot is read once directly.
  ShowActiveSlot();
}

void PlayerHandsView::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  // These events are static, not owned by this view, so each handler added in SetEvents has to be
  // taken out here with the same pair of object and method.
  RunController::OnWalk.Remove(this, &PlayerHandsView::OnWalk);
  RunController::OnIdle.Remove(this, &PlayerHandsView::OnIdle);
  RunController::OnRun.Remove(this, &PlayerHandsView::OnRun);
  InventoryManager::OnGettingWeapon.Remove(this, &PlayerHandsView::OnGettingWeapon);
  InventoryManager::OnGettingTool.Remove(this, &PlayerHandsView::OnGettingTool);
  InventoryManager::OnClearActiveSlot.Remove(this, &PlayerHandsView::OnUnEquip);
}
