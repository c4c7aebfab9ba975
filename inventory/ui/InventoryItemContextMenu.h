#pragma once

#include <memory>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "inventory/slots/SlotRef.h"
#include "inventory/ui/InventoryNoteView.h"
#include "inventory/usage/ItemUsageController.h"

class ContextMenuView;
class InventoryDragHandler;
class InventoryManager;

// The taps on inventory items. A tap waits DoubleClickCheckDelay seconds:
// alone it opens the item's context menu (a quest note opens the note view
// instead); a second tap on the same slot within that time uses the item at
// once and no menu opens. A press held longer than MaximumClickTime, a press
// that became a drag, and the click of the release that ended a drag are no
// taps. Container cells are never used by a tap. The menu's buttons are
// carried out here: Use through the item-use controller (made with the
// inventory beside it), Trash into the trash, Move into an open container;
// Move on a hotbar entry or a worn cloth moves its backpack slot.
class InventoryItemContextMenu : public engine::Component, public IEventable, public ITutoriable {
 public:
  // The squared distance (pixels) within which a tap finds its slot.
  static constexpr float DistanceToApproveDragged = 6400.0f;
  // Seconds a press may last and still be a tap.
  static constexpr float MaximumClickTime = 0.6f;
  // Seconds a tap waits for a second one.
  static constexpr float DoubleClickCheckDelay = 0.25f;

  ItemUsageController* Usage();

  // A tap on a slot widget: the slot nearest the finger (or the mouse)
  // that was just let go.
  void InventoryItemClick();
  // Called by name DoubleClickCheckDelay seconds after a single tap.
  void CheckDoubleClick();
  void CallToShowContextMenu(Slot* slot);
  void OnUseButton(Slot* slot, ContextMenuView* view);
  void OnDropButton(Slot* slot, int count);
  void OnReplaceButton(Slot* slot);

  // The tutorial may switch the menu off without blocking taps.
  bool TutorialContextEnabled = true;
  // Where a menu would sit over its slot: ContextMenuOffsetShare of the
  // screen's height up, taken when the component is made. Not read: the
  // menu places itself by its own slot.
  static constexpr float ContextMenuOffsetShare = 0.15f;
  engine::Vec3 ContextMenuOffset{0.0f};
  ContextMenuView* Menu() const { return contextMenuView_.Get(); }

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override { isBlockContext_ = true; }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { isBlockContext_ = false; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("InventoryItemClick", &InventoryItemContextMenu::InventoryItemClick);
    calls.Add("CheckDoubleClick", &InventoryItemContextMenu::CheckDoubleClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void OnCloseInventory();
  void ShowNoteOrMenu(Slot& slot);
  static void Feedback();

  engine::Ref<ContextMenuView> contextMenuView_;
  engine::Ref<InventoryNoteView> noteView_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<InventoryDragHandler> dragHandler_;
  std::unique_ptr<ItemUsageController> usageController_;
  SlotRef checkedSlot_;
  double lastClickTime_ = -1.0e9;
  bool isBlockContext_ = false;
  bool eventsSet_ = false;
};
