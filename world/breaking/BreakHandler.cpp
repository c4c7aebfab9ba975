#include "world/breaking/BreakHandler.h"

#include "inventory/InventoryManager.h"
#include "inventory/items/Weapon.h"
#include "player/controls/MobileController.h"
#include "player/hands/PlayerHandsView.h"
#include "world/breaking/IBreakableObject.h"

void BreakHandler::Init(MobileController* mobile, PlayerHandsView* hands, InventoryManager* inventory) {
  controller_ = mobile;
  hands_ = hands;
  inventory_ = inventory;
}

bool BreakHandler::HasInstrumentInHand() const {
  const InventoryManager* inventory = inventory_.Get();
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  Item* item = held != nullptr ? held->GetItem() : nullptr;
  if (item == nullptr) return false;
  if (item->ItemType == ItemFilterType::Instrument) return true;
  return item->ItemType == ItemFilterType::Weapon &&
         item->GetWeapon()->WeaponType == Weapon::WeaponTypes::Knife;
}

bool BreakHandler::TryGetReadyToBreak(IBreakableObject* target) {
  if (isReadyToBreak_ || target == nullptr || !HasInstrumentInHand()) return false;
  breakableObject_ = target;
  isReadyToBreak_ = true;
  SetAimTarget(target);
  return true;
}

void BreakHandler::StopReadyToBreak() {
  isStopped_ = true;
  wasReadyToBreak_ = isReadyToBreak_;
  if (!isReadyToBreak_) return;
  isReadyToBreak_ = false;
  lastBreakableObject_ = breakableObject_;
  breakableObject_ = nullptr;
  if (PlayerHandsView* hands = hands_.Get()) hands->OnStopHit();
  SetAimTarget(nullptr);
}

void BreakHandler::ContinueBreak() {
  isStopped_ = false;
  // A remembered target that is gone is not taken again.
  isReadyToBreak_ = wasReadyToBreak_ && lastBreakableObject_ != nullptr;
  if (!isReadyToBreak_) return;
  breakableObject_ = lastBreakableObject_;
  SetAimTarget(breakableObject_.Get());
}

void BreakHandler::SetAimTarget(IBreakableObject* target) {
  if (MobileController* mobile = controller_.Get()) {
    mobile->SetBreakableTarget(target != nullptr ? target->GetBreakPoint() : nullptr);
  }
}
