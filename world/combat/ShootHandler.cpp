/*
 * Runs aiming and shooting for the weapon in the player's hands, driven by broadcasts from the
 * shoot panel, the inventory and the hands. A press only starts the hands' shot; Shot, on one
 * signal from the hands, spends ammunition, casts the ray and applies wear, and FinishShot, on
 * another, readies the next shot or reports that ammunition is out. hasWeapon_, currentWeapon_ and
 * isAiming_ carry the state between these calls, and the weapon is checked again on each signal
 * because it can be cleared in between. Init has to run before SetEvents for the weapon already
 * held to be found.
 */
#include "world/combat/ShootHandler.h"

#include "core/LocalizationIDs.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/ObjectPool.h"
#include "engine/data/Template.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/items/Weapon.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"
#include "player/hands/PlayerHandsView.h"
#include "player/health/HealthController.h"
#include "progression/tutorial/TutorialUI.h"
#include "progression/ui/GameUI.h"
#include "world/combat/Arrow.h"
#include "world/combat/CombatActor.h"
#include "world/combat/IHittable.h"
#include "world/combat/ShootPanelUI.h"

void ShootHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_arrowPrefab", arrowPrefab_);
  v.Field("_camera", camera_);
  v.Field("_aimingCameraPoint", aimingCameraPoint_);
  v.Field("_cameraMovementTime", cameraMovementTime_);
  v.Field("_fxSurfaceImpact", fxSurfaceImpact_);
  v.Field("_rayLayer", rayLayer_);
  v.Field("_combatActor", combatActor_);
}

void ShootHandler::Init(PlayerManager* player, PlayerHandsView* hands, GameUI* gameUI) {
  player_ = player;
  hands_ = hands;
  gameUI_ = gameUI;
  // May find no panel yet; SetEvents looks again in that case.
  shootView_ = engine::FindFirst<ShootPanelUI>(true);
}

// Rifle and pistol draw on the same bullet count, the bow on arrows, and the knife needs nothing.
// When the player, inventory or counter is missing, a bow or gun counts as empty.
bool ShootHandler::CheckHavingBullets() const {
  const Weapon* weapon = currentWeapon_.Get();
  if (weapon == nullptr) return false;
  const PlayerManager* player = player_.Get();
  const InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  const ResourceCountHandler* counter = inventory != nullptr ? inventory->ResourceCounter() : nullptr;
  switch (weapon->WeaponType) {
    case Weapon::WeaponTypes::Bow:
      return counter != nullptr && counter->Arrows() != 0;
    case Weapon::WeaponTypes::Rifle:
    case Weapon::WeaponTypes::Pistol:
      return counter != nullptr && counter->Bullets() != 0;
    case Weapon::WeaponTypes::Knife:
      return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Aim mode

void ShootHandler::MoveCamera(engine::Vec3 localPosition) {
  engine::Transform* camera = camera_.Get();
  if (camera == nullptr) return;
  // A move still under way is stopped first; otherwise raising and quickly lowering the weapon
  // would leave two routines writing the camera's position.
  StopRoutine(cameraMove_);
  // On an inactive object no routine is started, and the camera jumps straight to its end
  // position.
  if (!sceneObject().ActiveInHierarchy()) {
    camera->SetLocalPosition(localPosition);
    return;
  }
  cameraMove_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(camera, localPosition, cameraMovementTime_));
}

void ShootHandler::TryToStartAim() {
  if (isAiming_ || !tutorial_.EnterAim) return;
  // Aim mode borrows the HUD's inventory calls: the open here is matched by the close in
  // FinishAim.
  if (GameUI* hud = gameUI_.Get()) hud->OnOpenInventory();
  // Set before the hands, camera and listeners are told, so a second start request coming from one
  // of them is ignored.
  isAiming_ = true;
  if (PlayerHandsView* hands = hands_.Get()) hands->OnStartAim();
  const engine::Transform* point = aimingCameraPoint_.Get();
  // Without an aiming point the camera goes to its local origin, the place FinishAim also returns
  // it to.
  MoveCamera(point != nullptr ? point->LocalPosition() : engine::Vec3(0.0f));
  OnStartAim.Invoke();
  OnStartAimAction.Invoke(PlayerActionsTypes::StartAim);
}

void ShootHandler::TryToFinishAim() {
  if (!isAiming_ || !tutorial_.ExitAim) return;
  FinishAim();
}

// Ends aim mode without asking the tutorial; TryToFinishAim asks before it calls this, and
// ClearWeaponView comes here directly. It reverses TryToStartAim: HUD, flag, hands, camera, then
// the two events.
void ShootHandler::FinishAim() {
  if (GameUI* hud = gameUI_.Get()) hud->OnCloseInventory();
  isAiming_ = false;
  if (PlayerHandsView* hands = hands_.Get()) hands->OnCancelAim();
  MoveCamera(engine::Vec3(0.0f));
  OnFinishAim.Invoke();
  OnStartAimAction.Invoke(PlayerActionsTypes::FinishAim);
}

// Leaves ammunition and damage to Shot, which waits for the hands' signal. The ammunition count is
// not looked at here; FinishShot does that after a shot.
void ShootHandler::TryToShoot() {
  if (!hasWeapon_ || !isAiming_ || !tutorial_.Shoot) return;
  if (PlayerHandsView* hands = hands_.Get()) hands->OnShoot();
  OnStartAimAction.Invoke(PlayerActionsTypes::Shot);
}

// ---------------------------------------------------------------------------
// The shot

void ShootHandler::LaunchArrow(engine::Vec3 target, bool towardsTarget) {
  const engine::Template* original = arrowPrefab_.Get();
  engine::ObjectPool* pool = engine::ObjectPool::Find();
  PlayerHandsView* hands = hands_.Get();
  if (original == nullptr || pool == nullptr) return;
  engine::Transform* start = hands != nullptr ? hands->ArrowPoint() : nullptr;
  engine::SceneObject* arrow = pool->Spawn(*original, start);
  if (arrow == nullptr) return;
  currentArrow_ = arrow;
  // A pooled arrow may still have the pose of an earlier flight, so its local pose is reset before
  // its world position and forward direction are used below.
  arrow->transform().SetLocalPosition(engine::Vec3(0.0f));
  arrow->transform().SetLocalRotation(engine::IdentityQuat());
  arrow->transform().SetLocalScale(engine::Vec3(1.0f));
  // With no surface hit the target lies straight ahead of the arrow: were ShotDistance 100, an
  // arrow at x = 5 facing along x would aim at x = 105.
  if (!towardsTarget) target = arrow->transform().Position() + arrow->transform().Forward() * ShotDistance;
  CombatActor* actor = combatActor_.Get();
  if (Arrow* flight = arrow->GetComponent<Arrow>()) {
    flight->StartFlying(target, currentWeapon_.Get(), actor != nullptr ? &actor->sceneObject() : nullptr);
  }
}

// Everything is looked up afresh, as time has passed since the button press. A missing weapon,
// player or camera ends the shot before ammunition is spent; without an inventory the shot goes
// ahead and costs neither ammunition nor wear.
void ShootHandler::Shot() {
  Weapon* weapon = currentWeapon_.Get();
  PlayerManager* player = player_.Get();
  engine::Transform* camera = camera_.Get();
  if (!hasWeapon_ || weapon == nullptr || player == nullptr || camera == nullptr) return;
  InventoryManager* inventory = player->Inventory();
  if (inventory != nullptr && weapon->Bullet.Get() != nullptr) inventory->Remove(weapon->Bullet.Get(), 1, false);
  if (InventoryView* window = player->GetInventoryView()) window->OnShoot();

  const engine::Vec3 forward = camera->Forward();
  // The ray begins RayStartOffset ahead of the camera, so a collider wholly inside that stretch is
  // passed over. ShotDistance counts from there, which makes the reach from the camera the sum of
  // the two.
  const engine::Ray ray{camera->Position() + forward * RayStartOffset, forward};
  hit_ = engine::Physics::Raycast(ray, ShotDistance, rayLayer_, engine::QueryTriggers::Ignore);
  CombatActor* actor = combatActor_.Get();
  engine::SceneObject* attacker = actor != nullptr ? &actor->sceneObject() : nullptr;
  switch (weapon->WeaponType) {
    case Weapon::WeaponTypes::Bow:
      // The bow takes only its aim point from the ray; no OnInteraction is called here, and the
      // weapon and shooter go along with the arrow instead.
      LaunchArrow(hit_ ? hit_->point : engine::Vec3(0.0f), hit_.has_value());
      break;
    case Weapon::WeaponTypes::Rifle:
    case Weapon::WeaponTypes::Pistol:
      // A miss gives no impact effect, no hit call and no OnRifleBulletHit, but wear, OnShoot and
      // the vibration still follow.
      if (hit_) {
        if (engine::ParticleSystem* fx = fxSurfaceImpact_.Get()) {
          // One effect object serves every impact; it is detached so that it stays where the
          // bullet struck and does not move with its former parent.
          fx->transform().SetParent(nullptr, true);
          fx->transform().SetPosition(hit_->point);
          fx->Play();
        }
        engine::Collider* collider = hit_->collider.Get();
        // Only the collider's own object is asked for an IHittable; a surface without one still
        // shows the effect and raises the event.
        IHittable* hittable = collider != nullptr ? collider->sceneObject().GetComponent<IHittable>() : nullptr;
        // The muzzle position passed on is the camera's, not the offset start of the ray, and the
        // bullet is null because no projectile is spawned.
        if (hittable != nullptr) hittable->OnInteraction(weapon, camera->Position(), hit_->HitTransform(), nullptr, attacker);
        OnRifleBulletHit.Invoke(hit_->point);
      }
      break;
    case Weapon::WeaponTypes::Knife:
      break;
  }
  // Wear comes after the switch because ClearWeaponView empties currentWeapon_, which LaunchArrow
  // still reads. Once it has been cleared, a following FinishShot finds no weapon and returns.
  if (inventory != nullptr && inventory->TryToChangeActiveSlotCondition(weapon->ConditionLossPerShot)) {
    ClearWeaponView();
  }
  OnShoot.Invoke();
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Medium);
}

void ShootHandler::FinishShot() {
  const Weapon* weapon = currentWeapon_.Get();
  if (!hasWeapon_ || weapon == nullptr || !isAiming_) return;
  // Shot has already removed its round by the time this counts: firing the last of the ammunition
  // leaves 0 and takes the empty branch, while firing one of two leaves 1 and readies the panel.
  if (CheckHavingBullets()) {
    if (ShootPanelUI* panel = shootView_.Get()) panel->ReadyToNextShot();
  } else {
    ExitShootModeCauseOfEmptyBullets();
  }
  if (weapon->WeaponType == Weapon::WeaponTypes::Rifle) OnRifleReload.Invoke();
}

void ShootHandler::ExitShootModeCauseOfEmptyBullets() {
  const Weapon* weapon = currentWeapon_.Get();
  if (weapon == nullptr) return;
  // Copied before the panel is called, so the player's thought still fits the weapon even if those
  // calls change currentWeapon_.
  const Weapon::WeaponTypes kind = weapon->WeaponType;
  if (ShootPanelUI* panel = shootView_.Get()) {
    panel->OnCancelAim();
    panel->OnEmptyBullets(kind);
  }
  PlayerManager* player = player_.Get();
  if (player == nullptr) return;
  if (kind == Weapon::WeaponTypes::Bow) {
    player->Thought(Localize(LocalizationIDs::Thought_NoArrowAmmo));
  } else if (kind == Weapon::WeaponTypes::Rifle || kind == Weapon::WeaponTypes::Pistol) {
    player->Thought(Localize(LocalizationIDs::Thought_NoGunAmmo));
  }
}

// ---------------------------------------------------------------------------
// The held item

void ShootHandler::ShowAimButton() {
  if (ShootPanelUI* panel = shootView_.Get()) panel->ShowAimButton();
}

void ShootHandler::ClearWeaponView() {
  // The weapon is dropped before the panel is called, so a shoot request arriving during the calls
  // below is refused by TryToShoot.
  hasWeapon_ = false;
  currentWeapon_ = nullptr;
  ShootPanelUI* panel = shootView_.Get();
  if (isAiming_) {
    // Nothing to shoot with: aim mode ends whatever the tutorial holds.
    if (panel != nullptr) panel->ForceCancelAim();
    // ForceCancelAim may already have ended aim mode through a broadcast; asking again keeps
    // FinishAim from running twice, and also covers a missing panel.
    if (isAiming_) FinishAim();
  }
  if (panel != nullptr) panel->HideAimButton();
}

void ShootHandler::OnGettingWeapon(Weapon* weapon) {
  // A knife is treated like empty hands: it is not stored as the current weapon, and any aiming
  // ends.
  if (weapon == nullptr || weapon->WeaponType == Weapon::WeaponTypes::Knife) {
    ClearWeaponView();
    return;
  }
  hasWeapon_ = true;
  currentWeapon_ = weapon;
  if (isInventoryOpen_) ShowAimButton();
}

void ShootHandler::OnGettingTool(Tool::ToolTypes) { ClearWeaponView(); }

void ShootHandler::OnClearActiveSlot() { ClearWeaponView(); }

void ShootHandler::OnOpenInventory() { isInventoryOpen_ = true; }

void ShootHandler::OnCloseInventory() {
  isInventoryOpen_ = false;
  const Weapon* weapon = currentWeapon_.Get();
  // The aim button comes back only for a weapon that can be aimed; anything else clears the weapon
  // and any aiming left over.
  if (weapon != nullptr && weapon->WeaponType != Weapon::WeaponTypes::Knife) {
    ShowAimButton();
  } else {
    ClearWeaponView();
  }
}

// ---------------------------------------------------------------------------
// Broadcasts

void ShootHandler::SetEvents() {
  // Keeps a second call from adding the handlers twice, which would make one press or signal act
  // twice.
  if (eventsSet_) return;
  eventsSet_ = true;
  ShootPanelUI::OnStartAimPressed.Add(this, &ShootHandler::TryToStartAim);
  ShootPanelUI::OnFinishAimPressed.Add(this, &ShootHandler::TryToFinishAim);
  ShootPanelUI::OnShootPressed.Add(this, &ShootHandler::TryToShoot);
  InventoryManager::OnGettingWeapon.Add(this, &ShootHandler::OnGettingWeapon);
  InventoryManager::OnGettingTool.Add(this, &ShootHandler::OnGettingTool);
  InventoryManager::OnClearActiveSlot.Add(this, &ShootHandler::OnClearActiveSlot);
  InventoryView::OnOpenInventory.Add(this, &ShootHandler::OnOpenInventory);
  InventoryView::OnCloseInventory.Add(this, &ShootHandler::OnCloseInventory);
  HealthController::OnDie.Add(this, &ShootHandler::TryToFinishAim);
  PlayerHandsView::OnShotSignal.Add(this, &ShootHandler::Shot);
  PlayerHandsView::OnFinishShotSignal.Add(this, &ShootHandler::FinishShot);
  if (shootView_.Get() == nullptr) shootView_ = engine::FindFirst<ShootPanelUI>(true);
  // What the hands hold when the game starts (a knife is not aimed).
  PlayerManager* player = player_.Get();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  Slot* active = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  // The slot is read directly because OnGettingWeapon is heard only from now on and would miss an
  // item already held. The IsEmpty test must stay ahead of GetItem, whose result is used without a
  // null check.
  Weapon* weapon = active != nullptr && !active->IsEmpty() ? active->GetItem()->GetWeapon() : nullptr;
  if (weapon != nullptr && weapon->ItemType == ItemFilterType::Weapon &&
      weapon->WeaponType != Weapon::WeaponTypes::Knife) {
    hasWeapon_ = true;
    currentWeapon_ = weapon;
    ShowAimButton();
  }
}

// Mirrors SetEvents: a handler added there needs its Remove here, with the same object and method.
// Clearing the flag lets SetEvents register everything again later.
void ShootHandler::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  ShootPanelUI::OnStartAimPressed.Remove(this, &ShootHandler::TryToStartAim);
  ShootPanelUI::OnFinishAimPressed.Remove(this, &ShootHandler::TryToFinishAim);
  ShootPanelUI::OnShootPressed.Remove(this, &ShootHandler::TryToShoot);
  InventoryManager::OnGettingWeapon.Remove(this, &ShootHandler::OnGettingWeapon);
  InventoryManager::OnGettingTool.Remove(this, &ShootHandler::OnGettingTool);
  InventoryManager::OnClearActiveSlot.Remove(this, &ShootHandler::OnClearActiveSlot);
  InventoryView::OnOpenInventory.Remove(this, &ShootHandler::OnOpenInventory);
  InventoryView::OnCloseInventory.Remove(this, &ShootHandler::OnCloseInventory);
  HealthController::OnDie.Remove(this, &ShootHandler::TryToFinishAim);
  PlayerHandsView::OnShotSignal.Remove(this, &ShootHandler::Shot);
  PlayerHandsView::OnFinishShotSignal.Remove(this, &ShootHandler::FinishShot);
}
