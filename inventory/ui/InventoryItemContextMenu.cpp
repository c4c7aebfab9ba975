#include "inventory/ui/InventoryItemContextMenu.h"

#include "core/sound/SoundSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "inventory/ui/InventoryNoteView.h"

namespace {

// Where the pointer that was let go this frame is: a lifted finger, else
// the mouse.
engine::Vec2 ReleasedPointer() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      return touch.position;
    }
  }
  return engine::Input::MousePosition();
}

}  // namespace

ItemUsageController* InventoryItemContextMenu::Usage() {
  if (!usageController_) {
    usageController_ = std::make_unique<ItemUsageController>(GetComponent<InventoryManager>());
  }
  return usageController_.get();
}

void InventoryItemContextMenu::InventoryItemClick() {
  InventoryManager* inventory = GetComponent<InventoryManager>();
  if (inventory == nullptr || !inventory->IsOpen()) return;
  Slot* slot = inventory->GetClosestSlot(DistanceToApproveClick, ReleasedPointer());
  if (slot == nullptr || slot->IsEmpty()) return;
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  const Item* item = slot->GetItem();
  if (item->ItemType == ItemFilterType::Note && item->IsQuestItem) {
    if (InventoryNoteView* note = noteView_.Get()) note->TryToShowNote(*slot);
    return;
  }
  if (dynamic_cast<ContainerSlot*>(slot) != nullptr) return;  // cells are taken, not used
  Usage()->Use(slot, nullptr);
}

void InventoryItemContextMenu::Fields(engine::FieldVisitor& v) {
  v.Field("_noteView", noteView_);
}
