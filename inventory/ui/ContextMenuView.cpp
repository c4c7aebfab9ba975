/*
 * Shows one slot at a time in a panel and turns its button presses into events.
 * TryToShowContextMenu stores the slot in currentSlot_ and sets isOpen_; the use, drop and move
 * handlers read that slot back, check that it is still filled, announce the choice and close the
 * panel. Dropping a stack takes a detour: the menu subscribes to the quantity slider and closes,
 * and the drop is announced later from ConfirmDropping. sliderSubscribed_ keeps that pair of
 * listeners from being added twice or left behind.
 */
#include "inventory/ui/ContextMenuView.h"

#include <string>
#include <typeinfo>

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Food.h"
#include "inventory/items/Item.h"
#include "inventory/slots/ContainerSlot.h"
#include "inventory/slots/Slot.h"
#include "inventory/ui/InventorySliderView.h"

namespace {

// Without a game controller this answers false, so dropping and moving stay available.
bool IsTutorial() {
  const GameController* game = GameController::Instance();
  return game != nullptr && game->IsTutorial;
}

// A share of a need as a whole percentage, cut (not rounded): 0.255 -> "25%".
std::string Percent(float share) { return std::to_string(static_cast<int>(share * 100.0f + 1e-4f)) + "%"; }

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ContextMenuView::Fields(engine::FieldVisitor& v) {
  v.Field("_background", background_);
  v.Field("_contextMenuPanel", contextMenuPanel_);
  v.Field("_foodInfoPanel", foodInfoPanel_);
  v.Field("_name", name_);
  v.Field("_description", description_);
  v.Field("_useText", useText_);
  v.Field("_deleteText", deleteText_);
  v.Field("_moveText", moveText_);
  v.Field("_foodText", foodText_);
  v.Field("_drinkText", drinkText_);
  v.Field("_useButton", useButton_);
  v.Field("_dropButton", dropButton_);
  v.Field("_replaceButton", replaceButton_);
  v.Field("_closeButton", closeButton_);
  v.Field("_confirmationWindow", confirmationWindow_);
}

void ContextMenuView::Start() {
  if (engine::Text* text = useText_.Get()) text->SetText(Localize(LocalizationIDs::Inventory_Use));
  if (engine::Text* text = deleteText_.Get()) text->SetText(Localize(LocalizationIDs::Inventory_Trash));
  if (engine::Text* text = moveText_.Get()) text->SetText(Localize(LocalizationIDs::Inventory_Move));
  // The menu may have been opened before Start runs; hiding the panel then would leave isOpen_
  // true with nothing on screen.
  if (!isOpen_) Show(contextMenuPanel_, false);
}

void ContextMenuView::OnDestroy() { Unsubscribe(); }

void ContextMenuView::Init(InventoryManager* inventory) { inventory_ = inventory; }

void ContextMenuView::TryToShowContextMenu(Slot* slot, bool isOpenContainer) {
  // A call for another slot does not replace the one shown; HidePanel has to come first. The item
  // is used below without a null test, which relies on the emptiness check here.
  if (isOpen_ || slot == nullptr || slot->IsEmpty()) return;
  currentSlot_.Set(slot);
  isOpen_ = true;
  if (engine::Image* background = background_.Get()) {
    engine::Color black = engine::Color::Black();
    black.a = BackgroundAlpha;
    background->SetColor(black);
    background->SetEnabled(true);
  }
  const Item* item = slot->GetItem();
  if (engine::Text* text = name_.Get()) text->SetText(Localize(item->LocalName));
  if (engine::Text* text = description_.Get()) text->SetText(Localize(item->LocalDesc));
  Show(contextMenuPanel_, true);

  const bool cell = dynamic_cast<const ContainerSlot*>(slot) != nullptr;
  const ItemFilterType category = item->ItemType;
  const bool usable = category == ItemFilterType::Instrument || category == ItemFilterType::Weapon ||
                      category == ItemFilterType::Food || category == ItemFilterType::Cloth ||
                      category == ItemFilterType::QuestItems;
  Show(useButton_, usable && !cell);
  // Both the category and the class must say food, because the shares are read from Food's own
  // fields. For anything else the panel is hidden explicitly, as the previous item may have left
  // it on.
  const auto* food = category == ItemFilterType::Food ? dynamic_cast<const Food*>(item) : nullptr;
  Show(foodInfoPanel_, food != nullptr);
  if (food != nullptr) {
    if (engine::Text* text = foodText_.Get()) text->SetText(Percent(food->Hunger));
    if (engine::Text* text = drinkText_.Get()) text->SetText(Percent(food->Thirst));
  }
  Show(dropButton_, item->IsThrowable && !cell);
  Show(replaceButton_, isOpenContainer);
  // Announced last, so listeners find the texts and buttons filled in and IsOpen() true.
  OnShowContext.Invoke(PlayerActionsTypes::CallContext);
}

// currentSlot_ is kept, so CurrentSlot() can still answer after closing; the next successful
// opening replaces it.
void ContextMenuView::HidePanel() {
  isOpen_ = false;
  if (engine::Image* background = background_.Get()) background->SetEnabled(false);
  Show(contextMenuPanel_, false);
}

void ContextMenuView::UseButtonClick() {
  Slot* slot = CurrentSlot();
  // The slot can have been emptied since the menu opened, so it is checked again. Listeners run
  // before HidePanel and still see the menu open.
  if (slot != nullptr && !slot->IsEmpty()) OnUse.Invoke(slot, this);
  HidePanel();
  OnUseContext.Invoke(PlayerActionsTypes::ApplyContext);
}

void ContextMenuView::DropButtonClick() {
  // Returning here skips HidePanel, so in the tutorial the press leaves the menu open.
  if (IsTutorial()) return;
  Slot* slot = CurrentSlot();
  InventorySliderView* slider = confirmationWindow_.Get();
  if (slot != nullptr && !slot->IsEmpty()) {
    // A stack of 5 asks the slider for a count; a single item, or a stack when no slider is set,
    // announces a drop of 1 directly.
    if (slot->Quantity() > 1 && slider != nullptr) {
      if (!slider->IsOpen()) {
        // Ends a subscription left from an earlier request, so one confirmation cannot be
        // delivered twice. The listeners are added before ShowPanel, so no answer can come too
        // early for them.
        Unsubscribe();
        slider->OnConfirm.Add(this, &ContextMenuView::ConfirmDropping);
        slider->OnCancel.Add(this, &ContextMenuView::CancelDropping);
        sliderSubscribed_ = true;
        slider->ShowPanel(slot, GroupOperationTypes::Delete);
      }
    } else {
      OnDrop.Invoke(slot, 1);
    }
  }
  HidePanel();
}

void ContextMenuView::ConfirmDropping(Slot* slot, int count) {
  Unsubscribe();
  // The answer arrives after the menu has closed, so the slot is checked anew; a count of 0 drops
  // nothing.
  if (slot != nullptr && !slot->IsEmpty() && count > 0) OnDrop.Invoke(slot, count);
}

void ContextMenuView::CancelDropping() { Unsubscribe(); }

void ContextMenuView::Unsubscribe() {
  if (!sliderSubscribed_) return;
  // Cleared before the slider is looked up, so the subscription also counts as ended when the
  // slider no longer exists.
  sliderSubscribed_ = false;
  if (InventorySliderView* slider = confirmationWindow_.Get()) {
    slider->OnConfirm.Remove(this, &ContextMenuView::ConfirmDropping);
    slider->OnCancel.Remove(this, &ContextMenuView::CancelDropping);
  }
}

void ContextMenuView::ReplaceButtonClick() {
  if (IsTutorial()) return;
  Slot* slot = CurrentSlot();
  if (slot != nullptr && !slot->IsEmpty()) {
    if (slot->GetItem()->ItemType == ItemFilterType::Money) {
      // Coins are credited, not moved; they stay where they are until the
      // balance holds them.
      if (InventoryManager* inventory = inventory_.Get()) inventory->TakeMoneyFromContainerCell(*slot, OnGettingMoney);
    } else {
      OnReplace.Invoke(slot);
    }
  }
  HidePanel();
}
