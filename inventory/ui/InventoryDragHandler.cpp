/*
 * Follows one pointer from press to release and applies the drop to the backpack, hotbar, clothes,
 * container or trash. A press on a slot widget is remembered, and a delayed check decides whether
 * it becomes a drag; from then on Update moves the icon, and the release chooses a rule by origin
 * and target. The slot itself stays filled meanwhile: movingSlot_ is a copy for display and
 * comparison, while originalSlot_ refers to the real slot that the rules change. isDragActive_,
 * pointerDown_ and isDraggingItem_ guard the stages, and EndDrag closes a drag however it went.
 */
#include "inventory/ui/InventoryDragHandler.h"

#include <string>
#include <typeinfo>

#include "core/LocalizationIDs.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/PointerEventData.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Cloth.h"
#include "inventory/items/Consumable.h"
#include "inventory/items/Item.h"
#include "inventory/items/Repair.h"
#include "inventory/ui/InventorySlotPointer.h"
#include "inventory/ui/InventorySlotView.h"
#include "inventory/ui/InventoryView.h"
#include "inventory/usage/ItemUsageController.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"

namespace {

// A press must be this much older than the last press or release for its
// drag to begin (seconds of game time).
constexpr double kMinPressAge = 0.084;
// The fly-to icon: its straight move, when it hides, and the pop of the
// widget it lands on (seconds).
constexpr float kFlyTime = 0.15f;
// Longer than the flight, so the icon rests on its goal for 0.05 s before it hides.
constexpr float kFlyHideDelay = 0.2f;
constexpr float kLandPopTime = 0.3f;

bool IsHotbar(const Slot& s) { return dynamic_cast<const HotbarSlot*>(&s) != nullptr; }
bool IsContainer(const Slot& s) { return dynamic_cast<const ContainerSlot*>(&s) != nullptr; }
bool IsTrash(const Slot& s) { return dynamic_cast<const TrashSlot*>(&s) != nullptr; }
bool IsWearSlot(const Slot& s) {
  return dynamic_cast<const HeadClothSlot*>(&s) != nullptr || dynamic_cast<const BodyClothSlot*>(&s) != nullptr ||
         dynamic_cast<const LegsClothSlot*>(&s) != nullptr || dynamic_cast<const FeetClothSlot*>(&s) != nullptr;
}
// A backpack slot: anything that is no mirror position and no container
// cell (the trash counts as one; trash drops are tested first).
bool IsInventorySlot(const Slot& s) { return !IsHotbar(s) && !IsWearSlot(s) && !IsContainer(s); }

// Whatever is not a head, body or legs slot answers Shoes, so the caller must have established
// IsWearSlot first, as TryToWear does.
ClothTypes PositionOf(const Slot& s) {
  if (dynamic_cast<const HeadClothSlot*>(&s) != nullptr) return ClothTypes::Head;
  if (dynamic_cast<const BodyClothSlot*>(&s) != nullptr) return ClothTypes::Body;
  if (dynamic_cast<const LegsClothSlot*>(&s) != nullptr) return ClothTypes::Legs;
  return ClothTypes::Shoes;
}

// Finds the entry by address, not by content, so two entries with equal contents are still told
// apart. It gives -1 for a slot that is not on the hotbar.
int HotbarNumber(const InventoryManager& inventory, const Slot& entry) {
  const auto& hotbar = inventory.HotbarItems();
  for (size_t i = 0; i < hotbar.size(); ++i) {
    if (hotbar[i].get() == &entry) return static_cast<int>(i);
  }
  return -1;
}

void LightVibration() {
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

}  // namespace

void InventoryDragHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_draggedItem", draggedItem_);
  v.Field("_animationItem", animationItem_);
  v.Field("_characterZone", characterZone_);
  v.Field("_charZoneSize", charZoneSize_);
  // The height is a divisor in HitDistance and IsOnCharacterZone, so it must not be zero.
  v.NonZero("_inventoryCameraHeight", inventoryCameraHeight_);
}

// ---------------------------------------------------------------------------
// Lifecycle

void InventoryDragHandler::Start() {
  // Has to come first, because BindSlotWidgets and SetEvents both read inventory_.
  inventory_ = GetComponent<InventoryManager>();
  if (engine::SceneObject* dragged = draggedItem_.Get()) dragged->SetActive(false);
  if (engine::SceneObject* flying = animationItem_.Get()) flying->SetActive(false);
  BindSlotWidgets();
  SetEvents();
}

void InventoryDragHandler::BindSlotWidgets() {
  InventoryManager* inventory = inventory_.Get();
  // bound_ is set only once there is an inventory, so a call that came too early can be repeated.
  // After that, a second call adds no second set of listeners.
  if (bound_ || inventory == nullptr) return;
  bound_ = true;
  for (engine::SceneObject* widget : inventory->SlotWidgets()) {
    auto* pointer = widget->GetComponent<InventorySlotPointer>();
    if (pointer == nullptr) pointer = widget->AddComponent<InventorySlotPointer>();
    pointer->OnDown.Listen(this, [this](engine::PointerEventData& e) { InventorySlotMouseDown(e.position, e.pointerId); });
    pointer->OnUp.Listen(this, [this](engine::PointerEventData& e) { InventorySlotMouseUp(e.position, e.pointerId); });
  }
}

void InventoryDragHandler::SetEvents() {
  if (eventsSet_) return;
  eventsSet_ = true;
  InventoryView::OnOpenInventory.Add(this, &InventoryDragHandler::OnOpenInventory);
  InventoryView::OnCloseInventory.Add(this, &InventoryDragHandler::OnCloseInventory);
  // If the inventory is already open when listening begins, its open event has passed, and without
  // this dragging would stay disabled until the next opening.
  if (InventoryManager* inventory = inventory_.Get(); inventory != nullptr && inventory->IsOpen()) {
    isDragActive_ = true;
  }
}

void InventoryDragHandler::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InventoryView::OnOpenInventory.Remove(this, &InventoryDragHandler::OnOpenInventory);
  InventoryView::OnCloseInventory.Remove(this, &InventoryDragHandler::OnCloseInventory);
}

void InventoryDragHandler::OnOpenInventory() { isDragActive_ = true; }

void InventoryDragHandler::OnCloseInventory() {
  isDragActive_ = false;
  CancelDrag();
}

void InventoryDragHandler::CancelDrag() {
  // Clearing the press and cancelling the pending check keeps a press made just before the cancel
  // from turning into a drag afterwards.
  pointerDown_ = false;
  CancelCall("CheckToBeginDragged");
  // The item never left its slot: ending the drag puts it back in view.
  if (isDraggingItem_) {
    ReturnItemToOriginalSlot();
    // Sent after the drag has ended, so a listener that asks IsDragged gets false and can draw the
    // item in its slot again.
    OnInventoryChanged.Invoke();
  }
}

void InventoryDragHandler::OnStartTutorial() { isCheckingTutorialItem_ = true; }

void InventoryDragHandler::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  // Has an effect only while isCheckingTutorialItem_ is set; then this is the one item that
  // CheckToBeginDragged lets through.
  tutorialItem_ = setting.Inventory.TutorialItemToInteract;
}

void InventoryDragHandler::OnFinishTutorial() { isCheckingTutorialItem_ = false; }

// ---------------------------------------------------------------------------
// Geometry

float InventoryDragHandler::HitDistance() const {
  // The scale is applied twice below, as a squared distance needs: a screen of 1000 pixels over a
  // camera height of 10 gives 100 pixels per unit, so the constant is multiplied by 10000.
  const float pixelsPerUnit = static_cast<float>(engine::Screen::Height()) / inventoryCameraHeight_;
  return DistanceToApproveDragged * pixelsPerUnit * pixelsPerUnit;
}

bool InventoryDragHandler::IsOnCharacterZone(engine::Vec2 position) const {
  const engine::SceneObject* zone = characterZone_.Get();
  if (zone == nullptr || !zone->ActiveInHierarchy()) return false;
  const auto* rect = dynamic_cast<const engine::UiRect*>(&zone->transform());
  if (rect == nullptr) return false;
  const float pixelsPerUnit = static_cast<float>(engine::Screen::Height()) / inventoryCameraHeight_;
  const engine::Vec2 centre = rect->WorldRect().Center();
  // The zone's rect supplies only the centre; the size comes from charZoneSize_ in camera units. A
  // width of 2 at 100 pixels per unit reaches 100 pixels to either side, and a point exactly on
  // the border is outside.
  const float halfWidth = charZoneSize_.x * pixelsPerUnit * 0.5f;
  const float halfHeight = charZoneSize_.y * pixelsPerUnit * 0.5f;
  return position.x > centre.x - halfWidth && position.x < centre.x + halfWidth &&
         position.y > centre.y - halfHeight && position.y < centre.y + halfHeight;
}

engine::Vec2 InventoryDragHandler::PointerPosition() const {
  // A negative id is read as the mouse, any other as a finger. When that finger is no longer among
  // the touches, the position stored at the last press or release is used.
  if (pointerId_ < 0) return engine::Input::MousePosition();
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId == pointerId_) return touch.position;
  }
  return pointer_;
}

void InventoryDragHandler::CalculateDraggedItemPosition() {
  engine::SceneObject* dragged = draggedItem_.Get();
  if (dragged == nullptr) return;
  auto* rect = dynamic_cast<engine::UiRect*>(&dragged->transform());
  const auto* parent = dragged->Parent() ? dynamic_cast<const engine::UiRect*>(&dragged->Parent()->transform())
                                         : nullptr;
  if (rect == nullptr || parent == nullptr) return;
  // The widget is anchored at its parent's centre; the parent's screen rect
  // over its own size is the canvas's scale.
  const engine::Rect screen = parent->WorldRect();
  const engine::Vec2 size = parent->Size();
  // A parent without a size would make the scale a division by zero, so the icon keeps its place.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float koefX = screen.width / size.x;
  const float koefY = screen.height / size.y;
  const engine::Vec2 at = PointerPosition();
  const engine::Vec2 centre = screen.Center();
  const float height = static_cast<float>(engine::Screen::Height());
  // Pixels are turned into canvas units: a parent 1000 units wide that covers 2000 pixels has
  // koefX 2, so a pointer 200 pixels right of the centre gives x = 100. offset_ is a share of the
  // screen height that shifts the icon along y from the pointer.
  rect->SetAnchoredPosition({(at.x - centre.x) / koefX, (at.y - centre.y + height * offset_) / koefY});
}

void InventoryDragHandler::Update() {
  if (isDraggingItem_) CalculateDraggedItemPosition();
}

// ---------------------------------------------------------------------------
// Press and begin

void InventoryDragHandler::InventorySlotMouseDown(engine::Vec2 position, int pointerId) {
  InventoryManager* inventory = inventory_.Get();
  if (!isDragActive_ || inventory == nullptr) return;
  if (isDraggingItem_) return;  // a second finger does not take over the drag
  pointer_ = position;
  pointerId_ = pointerId;
  pointerDown_ = true;
  // Null when no slot is close enough; the press is still recorded, and CheckToBeginDragged then
  // starts nothing.
  Slot* pressed = inventory->GetClosestSlot(HitDistance(), position);
  closestSlot_.Set(pressed);
  lastMouseTime_ = engine::Time::TimeSinceStart();
  mouseDownPos_ = position;
  // The delay separates a tap from a hold: a release before the check clears pointerDown_, and no
  // drag begins.
  CallLater("CheckToBeginDragged", DraggedTimeDelay);
}

void InventoryDragHandler::CheckToBeginDragged() {
  // All three can have changed during the delay: the window closed, a drag already running or the
  // pointer lifted.
  if (!isDragActive_ || isDraggingItem_ || !pointerDown_) return;
  const engine::Vec2 now = PointerPosition();
  const float dx = now.x - mouseDownPos_.x;
  const float dy = now.y - mouseDownPos_.y;
  // Both sides are squared pixels, so no root is taken: a move of 3 by 4 pixels counts as 25. A
  // pointer that has moved this far or farther is not holding still, and its press starts no drag.
  if (dx * dx + dy * dy >= DistanceToStartDragged) return;
  // A newer press renews lastMouseTime_, so a check that comes only 0.05 s after it stops here.
  if (engine::Time::TimeSinceStart() - lastMouseTime_ < kMinPressAge) return;
  Slot* pressed = closestSlot_.Get();
  if (pressed == nullptr || pressed->IsEmpty()) return;
  const Item* item = pressed->GetItem();
  if (isCheckingTutorialItem_ && item != tutorialItem_.Get()) return;
  if (item->ItemType == ItemFilterType::QuestItems || item->ItemType == ItemFilterType::Note) return;
  if (!TryToBeginMovingItem(*pressed)) return;

  // From here on IsDragged answers true for the origin, so this has to be set before the inventory
  // view is refreshed below.
  isDraggingItem_ = true;
  // Placed before it is activated, so the icon does not appear where the last drag left it.
  CalculateDraggedItemPosition();
  InventoryManager* inventory = inventory_.Get();
  if (engine::SceneObject* dragged = draggedItem_.Get()) {
    if (auto* view = inventory->GetComponent<InventorySlotView>()) {
      view->UpdateSlotView(dragged, movingSlot_, false, false);
    }
    dragged->SetActive(true);
  }
  // The origin's widget now shows it empty.
  inventory->RefreshInventoryView();
  if (auto* kit = dynamic_cast<const Repair*>(movingSlot_.GetItem())) {
    inventory->UpdateRepairableSlots(kit->WhatICanRepair);
  }
  LightVibration();
  OnStartDrag.Invoke();
}

bool InventoryDragHandler::TryToBeginMovingItem(Slot& pressed) {
  originalSlot_.Set(&pressed);
  // A copy, so the real slot keeps its item and calling off the drag needs nothing put back.
  // Origin compares against this copy at the release.
  movingSlot_ = pressed;
  offset_ = dynamic_cast<const Repair*>(pressed.GetItem()) != nullptr ? RepairOffsetHeightPercentage
                                                                       : OffsetHeightPercentage;
  return true;
}

bool InventoryDragHandler::IsDragged(const Slot* slot) const {
  return isDraggingItem_ && originalSlot_.Is(slot);
}

// The inventory can change during a drag, so the slot counts only while it still holds the item
// copied at the start. The quantity is not compared: a stack that shrank from 5 to 3 is still
// dropped, with the 3 it now has.
Slot* InventoryDragHandler::Origin() const {
  Slot* origin = originalSlot_.Get();
  if (origin == nullptr || origin->IsEmpty() || origin->GetItem() != movingSlot_.GetItem()) return nullptr;
  return origin;
}

void InventoryDragHandler::ReturnItemToOriginalSlot() { EndDrag(); }

// Changes only the drag's own state and its icon, not the inventory. That is why it serves both
// after a drop rule has run and alone, to call a drag off.
void InventoryDragHandler::EndDrag() {
  isDraggingItem_ = false;
  movingSlot_.Clear();
  originalSlot_.Reset();
  if (engine::SceneObject* dragged = draggedItem_.Get()) dragged->SetActive(false);
}

// ---------------------------------------------------------------------------
// Release

void InventoryDragHandler::InventorySlotMouseUp(engine::Vec2 position, int pointerId) {
  if (pointerId != pointerId_ && (isDraggingItem_ || pointerDown_)) return;  // another finger
  pointer_ = position;
  pointerDown_ = false;
  const double now = engine::Time::TimeSinceStart();
  // The length of the press, 0.2 for one from 10.0 to 10.2. It must be computed before the next
  // line, which makes lastMouseTime_ the time of the release.
  lastClickTime_ = static_cast<float>(now - lastMouseTime_);
  lastMouseTime_ = now;
  InventoryManager* inventory = inventory_.Get();
  if (isDraggingItem_ && inventory != nullptr) {
    OnFinishDrag.Invoke();
    lastDropFrame_ = engine::Time::FrameCount();
    Slot* target = inventory->GetClosestSlot(HitDistance(), position);
    Slot* origin = Origin();
    if (origin == nullptr) {
      // The dragged slot was used up or changed meanwhile: nothing to drop.
      EndDrag();
    } else if (IsContainer(*origin)) {
      // Container cells are handled before the other origins because they follow their own rules
      // even without a target. A release on the item's own cell is passed on as no target.
      DropFromContainer(*origin, target != origin ? target : nullptr);
      EndDrag();
    } else if (target != nullptr && target != origin) {
      DropOnTarget(*origin, *target);
      EndDrag();
    } else {
      // The target is either null or the origin here. The flag tells them apart, so a hotbar entry
      // released on itself is not removed.
      DropNowhere(*origin, target == origin);
      EndDrag();
    }
  }
  // Also sent after a plain tap and after a drop that changed nothing.
  OnInventoryChanged.Invoke();
}

bool InventoryDragHandler::CanBeStacked(const Slot& origin, const Slot& target) const {
  // The same item means the same Item object. As the target is not empty, equal pointers also show
  // that the origin's item is not null before its flag is read.
  return !target.IsEmpty() && target.GetItem() == origin.GetItem() && origin.GetItem()->IsStackable;
}

bool InventoryDragHandler::TryToWear(const Slot& origin, const Slot& target) const {
  if (!IsWearSlot(target)) return false;
  const Item* item = origin.GetItem();
  // The type must be exactly Cloth: a class derived from it is refused. The cast below relies on
  // this test.
  if (item == nullptr || typeid(*item) != typeid(Cloth)) return false;
  return static_cast<const Cloth*>(item)->Type == PositionOf(target);
}

void InventoryDragHandler::Thought(LocalizationIDs id) const {
  if (PlayerManager* player = PlayerManager::Instance()) player->Thought(Localize(id));
}

// The rules are tried in order and the first that applies ends the drop, so their order matters:
// rule 5 can treat its origin as a backpack slot or clothes position only because rule 4 has
// already taken the hotbar entries. The origin is filled, differs from the target and is no
// container cell, as InventorySlotMouseUp has sorted out those cases.
void InventoryDragHandler::DropOnTarget(Slot& origin, Slot& target) {
  InventoryManager& inventory = *inventory_.Get();
  const bool fromBackpack = IsInventorySlot(origin);
  const bool fromHotbar = IsHotbar(origin);
  Item* item = origin.GetItem();

  // 1. The trash.
  if (IsTrash(target) && !isCheckingTutorialItem_) {
    if (fromBackpack) {
      inventory.DeleteToTrash(&origin, origin.Quantity(), true);
    } else {
      // The entry goes, the item stays in the backpack; a held entry lets
      // go of the hands with it.
      if (fromHotbar) inventory.ClearHotbarItem(&origin);
      origin.Clear();
    }
    return;
  }
  // 2. Wearing from the backpack.
  if (fromBackpack && TryToWear(origin, target)) {
    engine::Log::Info("Try to wear from dragging");
    inventory.WearClothItem(&origin);
    return;
  }
  // 3. A repair kit.
  if (fromBackpack && item->ItemType == ItemFilterType::Repair) {
    // The drop ends here even if nothing was repaired, so a kit from the backpack does not reach
    // the hotbar or stacking rules below.
    RepairWithKit(origin, target);
    return;
  }
  // 4. From one hotbar entry to another.
  if (IsHotbar(target) && fromHotbar) {
    engine::Log::Info("Call set definite hotbar slot " + std::to_string(HotbarNumber(inventory, target)) +
                      " with " + item->DebugName());
    engine::Log::Info("Original " + item->DebugName());
    // The copy has to exist before both entries are cleared. This is a move, not a swap: what the
    // target showed does not go to the origin's entry.
    const Slot moved = origin;  // keeps the link to its backpack slot
    inventory.ClearHotbarItem(&origin);
    origin.Clear();
    inventory.ClearHotbarItem(&target);
    inventory.SetDefiniteHotbarSlot(static_cast<HotbarSlot*>(&target), moved, moved.LinkedSlot());
    return;
  }
  // 5. Onto the hotbar from the backpack or a clothes position.
  if (IsHotbar(target)) {
    if (!origin.IsHotbarPlaceable()) {
      Thought(LocalizationIDs::Thought_CantPlaceItInHorbar);
    } else if (inventory.CheckHotbarContainsItem(item)) {
      Thought(LocalizationIDs::Thought_AlreadyInHotbar);
    } else {
      inventory.ClearHotbarItem(&target);
      // The origin may be a clothes position, so the backpack slot the entry links to is looked up
      // instead of taking the origin itself.
      inventory.SetDefiniteHotbarSlot(static_cast<HotbarSlot*>(&target), origin, inventory.BackpackSlotOf(origin));
    }
    return;
  }
  // 6. Into an open container.
  if (IsContainer(target)) {
    PutIntoContainer(origin);
    return;
  }
  // 7. A hotbar entry or a worn cloth dropped anywhere else goes.
  if (!fromBackpack) {
    // Called while the entry still holds its item; Clear then empties it.
    if (fromHotbar) inventory.ClearHotbarItem(&origin);
    origin.Clear();
    return;
  }
  // 8. A clothes position that does not fit.
  if (!IsInventorySlot(target)) return;
  // 9. Stacking with the same item.
  if (CanBeStacked(origin, target)) {
    // References to the origin are dealt with while it still holds the item, before its quantity
    // moves: 3 dropped on 5 leaves 8 in the target and an empty origin.
    inventory.ClearItemFromPanels(&origin);
    target.AddQuantity(origin.Quantity());
    origin.Clear();
    inventory.CheckStackableSlots();
    inventory.CheckEmptySlots();
  }
  // 10. Anything else stays: the backpack is not reordered by hand.
}

void InventoryDragHandler::RepairWithKit(Slot& origin, Slot& target) {
  InventoryManager& inventory = *inventory_.Get();
  const auto* kit = static_cast<const Repair*>(origin.GetItem());
  if (target.IsEmpty()) {
    // An empty container cell is the one target that takes the kit itself; on any other empty slot
    // nothing happens.
    if (IsContainer(target)) PutIntoContainer(origin);
    return;
  }
  const Item* repaired = target.GetItem();
  // A condition of 99 can still be repaired, while 100 is refused and costs the kit nothing.
  const bool repairable = repaired->HasCondition && target.Condition() <= 99 &&
                          repaired->ItemType == kit->WhatICanRepair;
  if (!repairable) return;
  // Read before the repair and the deletion, because OnRepair needs it after the kit's slot may
  // have been emptied.
  const ItemFilterType category = kit->WhatICanRepair;
  if (ItemUsageController* usage = inventory.Usage()) usage->Repair(&origin, &target);
  // Condition belongs to the slot, not to each unit. With 3 kits and the condition used up, it is
  // set back to full and one unit is deleted, which leaves 2 whole kits; a single kit is deleted
  // as it is.
  if (origin.Condition() < 1) {
    // Only the kit that was used is gone: the rest of its stack is whole.
    if (origin.Quantity() > 1) origin.ChangeCondition(Slot::FullCondition);
    inventory.DeleteItem(&origin, 1);
  }
  OnRepair.Invoke(category);
}

// Nothing is removed from the origin until AddToContainer has agreed, so a refusal at any step
// leaves the item where it was.
void InventoryDragHandler::PutIntoContainer(Slot& origin) {
  InventoryManager& inventory = *inventory_.Get();
  // A container that takes nothing says so, whatever room it has.
  if (!inventory.CheckContainerIsPlaceable()) {
    Thought(LocalizationIDs::Thought_CantPlaceInShopContainer);
    return;
  }
  if (!inventory.HaveFreeSpaceInContainer(origin)) {
    Thought(LocalizationIDs::Thought_NotEnoughSpaceInContainer);
    return;
  }
  // The removal shows its own toast: one per removal. What the container
  // could not store stays where it was.
  if (inventory.AddToContainer(origin)) inventory.DeleteItem(&origin, origin.Quantity());
}

void InventoryDragHandler::DropFromContainer(Slot& origin, Slot* target) {
  InventoryManager& inventory = *inventory_.Get();
  Item* item = origin.GetItem();
  // Coins are credited, not carried.
  if (item->ItemType == ItemFilterType::Money) {
    inventory.TakeMoneyFromContainerCell(origin, OnGettingMoney);
    return;
  }
  if (target != nullptr && IsInventorySlot(*target)) {
    // One unit moves now; a stack asks the quantity slider, and what it
    // does not take stays in the cell.
    inventory.TryToAddFromContainer(&origin);
    return;
  }
  // pointer_ was set to the release position just before, so this tests the point of the drop.
  if (!IsOnCharacterZone(pointer_)) return;
  // A slot under the release point blocks the use of the item, except for a garment, which may be
  // let go over a clothes position on the character.
  if (target != nullptr && item->ItemType != ItemFilterType::Cloth) return;
  // Dropped on the character: taken and used (a garment worn, food eaten,
  // a tool taken into the hands).
  if (inventory.TakeFromContainerCell(origin, origin.Quantity()) <= 0) return;
  // item was read before the cell was emptied; the origin may no longer hold it. When nothing
  // could be taken, the line above has returned and nothing is used or reported.
  inventory.UseAfterAddFromContainer(item);
  OnDraggingItem.Invoke(PlayerActionsTypes::PlacingClothToCharZone);
}

void InventoryDragHandler::DropNowhere(Slot& origin, bool overItself) {
  InventoryManager& inventory = *inventory_.Get();
  if (!IsOnCharacterZone(pointer_)) {
    // Away from the character only a hotbar entry is removed; a backpack item or worn garment
    // released there stays where it is.
    if (IsHotbar(origin) && !overItself) {
      engine::Log::Info("Драг хотбара вникуда");
      inventory.ClearHotbarItem(&origin);
      origin.Clear();
    }
    return;
  }
  DropOnCharacter(origin);
}

void InventoryDragHandler::DropOnCharacter(Slot& origin) {
  InventoryManager& inventory = *inventory_.Get();
  Item* item = origin.GetItem();
  switch (item->ItemType) {
    case ItemFilterType::Instrument:
      PlaceOnHotbarFromCharacter(origin, PlayerActionsTypes::PlacingAxeToCharZone, false);
      return;
    case ItemFilterType::Weapon:
      PlaceOnHotbarFromCharacter(origin, PlayerActionsTypes::PlacingBowToCharZone, true);
      return;
    case ItemFilterType::Food:
      if (ItemUsageController* usage = inventory.Usage()) usage->Use(&origin, nullptr);
      OnDraggingItem.Invoke(PlayerActionsTypes::PlacingFoodToCharZone);
      return;
    case ItemFilterType::Cloth: {
      if (const auto* cloth = dynamic_cast<const Cloth*>(item)) {
        // The flight starts before the garment is put on, because the flying icon is drawn from
        // the origin slot, which wearing may change.
        FlyIconTo(inventory.ClothesWidget(cloth->Type), origin);
      }
      inventory.WearClothItem(&origin);
      OnDraggingItem.Invoke(PlayerActionsTypes::PlacingClothToCharZone);
      return;
    }
    case ItemFilterType::Other: {
      // Nothing in this category is used by dropping it on the character; raw meat at least gets
      // an answer, the others stay silently in their slot.
      const auto* consumable = dynamic_cast<const Consumable*>(item);
      if (consumable != nullptr && consumable->Type == Consumable::ConsumableTypes::RawMeat) {
        Thought(LocalizationIDs::Thought_CantEatRawMeat);
      }
      return;
    }
    default:
      return;
  }
}

void InventoryDragHandler::PlaceOnHotbarFromCharacter(Slot& origin, PlayerActionsTypes report,
                                                      bool reportIfThere) {
  InventoryManager& inventory = *inventory_.Get();
  if (!origin.IsHotbarPlaceable()) return;
  Item* item = origin.GetItem();
  if (inventory.CheckHotbarContainsItem(item)) {
    // An item already on the hotbar gets no second entry; the existing one is used instead.
    inventory.UpdateActiveHotbarItem(item);
    // Weapons ask for the report in this case too, while tools are reported only on the path
    // below.
    if (reportIfThere) OnDraggingItem.Invoke(report);
    return;
  }
  // The free number is asked for before the entry is filled; afterwards it would name a different
  // one.
  FlyIconTo(inventory.HotbarWidget(inventory.GetFreeHotbarSlotNumber()), origin);
  HotbarSlot* entry = inventory.GetFreeSlotInHotbar();
  if (entry != nullptr) {
    inventory.ClearHotbarItem(entry);
    inventory.SetDefiniteHotbarSlot(entry, origin, inventory.BackpackSlotOf(origin));
  }
  OnDraggingItem.Invoke(report);
}

void InventoryDragHandler::FlyIconTo(engine::SceneObject* widget, const Slot& shown) {
  engine::SceneObject* flying = animationItem_.Get();
  engine::SceneObject* dragged = draggedItem_.Get();
  // The flight is only decoration: without a widget or icon it is skipped, and the caller carries
  // on with placing or wearing the item.
  if (widget == nullptr || flying == nullptr) return;
  InventoryManager& inventory = *inventory_.Get();
  if (auto* view = inventory.GetComponent<InventorySlotView>()) view->UpdateSlotView(flying, shown, false, false);
  // From where the dragged icon is to the widget's place (world units of
  // the canvas, which are screen pixels).
  if (dragged != nullptr) flying->transform().SetPosition(dragged->transform().Position());
  flying->SetActive(true);
  // The three routines run side by side: the icon travels for 0.15 s, the widget's pop is given
  // that same time as its delay so that it starts on landing, and the icon is hidden at 0.2 s.
  StartRoutine(ZeltLibrary::LinearMovement(&flying->transform(), widget->transform().Position(), kFlyTime));
  StartRoutine(ZeltLibrary::Deactivate(flying, kFlyHideDelay));
  StartRoutine(ZeltLibrary::PopScaleDelay(&widget->transform(), kLandPopTime, kFlyTime, true));
}
