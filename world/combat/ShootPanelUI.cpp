/*
 * Turns presses of the aim, shoot, cancel and offer buttons, or of the desktop's mouse buttons,
 * into changes of the panel and static events. A press handler checks its conditions first, then
 * updates the panel's own state, and fires its event last. `isAiming_` is shared by the on-screen
 * and mouse paths, while the shoot button's interactable flag marks a shot in progress until
 * ReadyToNextShot. Inventory broadcasts keep the weapon type current. The ammunition offer runs
 * beside this on three routines that are started and dropped together.
 */
#include "world/combat/ShootPanelUI.h"

#include "core/LocalizationIDs.h"
#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/tutorial/TutorialUI.h"
#include "world/combat/ShootHandler.h"

namespace {

// The condition passed to the inventory with rewarded arrows and bullets.
constexpr int kFullCondition = 100;

// Two results look alike as nullopt, so `known` tells them apart: "" gives nullopt with true,
// "left" gives nullopt with false, because the match is case-sensitive.
std::optional<engine::MouseButton> MouseButtonFromName(const std::string& name, bool* known) {
  *known = true;
  if (name.empty()) return std::nullopt;
  if (name == "Left") return engine::MouseButton::Left;
  if (name == "Right") return engine::MouseButton::Right;
  if (name == "Middle") return engine::MouseButton::Middle;
  *known = false;
  return std::nullopt;
}

// Null while there is no player manager, so callers test the result before use.
InventoryView* Window() {
  PlayerManager* player = PlayerManager::Instance();
  return player != nullptr ? player->GetInventoryView() : nullptr;
}

}  // namespace

void ShootPanelUI::Fields(engine::FieldVisitor& v) {
  v.Field("_shootPanel", shootPanel_);
  v.Field("_shootButton", shootButton_);
  v.Field("_cancelButton", cancelButton_);
  v.Field("_aimButton", aimButton_);
  v.Field("_extraBulletsRVButton", extraBulletsRVButton_);
  v.Field("_extraBulletsText", extraBulletsText_);
  v.Field("_extraBulletsIcon", extraBulletsIcon_);
  v.Field("_arrowItem", arrowItem_);
  v.Field("_bulletItem", bulletItem_);
  v.Field("_aimMouseButton", aimMouseButtonName_);
  v.Field("_shootMouseButton", shootMouseButtonName_);
}

// A wrong name is reported and leaves its button empty instead of falling back to the default;
// Update then ignores that button. `known` is reset inside each conversion, so a bad aim name does
// not condemn the shoot name.
void ShootPanelUI::OnFieldsSet(engine::FieldContext& ctx) {
  bool known = true;
  aimMouseButton_ = MouseButtonFromName(aimMouseButtonName_, &known);
  if (!known) ctx.Error("_aimMouseButton names no mouse button (Left, Right, Middle or empty)");
  shootMouseButton_ = MouseButtonFromName(shootMouseButtonName_, &known);
  if (!known) ctx.Error("_shootMouseButton names no mouse button (Left, Right, Middle or empty)");
}

void ShootPanelUI::Start() {
  started_ = true;
  if (shootHandler_.Get() == nullptr) shootHandler_ = engine::FindFirst<ShootHandler>(true);
  if (engine::SceneObject* offer = extraBulletsRVButton_.Get()) {
    // The rest position must be read before the offer is parked, since the slide-in later targets
    // it. With a rest y of 200 the offer waits at y -800.
    extraBulletsRVButtonPos_ = offer->transform().LocalPosition();
    offer->transform().SetLocalPosition(ParkedPosition());
    offer->SetActive(false);
  }
}

// Searches again on each call while no handler is held, and can still return null.
ShootHandler* ShootPanelUI::Handler() {
  if (shootHandler_.Get() == nullptr) shootHandler_ = engine::FindFirst<ShootHandler>(true);
  return shootHandler_.Get();
}

engine::Vec3 ShootPanelUI::ParkedPosition() const {
  return extraBulletsRVButtonPos_ - engine::Vec3(0.0f, ParkDistance, 0.0f);
}

engine::SceneObject* ShootPanelUI::AimButton() const {
  engine::Button* button = aimButton_.Get();
  return button != nullptr ? &button->sceneObject() : nullptr;
}

// A missing shoot button counts as not interactable, so OnShootButtonClick refuses to fire without
// one.
bool ShootPanelUI::ShootButtonInteractable() const {
  const engine::Button* button = shootButton_.Get();
  return button != nullptr && button->Interactable();
}

// ---------------------------------------------------------------------------
// Showing the buttons

void ShootPanelUI::ShowAimButton() {
  if (engine::SceneObject* aim = AimButton()) aim->SetActive(true);
}

void ShootPanelUI::HideAimButton() {
  if (engine::SceneObject* aim = AimButton()) aim->SetActive(false);
}

void ShootPanelUI::EnableShootPanel() {
  if (engine::SceneObject* panel = shootPanel_.Get()) panel->SetActive(true);
  if (engine::Button* cancel = cancelButton_.Get()) cancel->sceneObject().SetActive(true);
}

void ShootPanelUI::DisableShootPanel() {
  if (engine::SceneObject* panel = shootPanel_.Get()) panel->SetActive(false);
  if (engine::Button* cancel = cancelButton_.Get()) cancel->sceneObject().SetActive(false);
}

// Shoot and cancel are locked together, so a shot under way can be neither repeated nor cancelled
// by a press.
void ShootPanelUI::SetButtonsInteractable(bool interactable) {
  if (engine::Button* shoot = shootButton_.Get()) shoot->SetInteractable(interactable);
  if (engine::Button* cancel = cancelButton_.Get()) cancel->SetInteractable(interactable);
}

void ShootPanelUI::ReadyToNextShot() { SetButtonsInteractable(true); }

// ---------------------------------------------------------------------------
// The buttons

void ShootPanelUI::OnStartAim() {
  // Refused silently here, unlike the lack of ammunition below, which the player comments on. The
  // `isAiming_` test keeps the start event from firing twice for one aim.
  if (!tutorial_.EnterAim || isAiming_) return;
  ShootHandler* handler = Handler();
  if (handler != nullptr && handler->ReadyToShoot()) {
    isAiming_ = true;
    EnableShootPanel();
    HideAimButton();
    // Clears a lock left by an earlier shot if aim mode ended before that shot did.
    ReadyToNextShot();
    if (InventoryView* window = Window()) window->ShowBulletsPanel();
    OnStartAimPressed.Invoke();
    return;
  }
  PlayerManager* player = PlayerManager::Instance();
  if (player == nullptr) return;
  // Reached with no handler or one that is not ready. The message follows the last weapon type
  // heard of; a knife, also the initial value, says nothing.
  switch (currentWeaponType_) {
    case Weapon::WeaponTypes::Bow:
      player->Thought(Localize(LocalizationIDs::Thought_NoArrowAmmo));
      break;
    case Weapon::WeaponTypes::Rifle:
    case Weapon::WeaponTypes::Pistol:
      player->Thought(Localize(LocalizationIDs::Thought_NoGunAmmo));
      break;
    case Weapon::WeaponTypes::Knife:
      break;
  }
}

void ShootPanelUI::OnShootButtonClick() {
  ShootHandler* handler = Handler();
  if (handler == nullptr || !handler->ReadyToShoot() || !tutorial_.Shoot || !ShootButtonInteractable()) return;
  // Locks before the event goes out, so a second press is refused, and a listener that readies the
  // panel at once is not overruled afterwards.
  SetButtonsInteractable(false);
  OnShootPressed.Invoke();
}

// Shows the aim button even when the player was not aiming, so callers that want it hidden must
// hide it after this call. With the tutorial's ExitAim off nothing changes.
void ShootPanelUI::OnCancelAim() {
  if (!tutorial_.ExitAim) return;
  LeaveAim();
  ShowAimButton();
}

void ShootPanelUI::ForceCancelAim() {
  LeaveAim();
  HideAimButton();
}

// Can run without aim mode being on: the bullets panel is hidden only if it was, but the finish
// event fires either way, so listeners must accept it unpaired.
void ShootPanelUI::LeaveAim() {
  const bool wasAiming = isAiming_;
  isAiming_ = false;
  DisableShootPanel();
  if (wasAiming) {
    if (InventoryView* window = Window()) window->HideBulletsPanel();
  }
  OnFinishAimPressed.Invoke();
}

// The shoot handler answers the same change; whichever hears it first, a
// knife or a tool ends with the aim button hidden.
void ShootPanelUI::OnChangeWeapon(Weapon* weapon) {
  // A null weapon leaves the last type in place.
  if (weapon != nullptr) currentWeaponType_ = weapon->WeaponType;
  OnCancelAim();
  // Must follow OnCancelAim, which ends by showing the aim button. Going from rifle to knife shows
  // it and then hides it; going to a bow leaves it as the cancel left it.
  if (weapon == nullptr || weapon->WeaponType == Weapon::WeaponTypes::Knife) HideAimButton();
}

void ShootPanelUI::OnChangeTool(Tool::ToolTypes) {
  OnCancelAim();
  HideAimButton();
}

// ---------------------------------------------------------------------------
// The ammunition offer

void ShootPanelUI::StopOffer() {
  StopRoutine(offerSlideIn_);
  StopRoutine(offerSlideOut_);
  StopRoutine(offerHide_);
}

void ShootPanelUI::OnEmptyBullets(Weapon::WeaponTypes kind) {
  AdsSystem* ads = AdsSystem::Instance();
  engine::SceneObject* offer = extraBulletsRVButton_.Get();
  // With no video ready, an offer already on screen is left running untouched.
  if (ads == nullptr || !ads->IsReadyToShowRewarded() || offer == nullptr) return;
  // Kept apart from the current weapon type, because the player may change weapons before the
  // reward arrives: a bow that ran out still earns arrows with a rifle in hand.
  offeredWeaponType_ = kind;
  const AdsSettings* settings = ads->Settings();
  const Item* item = nullptr;
  int count = 0;
  switch (kind) {
    case Weapon::WeaponTypes::Bow:
      item = arrowItem_.Get();
      count = settings != nullptr ? settings->ArrowsForRV : 0;
      break;
    case Weapon::WeaponTypes::Rifle:
    case Weapon::WeaponTypes::Pistol:
      item = bulletItem_.Get();
      count = settings != nullptr ? settings->BulletsForRV : 0;
      break;
    case Weapon::WeaponTypes::Knife:
      break;
  }
  if (item != nullptr) {
    if (engine::Image* icon = extraBulletsIcon_.Get()) icon->SetSprite(item->Icon);
    if (engine::Text* text = extraBulletsText_.Get()) text->SetText("+" + std::to_string(count));
  }
  // A new offer starts afresh: what the last one still had pending (its
  // slide-out, its switching off) would cut this one short.
  StopOffer();
  // A slide stopped midway leaves the offer between its two places, so it is put back to the
  // start.
  offer->transform().SetLocalPosition(ParkedPosition());
  offer->SetActive(true);
  if (!sceneObject().ActiveInHierarchy()) return;
  // All three routines count from now: in from 0 to 0.5 s, out from 5.0 to 5.5 s, off at 6.0 s.
  // HideTime must stay above ShowTime + AnimationTime, or the offer vanishes before it has slid
  // out.
  offerSlideIn_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(&offer->transform(), extraBulletsRVButtonPos_, AnimationTime));
  offerSlideOut_ = StartRoutine(ZeltLibrary::LocalSmoothMovementWithDelay(ShowTime, &offer->transform(),
                                                                          ParkedPosition(), AnimationTime));
  offerHide_ = StartRoutine(ZeltLibrary::Deactivate(offer, HideTime));
}

void ShootPanelUI::OnExtraBulletsClicked() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  StopOffer();
  if (engine::SceneObject* offer = extraBulletsRVButton_.Get()) offer->SetActive(false);
  AdsSystem* ads = AdsSystem::Instance();
  if (ads == nullptr) return;
  // The reward may come after the panel is gone, so the callback holds a Ref and tests it instead
  // of capturing `this`.
  const engine::Ref<ShootPanelUI> self(this);
  ads->TryToShowRewarded(RewardedPlacementTypes::ExtraBulletsInGame, [self] {
    if (ShootPanelUI* panel = self.Get()) panel->AddExtraBullet();
  });
}

// Reads the amount from the ads settings when the reward arrives; without an inventory or settings
// nothing is added.
void ShootPanelUI::AddExtraBullet() {
  PlayerManager* player = PlayerManager::Instance();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  AdsSystem* ads = AdsSystem::Instance();
  const AdsSettings* settings = ads != nullptr ? ads->Settings() : nullptr;
  if (inventory == nullptr || settings == nullptr) return;
  switch (offeredWeaponType_) {
    case Weapon::WeaponTypes::Bow:
      if (arrowItem_.Get() != nullptr) inventory->Add(arrowItem_.Get(), settings->ArrowsForRV, kFullCondition);
      break;
    case Weapon::WeaponTypes::Rifle:
    case Weapon::WeaponTypes::Pistol:
      if (bulletItem_.Get() != nullptr) inventory->Add(bulletItem_.Get(), settings->BulletsForRV, kFullCondition);
      break;
    case Weapon::WeaponTypes::Knife:
      break;
  }
}

// ---------------------------------------------------------------------------
// The desktop's mouse buttons

void ShootPanelUI::Update() {
  // The mouse buttons act only while the cursor is locked; a free cursor presses the on-screen
  // buttons instead.
  if (isOnPause_ || engine::Cursor::LockState() != engine::CursorLockMode::Locked) return;
  if (aimMouseButton_ && engine::Input::GetMouseButtonDown(*aimMouseButton_)) {
    if (!isAiming_) {
      // Only with the aim button up (a ranged weapon in hand, nothing
      // covering the HUD).
      if (engine::SceneObject* aim = AimButton(); aim != nullptr && aim->ActiveInHierarchy()) OnStartAim();
    } else if (engine::Button* cancel = cancelButton_.Get(); cancel != nullptr && cancel->Interactable()) {
      // Reached only with the cancel button interactable, so the mouse cannot leave aim mode in
      // the middle of a shot either.
      OnCancelAim();
    }
    // An aim press uses up the frame: if both buttons go down together, no shot is fired.
    return;
  }
  // `isAiming_` is tested here because OnShootButtonClick does not check it.
  if (isAiming_ && shootMouseButton_ && engine::Input::GetMouseButtonDown(*shootMouseButton_)) OnShootButtonClick();
}

// ---------------------------------------------------------------------------
// Broadcasts

void ShootPanelUI::SetEvents() {
  // Repeated calls subscribe once, and ClearEvents removes only what was added.
  if (eventsSet_) return;
  eventsSet_ = true;
  HealthController::OnDie.Add(this, &ShootPanelUI::OnCancelAim);
  InventoryManager::OnGettingWeapon.Add(this, &ShootPanelUI::OnChangeWeapon);
  InventoryManager::OnGettingTool.Add(this, &ShootPanelUI::OnChangeTool);
  // A weapon taken in hand before the subscription was not heard of, so its type is read from the
  // active slot. Only the type is set; the buttons stay as they are.
  PlayerManager* player = PlayerManager::Instance();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  const Slot* active = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  if (active != nullptr && !active->IsEmpty() && active->GetItem()->ItemType == ItemFilterType::Weapon) {
    if (const Weapon* weapon = active->GetItem()->GetWeapon()) currentWeaponType_ = weapon->WeaponType;
  }
}

void ShootPanelUI::ClearEvents() {
  // OnDestroy calls this too, possibly after an earlier clear, which the flag turns into a no-op.
  if (!eventsSet_) return;
  eventsSet_ = false;
  HealthController::OnDie.Remove(this, &ShootPanelUI::OnCancelAim);
  InventoryManager::OnGettingWeapon.Remove(this, &ShootPanelUI::OnChangeWeapon);
  InventoryManager::OnGettingTool.Remove(this, &ShootPanelUI::OnChangeTool);
}
