#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/slots/SlotRef.h"
#include "progression/tutorial/PlayerActionsTypes.h"

class InventorySliderView;
class InventoryManager;

// The context menu of an inventory item: its name and description, for
// food the share of hunger and thirst one unit restores, and the buttons
// Use (tools, weapons, food, clothes, quest items; not for a container
// cell), Trash (throwable items; not for a container cell) and Move (only
// while a container is open). The buttons are announced (OnUse, OnDrop,
// OnReplace) to the inventory's tap handler, which carries them out; Trash
// on a stack asks the quantity slider first. Coins moved out of a container
// are credited through OnGettingMoney instead of being moved.
class ContextMenuView : public engine::Component {
 public:
  static constexpr float BackgroundAlpha = 0.5f;
  static constexpr float AnimationTime = 0.1f;

  // Coins taken through the menu (the balance and analytics listen).
  static inline engine::Event<int> OnGettingMoney;
  // The tutorial's reports: the menu was shown, its Use was pressed.
  static inline engine::Event<PlayerActionsTypes> OnShowContext;
  static inline engine::Event<PlayerActionsTypes> OnUseContext;
  engine::Event<Slot*, ContextMenuView*> OnUse;
  engine::Event<Slot*> OnReplace;
  engine::Event<Slot*, int> OnDrop;

  // The inventory whose coins the menu credits (its tap handler, at start).
  void Init(InventoryManager* inventory);
  // Nothing while it is open or for an empty slot.
  void TryToShowContextMenu(Slot* slot, bool isOpenContainer);
  void HidePanel();
  void UseButtonClick();
  void DropButtonClick();
  void ReplaceButtonClick();
  void CloseButtonClick() { HidePanel(); }
  void ConfirmDropping(Slot* slot, int count);
  void CancelDropping();

  bool IsOpen() const { return isOpen_; }
  // The slot the menu shows; null once it is gone.
  Slot* CurrentSlot() const { return currentSlot_.Get(); }

  void Start() override;
  void OnDestroy() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("UseButtonClick", &ContextMenuView::UseButtonClick);
    calls.Add("DropButtonClick", &ContextMenuView::DropButtonClick);
    calls.Add("ReplaceButtonClick", &ContextMenuView::ReplaceButtonClick);
    calls.Add("CloseButtonClick", &ContextMenuView::CloseButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void Unsubscribe();

  engine::Ref<engine::Image> background_;
  engine::Ref<engine::SceneObject> contextMenuPanel_;
  engine::Ref<engine::SceneObject> foodInfoPanel_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> useText_;
  engine::Ref<engine::Text> deleteText_;
  engine::Ref<engine::Text> moveText_;
  engine::Ref<engine::Text> foodText_;
  engine::Ref<engine::Text> drinkText_;
  engine::Ref<engine::SceneObject> useButton_;
  engine::Ref<engine::SceneObject> dropButton_;
  engine::Ref<engine::SceneObject> replaceButton_;
  engine::Ref<engine::SceneObject> closeButton_;
  engine::Ref<InventorySliderView> confirmationWindow_;
  engine::Ref<InventoryManager> inventory_;

  SlotRef currentSlot_;
  bool isOpen_ = false;
  bool sliderSubscribed_ = false;
};
