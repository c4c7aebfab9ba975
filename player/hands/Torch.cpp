/*
 * Wears down the held item while the torch is lit. The clock's minute event drives a counter; when
 * it fills, condition is taken from the inventory's active slot, and the view is then redrawn or
 * put out. No health is stored here: Health reads the active slot afresh, so it follows whatever
 * item is held. Activate and Awake may come in either order, since both go through the same
 * guarded subscription.
 */
#include "player/hands/Torch.h"

#include "core/TimeSystem.h"
#include "engine/data/FieldCodec.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/hands/TorchView.h"

namespace {

InventoryManager* PlayerInventory() {
  PlayerManager* hub = PlayerManager::Instance();
  return hub != nullptr ? hub->Inventory() : nullptr;
}

}  // namespace

void Torch::Fields(engine::FieldVisitor& v) {
  v.Field("_lossPerEvent", lossPerEvent_);
  v.NonZero("_minutesPerEvent", minutesPerEvent_);
  v.Field("_view", view_);
}

void Torch::Awake() { Subscribe(); }

void Torch::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  TimeSystem::NewMinute.Add(this, &Torch::OnNewMinute);
}

void Torch::OnDestroy() {
  if (subscribed_) TimeSystem::NewMinute.Remove(this, &Torch::OnNewMinute);
  subscribed_ = false;
}

float Torch::Health() const {
  const InventoryManager* inventory = PlayerInventory();
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  if (held == nullptr || held->IsEmpty()) return 0.0f;
  return static_cast<float>(held->Condition()) / 100.0f;
}

void Torch::Activate() {
  // Lit a moment before its model first shows (and wakes up).
  Subscribe();
  isActive_ = true;
  if (TorchView* view = view_.Get()) view->OnAlive();
}

void Torch::Deactivate() {
  isActive_ = false;
  if (TorchView* view = view_.Get()) view->OnDeath();
}

void Torch::OnNewMinute(int) {
  if (!isActive_) return;
  // With _minutesPerEvent at 3, two minutes only count and the third takes condition. Deactivate
  // leaves the count alone, so a relit torch carries on from it.
  if (++minutesCounter_ < minutesPerEvent_) return;
  minutesCounter_ = 0;
  InventoryManager* inventory = PlayerInventory();
  if (inventory == nullptr) return;
  if (inventory->TryToChangeActiveSlotCondition(-lossPerEvent_)) {
    Deactivate();
    return;
  }
  if (TorchView* view = view_.Get()) view->UpdateView();
}
