#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "inventory/ui/InventoryNoteView.h"
#include "inventory/usage/ItemUsageController.h"

// Stand-in: the taps on inventory items. So far it owns the item-use
// controller (made with the inventory beside it) and answers a tap on a slot
// widget (InventoryItemClick, wired to the widgets) at once: a quest note
// opens the note view, anything else is used as the menu's Use button would
// (eaten, worn, taken into the hands). The context menu with the item's
// name and description, its Use, Trash and Move buttons, the double tap and
// the tutorial's block come with the context menu.
class InventoryItemContextMenu : public engine::Component {
 public:
  // The squared distance (pixels) within which a tap finds its slot.
  static constexpr float DistanceToApproveClick = 6400.0f;

  ItemUsageController* Usage();

  // A tap on a slot widget: the slot nearest the finger (or the mouse)
  // that was just let go.
  void InventoryItemClick();

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("InventoryItemClick", &InventoryItemContextMenu::InventoryItemClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<InventoryNoteView> noteView_;
  std::unique_ptr<ItemUsageController> usageController_;
};
