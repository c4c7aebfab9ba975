/*
 * Turns taps on inventory slots into actions: a double tap uses the item, a single tap opens the
 * context menu, and quest notes open in the note view either way. A first tap can't be told from
 * the start of a double one, so InventoryItemClick stores the slot and the time and leaves the
 * decision to CheckDoubleClick, called by name after DoubleClickCheckDelay. The menu's buttons
 * come back as events to the On...Button methods, which pass the work to the usage controller or
 * the inventory. SetEvents and ClearEvents must stay mirror images of each other.
 */
#include "inventory/ui/InventoryItemContextMenu.h"

#include "core/sound/SoundSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventoryNoteView.h"
#include "inventory/ui/InventoryView.h"
#include "player/haptics/VibrateSystem.h"

namespace {

// Where the pointer that was let go this frame is: a lifted finger, else
// the mouse.
engine::Vec2 ReleasedPointer() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    // A finger that is still down is passed over, so with two fingers on the screen the lifted one
    // gives the position.
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      return touch.position;
    }
  }
  return engine::Input::MousePosition();
}

// The second of a double tap may come a little early for the menu's check.
constexpr double kDoubleClickSlack = 0.025;

// Both conditions count: a note without the quest flag gets the context menu and can be used like
// other items.
bool IsQuestNote(const Item& item) { return item.ItemType == ItemFilterType::Note && item.IsQuestItem; }

}  // namespace

void InventoryItemContextMenu::Fields(engine::FieldVisitor& v) {
  v.Field("_contextMenuView", contextMenuView_);
  v.Field("_noteView", noteView_);
}

// Builds the controller on first use and keeps it for the life of this component, so callers
// should go through here and not read usageController_ directly.
ItemUsageController* InventoryItemContextMenu::Usage() {
  if (!usageController_) {
    usageController_ = std::make_unique<ItemUsageController>(GetComponent<InventoryManager>());
  }
  return usageController_.get();
}

void InventoryItemContextMenu::Awake() {
  // Worked out once from the screen height at this moment; a later change of height does not
  // update it.
  ContextMenuOffset = engine::Vec3(0.0f, ContextMenuOffsetShare * static_cast<float>(engine::Screen::Height()), 0.0f);
}

void InventoryItemContextMenu::Start() {
  inventory_ = GetComponent<InventoryManager>();
  dragHandler_ = GetComponent<InventoryDragHandler>();
  // The menu gets its inventory before its events are connected, so no button handler here runs
  // for a menu that has not been initialised.
  if (ContextMenuView* menu = contextMenuView_.Get()) menu->Init(inventory_.Get());
  SetEvents();
}

void InventoryItemContextMenu::SetEvents() {
  // The flag makes repeated calls harmless; without it a second call would add the handlers again.
  if (eventsSet_) return;
  eventsSet_ = true;
  if (ContextMenuView* menu = contextMenuView_.Get()) {
    menu->OnUse.Add(this, &InventoryItemContextMenu::OnUseButton);
    menu->OnDrop.Add(this, &InventoryItemContextMenu::OnDropButton);
    menu->OnReplace.Add(this, &InventoryItemContextMenu::OnReplaceButton);
  }
  InventoryView::OnCloseInventory.Add(this, &InventoryItemContextMenu::OnCloseInventory);
}

void InventoryItemContextMenu::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  if (ContextMenuView* menu = contextMenuView_.Get()) {
    menu->OnUse.Remove(this, &InventoryItemContextMenu::OnUseButton);
    menu->OnDrop.Remove(this, &InventoryItemContextMenu::OnDropButton);
    menu->OnReplace.Remove(this, &InventoryItemContextMenu::OnReplaceButton);
  }
  InventoryView::OnCloseInventory.Remove(this, &InventoryItemContextMenu::OnCloseInventory);
}

void InventoryItemContextMenu::OnCloseInventory() {
  // Drops the pending single-tap check, so a tap made just before closing can't bring up the menu
  // afterwards.
  CancelCall("CheckDoubleClick");
  if (ContextMenuView* menu = contextMenuView_.Get(); menu != nullptr && menu->IsOpen()) menu->HidePanel();
}

void InventoryItemContextMenu::Feedback() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

void InventoryItemContextMenu::InventoryItemClick() {
  if (isBlockContext_) return;
  InventoryManager* inventory = inventory_.Get();
  if (inventory == nullptr || !inventory->IsOpen()) return;
  // The slot is found from where the pointer was released, not from the widget that was clicked,
  // so a release too far from any slot gives null and ends here.
  Slot* slot = inventory->GetClosestSlot(DistanceToApproveDragged, ReleasedPointer());
  if (slot == nullptr || !TutorialContextEnabled || slot->IsEmpty()) return;
  if (const InventoryDragHandler* drag = dragHandler_.Get()) {
    // A drag, a long press, or the release that just ended a drag.
    if (drag->IsDraggingActive() || drag->ClickTime() > MaximumClickTime ||
        drag->LastDropFrame() == engine::Time::FrameCount()) {
      return;
    }
  }
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  const double now = engine::Time::TimeSinceStart();
  // A double tap needs the same slot twice within the delay. Quick taps on two different slots
  // count as two first taps, and the second one replaces the stored slot.
  if (now - lastClickTime_ < DoubleClickCheckDelay && checkedSlot_.Is(slot)) {
    // Moving the time forward is what stops the check still pending from the first tap: when it
    // runs, too little time has passed and it returns without opening the menu.
    lastClickTime_ = now;
    if (IsQuestNote(*slot->GetItem())) {
      if (InventoryNoteView* note = noteView_.Get()) note->TryToShowNote(*slot);
    } else if (dynamic_cast<ContainerSlot*>(slot) == nullptr) {  // cells are taken, not used
      // No menu is open for this use, hence the null view.
      OnUseButton(slot, nullptr);
    }
    return;
  }
  lastClickTime_ = now;
  checkedSlot_.Set(slot);
  CallLater("CheckDoubleClick", DoubleClickCheckDelay);
}

void InventoryItemContextMenu::CheckDoubleClick() {
  // Time is counted from the latest tap. With taps at 0 and 0.1 s, the first tap's check sees the
  // delay minus 0.1 s, which is below the delay minus 0.025 s, and gives up; a lone tap's check
  // passes even if it fires up to 0.025 s early.
  if (engine::Time::TimeSinceStart() - lastClickTime_ < DoubleClickCheckDelay - kDoubleClickSlack) return;
  Slot* slot = checkedSlot_.Get();
  // The slot may have been emptied, or the window closed, while the check was waiting, so both are
  // tested again before ShowNoteOrMenu dereferences the item.
  if (slot == nullptr || slot->IsEmpty()) return;
  InventoryManager* inventory = inventory_.Get();
  if (inventory == nullptr || !inventory->IsOpen()) return;
  ShowNoteOrMenu(*slot);
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

void InventoryItemContextMenu::ShowNoteOrMenu(Slot& slot) {
  if (IsQuestNote(*slot.GetItem())) {
    if (InventoryNoteView* note = noteView_.Get()) note->TryToShowNote(slot);
    return;
  }
  CallToShowContextMenu(&slot);
}

void InventoryItemContextMenu::CallToShowContextMenu(Slot* slot) {
  ContextMenuView* menu = contextMenuView_.Get();
  InventoryManager* inventory = inventory_.Get();
  if (menu == nullptr || slot == nullptr) return;
  menu->sceneObject().SetActive(true);
  // Activating the object is not enough if a parent is inactive; in that case the menu is not
  // asked to show.
  if (menu->sceneObject().ActiveInHierarchy()) {
    menu->TryToShowContextMenu(slot, inventory != nullptr && inventory->IsWorkWithContainer());
  }
}

void InventoryItemContextMenu::OnUseButton(Slot* slot, ContextMenuView* view) {
  // Reached from the menu's Use button with its view, and from a double tap with null, so the
  // controller has to accept both.
  Usage()->Use(slot, view);
  Feedback();
}

void InventoryItemContextMenu::OnDropButton(Slot* slot, int count) {
  // The item is removed first and the menu hidden after; the menu closes even if there is no
  // inventory to drop from.
  if (InventoryManager* inventory = inventory_.Get()) inventory->DeleteToTrash(slot, count, false);
  if (ContextMenuView* menu = contextMenuView_.Get(); menu != nullptr && menu->IsOpen()) menu->HidePanel();
  Feedback();
}

void InventoryItemContextMenu::OnReplaceButton(Slot* slot) {
  InventoryManager* inventory = inventory_.Get();
  if (inventory == nullptr || slot == nullptr || slot->IsEmpty()) return;
  // A hotbar entry or a worn cloth only mirrors its backpack slot: moving
  // the mirror would copy the item.
  Slot* moved = dynamic_cast<ContainerSlot*>(slot) != nullptr ? slot : inventory->BackpackSlotOf(*slot);
  // When no backpack slot is found for the mirror, nothing is moved, though the click sound and
  // the haptic tap still follow.
  if (moved != nullptr) inventory->ReplaceSlot(moved);
  Feedback();
}
