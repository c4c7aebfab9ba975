/*
 * Turns the hit signals of the player's hands into drops, damage and tool wear on one target at a
 * time. TryGetReadyToBreak takes the target, and each signal then runs BreakSignal against it
 * until StopReadyToBreak lets it go. A stop moves the target into lastBreakableObject_, from which
 * ContinueBreak can take it back. Signals arrive only between SetEvents and ClearEvents, and they
 * have an effect only after Init has supplied an inventory, since the held item is read from its
 * active slot.
 */
#include "world/breaking/BreakHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Weapon.h"
#include "player/controls/MobileController.h"
#include "player/hands/PlayerHandsView.h"
#include "player/haptics/VibrateSystem.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "world/breaking/BreakableObjectSettings.h"
#include "world/breaking/IBreakableObject.h"
#include "world/combat/IHittable.h"

namespace {
constexpr int kFullCondition = 100;
}

void BreakHandler::Init(MobileController* mobile, PlayerHandsView* hands, InventoryManager* inventory) {
  controller_ = mobile;
  hands_ = hands;
  inventory_ = inventory;
}

void BreakHandler::SetEvents() { PlayerHandsView::OnHitSignal.Add(this, &BreakHandler::BreakSignal); }

// Ends only the subscription: a target already taken stays taken until StopReadyToBreak.
void BreakHandler::ClearEvents() { PlayerHandsView::OnHitSignal.Remove(this, &BreakHandler::BreakSignal); }

// Null when there is no inventory, no active slot or no item in it, so callers check the result
// before using it.
Item* BreakHandler::HeldItem() const {
  const InventoryManager* inventory = inventory_.Get();
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  return held != nullptr ? held->GetItem() : nullptr;
}

bool BreakHandler::HasInstrumentInHand() const {
  Item* item = HeldItem();
  if (item == nullptr) return false;
  if (item->ItemType == ItemFilterType::Instrument) return true;
  // The type is tested first, so GetWeapon is asked only of weapons; the knife is the only one
  // that counts as a tool here.
  return item->ItemType == ItemFilterType::Weapon &&
         item->GetWeapon()->WeaponType == Weapon::WeaponTypes::Knife;
}

bool BreakHandler::IsAutorun() const {
  const MobileController* mobile = controller_.Get();
  const RigidbodyFirstPersonController* mover = mobile != nullptr ? mobile->MoveController() : nullptr;
  return mover != nullptr && mover->IsAutorun;
}

bool BreakHandler::TryGetReadyToBreak(IBreakableObject* target) {
  if (isReadyToBreak_ || target == nullptr || !target->IsAlive()) return false;
  Item* held = HeldItem();
  if (held == nullptr) return false;
  const BreakableObjectSettings* settings = target->GetSettings();
  // A target without settings does not accept just any item and needs an instrument. Auto-running
  // blocks only the instrument way: with an axe in hand a target is refused on the run outside the
  // tutorial, unless its settings take any item.
  const bool anyItem = settings != nullptr && !settings->NeedToCheckInstrument;
  const bool withInstrument = HasInstrumentInHand() && (!IsAutorun() || isTutorialBreak_);
  if (!withInstrument && !anyItem) return false;
  breakableObject_ = target;
  isReadyToBreak_ = true;
  SetAimTarget(target);
  if (settings != nullptr && settings->IsTargetTool(held)) {
    if (PlayerHandsView* hands = hands_.Get()) hands->OnStartHit();
  }
  return true;
}

void BreakHandler::StopReadyToBreak() {
  isStopped_ = true;
  // Noted before the flag is cleared, because ContinueBreak depends on it. A second stop in a row
  // notes false, so ContinueBreak then takes nothing, although the remembered target is still
  // there.
  wasReadyToBreak_ = isReadyToBreak_;
  if (!isReadyToBreak_) return;
  isReadyToBreak_ = false;
  lastBreakableObject_ = breakableObject_;
  breakableObject_ = nullptr;
  if (PlayerHandsView* hands = hands_.Get()) hands->OnStopHit();
  SetAimTarget(nullptr);
}

void BreakHandler::ContinueBreak() {
  // Cleared even when no target is taken again, so IsStopped tells which call came last and not
  // whether there is a target.
  isStopped_ = false;
  IBreakableObject* last = lastBreakableObject_.Get();
  // A remembered target that is gone or broken meanwhile is not taken again.
  isReadyToBreak_ = wasReadyToBreak_ && last != nullptr && last->IsAlive();
  if (!isReadyToBreak_) return;
  breakableObject_ = last;
  SetAimTarget(last);
}

void BreakHandler::BreakSignal() {
  IBreakableObject* target = breakableObject_.Get();
  if (target == nullptr) return;
  InventoryManager* inventory = inventory_.Get();
  Item* held = HeldItem();
  if (inventory == nullptr || held == nullptr) {
    engine::Log::Warning("Невозможно нанести урон объекту пустыми руками");
    return;
  }
  if (!HasInstrumentInHand()) {
    engine::Log::Warning("Невозможно нанести урон объекту не-инструментом");
    return;
  }
  if (!target->IsAlive()) {
    StopReadyToBreak();
    return;
  }
  const BreakableObjectSettings* settings = target->GetSettings();
  // Decided once, before the hit and the wear, so the damage and the condition loss are both
  // chosen for the same tool.
  const bool isTarget = settings != nullptr && settings->IsTargetTool(held);
  // Rolled before the damage, so the hit that finishes the target also gets its draw.
  RollDrop(*target);

  // Without settings the hit still lands and is announced, but with no damage, no wear and no
  // drop.
  const float damage = settings == nullptr ? 0.0f : isTarget ? settings->TargetDamage : settings->OtherDamage;
  const PlayerHandsView* hands = hands_.Get();
  engine::Transform* toolPoint = hands != nullptr ? hands->ToolPoint() : nullptr;
  if (auto* body = dynamic_cast<IHittable*>(target)) {
    // A body that takes hits (a creature) is struck as by any melee attack,
    // so its listeners (its damage sense) learn who struck it.
    body->Hit(damage, toolPoint != nullptr ? toolPoint : &transform(), &sceneObject());
  } else {
    target->GetHit(toolPoint != nullptr ? toolPoint->Position() : transform().Position(), damage);
  }

  const int loss = settings == nullptr ? 0
                   : isTarget         ? settings->TargetInstrumentConditionLoss
                                      : settings->OtherInstrumentConditionLoss;
  // Settings hold the wear as a loss, so it is negated: a loss of 5 changes the condition by -5.
  // When the call returns true, the target is cleared before the stop below, which then remembers
  // null, and ContinueBreak has nothing to take.
  if (inventory->TryToChangeActiveSlotCondition(-loss)) breakableObject_ = nullptr;
  if (breakableObject_.Get() == nullptr || !target->IsAlive()) StopReadyToBreak();

  // Comes after any stop, so listeners see the handler as this hit leaves it. The local target is
  // passed because breakableObject_ may already be empty.
  OnBreak.Invoke(&sceneObject(), target);
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

void BreakHandler::RollDrop(IBreakableObject& target) {
  const BreakableObjectSettings* settings = target.GetSettings();
  if (settings == nullptr) return;
  // One random value picks the index, and an index without an item means that this hit drops
  // nothing.
  const int index = settings->RollDrop(engine::Random::Shared().Value());
  Item* item = settings->DropItem(index);
  InventoryManager* inventory = inventory_.Get();
  if (item == nullptr || inventory == nullptr || !inventory->HasFreeWeightToAdd(item, 1)) return;
  // Only what went in is announced (a full backpack keeps nothing).
  const int added = inventory->Add(item, 1, kFullCondition);
  if (added > 0) OnGetResources.Invoke(item, added);
}

void BreakHandler::SetAimTarget(IBreakableObject* target) {
  if (MobileController* mobile = controller_.Get()) {
    // A null target clears the aim point, which is how a stop turns the aim assist off.
    mobile->SetBreakableTarget(target != nullptr ? target->GetBreakPoint() : nullptr);
  }
}
