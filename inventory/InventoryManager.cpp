/*
 * Keeps the player's backpack and everything that shows or changes it. The slots in items_ hold
 * the carried units; hotbar entries, garment positions and the held item are mirrors that link to
 * a backpack slot, and the refresh copies values from that slot or drops the mirror when the link
 * no longer fits. A change goes through the same stages: edit the slots and the weight, clear the
 * mirrors of slots that empty, announce, then redraw. The cells of an open container are a
 * separate list, with weight kept by the container bridge. Awake must have built the collections
 * before anything else here runs, and SetEvents and ClearEvents must stay a matched pair.
 */
#include "inventory/InventoryManager.h"

#include <algorithm>
#include <tuple>
#include <typeindex>
#include <typeinfo>

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"
#include "inventory/ItemsList.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ContainersManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/containers/RandomChestHandler.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/items/Cloth.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "inventory/items/Tool.h"
#include "inventory/items/Weapon.h"
#include "inventory/save/InventorySaveSystem.h"
#include "inventory/ui/ContainerItemsView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventoryFilter.h"
#include "inventory/ui/InventoryItemContextMenu.h"
#include "inventory/ui/InventorySliderView.h"
#include "inventory/ui/InventorySlotView.h"
#include "inventory/ui/InventoryView.h"
#include "inventory/usage/ClothesHandler.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "inventory/usage/ItemUsageController.h"
#include "inventory/weight/AdditionalWeightBonus.h"
#include "inventory/weight/WeightHandler.h"
#include "inventory/weight/WeightView.h"
#include "progression/shop/ShopContainerHandler.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"

namespace {

// Delay between the scene's start and the start content (the scene-wide
// subscriptions follow at the same moment).
constexpr float kInitInventoryDelay = 0.2f;
// At or below this condition the held item is about to break.
constexpr int kSoonBreakCondition = 15;
// A condition below this makes an item repairable, and the rest of a stack is set back to it when
// the unit in the hands breaks.
constexpr int kFullCondition = 100;
// Scale pops of a widget: a slot that received an item, a used hotbar entry.
constexpr float kAddPopTime = 0.3f;
constexpr float kHotbarPopTime = 0.2f;

// Takes null, so that a refusal can be logged when the missing item is itself the reason for it.
std::string Describe(const Item* item) { return item ? item->DebugName() : "null"; }

std::string Count(int n) { return std::to_string(n); }

// Goes by the item's category, not its class. Placing such an item on the hotbar through
// SetDefiniteHotbarSlot also takes it into the hands.
bool IsHandCategory(const Item& item) {
  return item.ItemType == ItemFilterType::Weapon || item.ItemType == ItemFilterType::Instrument;
}

// A stackable item's units make one piece; a non-stackable item's one piece
// per unit.
template <class F>
void ForEachPiece(Item* item, int count, F&& place) {
  // For a stack the result of the callback is not looked at, as there is no second piece to stop.
  // For a non-stackable item a count of 3 means up to three calls with 1, ended early by the first
  // false.
  if (item->IsStackable) {
    place(count);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (!place(1)) return;
  }
}

// Returns references to the children alive now. A missing holder gives an empty list, which later
// means a collection without slots and not an error.
std::vector<engine::Ref<engine::SceneObject>> ChildrenOf(engine::SceneObject* holder) {
  std::vector<engine::Ref<engine::SceneObject>> out;
  if (holder == nullptr) return out;
  for (const auto& child : holder->Children()) {
    if (child->IsAlive()) out.emplace_back(child.get());
  }
  return out;
}

engine::SceneObject* FirstChildOf(engine::SceneObject* holder) {
  const auto children = ChildrenOf(holder);
  return children.empty() ? nullptr : children.front().Get();
}

}  // namespace

InventoryManager::InventoryManager() = default;
InventoryManager::~InventoryManager() = default;

void InventoryManager::Fields(engine::FieldVisitor& v) {
  v.Field("_presetForTutorial", presetForTutorial_);
  v.Field("_presetSkipTutorial", presetSkipTutorial_);
  // Awake passes maxWeight_ to the weight handler, so it has to be set by then; maxOverWeight_ is
  // read afresh by the capacity checks.
  v.NonZero("_maxWeight", maxWeight_);
  v.NonZero("_maxOverWeight", maxOverWeight_);
  v.Field("_weightView", weightView_);
  v.Field("_slotHolder", slotHolder_);
  v.Field("_hotbarSlotHolder", hotbarSlotHolder_);
  v.Field("_trashSlotHolder", trashSlotHolder_);
  v.Field("_containerSlotsHolder", containerSlotsHolder_);
  v.Field("_headSlotHolder", headSlotHolder_);
  v.Field("_bodySlotHolder", bodySlotHolder_);
  v.Field("_legsSlotHolder", legsSlotHolder_);
  v.Field("_feetSlotHolder", feetSlotHolder_);
  v.Field("_inventoryCamera", inventoryCamera_);
  v.Field("_knife", knife_);
}

// ---------------------------------------------------------------------------
// Lifecycle

void InventoryManager::Awake() {
  // Any of these lookups may find nothing, which is why the methods below test the references
  // before using them.
  dragHandler_ = GetComponent<InventoryDragHandler>();
  filter_ = GetComponent<InventoryFilter>();
  slotView_ = GetComponent<InventorySlotView>();
  trash_ = GetComponent<InventoryTrashHolder>();
  contextMenu_ = GetComponent<InventoryItemContextMenu>();
  containerManager_ = GetComponent<ContainerItemsManager>();
  inventoryView_ = GetComponentInChildren<InventoryView>(true);
  containerView_ = GetComponentInChildren<ContainerItemsView>(true);

  weightHandler_ = std::make_unique<WeightHandler>(weightView_.Get(), maxWeight_);
  containersManager_ = std::make_unique<ContainersManager>(trash_.Get());
  containers_.clear();
  clothes_ = std::make_unique<ClothesHandler>(this);
  saveSystem_ = std::make_unique<InventorySaveSystem>();
  resourceCounter_ = std::make_unique<ResourceCountHandler>();
  craftWindow_ = GetComponentInChildren<CraftWindow>(true);
  confirmationWindow_ = GetComponentInChildren<InventorySliderView>(true);
  BuildCollections();
  // Has to follow BuildCollections: before it hotbarItems_ is empty and the hotbar's capacity
  // would be 0.
  saveSystem_->SetCapacity(BackpackSize(), static_cast<int>(hotbarItems_.size()));
}

// The scene decides the sizes: one slot object is made for each child widget of a holder, and the
// same index is used for both. 20 backpack widgets give 20 positions, and the code elsewhere
// relies on this count staying the same, since slots are emptied or reordered but not removed from
// items_.
void InventoryManager::BuildCollections() {
  slots_ = ChildrenOf(slotHolder_.Get());
  hotbarSlots_ = ChildrenOf(hotbarSlotHolder_.Get());
  containerSlots_ = ChildrenOf(containerSlotsHolder_.Get());
  if (slots_.empty()) {
    engine::Log::Error("The inventory '" + sceneObject().Name() +
                       "' has no backpack slots: nothing can be carried");
  }

  // Single widgets: placeholders, replaced by the holders' first children.
  auto placeholder = [this](const char* name) {
    return engine::Ref<engine::SceneObject>(engine::SceneObject::Create(name, &transform()));
  };
  trashSlot_ = placeholder("Trash Slot");
  headSlot_ = placeholder("Head Slot");
  bodySlot_ = placeholder("Body Slot");
  legsSlot_ = placeholder("Legs Slot");
  feetSlot_ = placeholder("Feet Slot");
  activeSlot_ = placeholder("Active Slot");

  items_.clear();
  viewedItems_.clear();
  // viewedItems_ starts with slots of its own that are not in the backpack. The first
  // RefreshInventoryView replaces them with the filter's result, or with items_ when there is no
  // filter.
  for (size_t i = 0; i < slots_.size(); ++i) {
    items_.push_back(std::make_shared<Slot>());
    viewedItems_.push_back(std::make_shared<Slot>());
  }
  hotbarItems_.clear();
  for (size_t i = 0; i < hotbarSlots_.size(); ++i) {
    hotbarItems_.push_back(std::make_shared<HotbarSlot>());
  }
  containerItems_.clear();
  for (size_t i = 0; i < containerSlots_.size(); ++i) {
    containerItems_.push_back(std::make_shared<ContainerSlot>());
  }
  trashItem_ = std::make_shared<TrashSlot>();
  headItem_ = std::make_shared<HeadClothSlot>();
  bodyItem_ = std::make_shared<BodyClothSlot>();
  legsItem_ = std::make_shared<LegsClothSlot>();
  feetItem_ = std::make_shared<FeetClothSlot>();
  activeItem_ = std::make_shared<Slot>();

  // A holder that is unset or has no child leaves the placeholder in use, so these references name
  // an object either way.
  if (auto* w = FirstChildOf(trashSlotHolder_.Get())) trashSlot_ = w;
  if (auto* w = FirstChildOf(headSlotHolder_.Get())) headSlot_ = w;
  if (auto* w = FirstChildOf(bodySlotHolder_.Get())) bodySlot_ = w;
  if (auto* w = FirstChildOf(legsSlotHolder_.Get())) legsSlot_ = w;
  if (auto* w = FirstChildOf(feetSlotHolder_.Get())) feetSlot_ = w;
}

// Connects the views at once but leaves the start content to InitInventory, 0.2 s later. A saved
// inventory loaded in the meantime sets isLoadingInventory_, and the start content is then left
// out.
void InventoryManager::Start() {
  if (InventoryView* view = inventoryView_.Get()) {
    view->Init(this, containerManager_.Get(), containerView_.Get());
  }
  if (ContainerItemsManager* bridge = containerManager_.Get()) {
    bridge->Init(this, containerView_.Get());
  }
  CallLater("InitInventory", kInitInventoryDelay);
}

// The events of InventoryView, TimeSystem and AdditionalWeightBonus are static and outlive this
// component; a handler left in them would be called on a destroyed object.
void InventoryManager::OnDestroy() { ClearEvents(); }

// Without a save system the answer is false, so InitInventory falls back to the tutorial's preset.
bool InventoryManager::IsBaseTutorialPassed() const {
  SaveSystem* save = SaveSystem::Instance();
  return save != nullptr && save->Tutorial().IsBaseTutorialPassed;
}

void InventoryManager::InitInventory() {
  // After a load the backpack is already filled and the craft window already initialised by
  // LoadInventoryData; adding the preset would mix start items into the saved ones. Only the
  // redraw is left to do.
  if (!isLoadingInventory_) {
    StartInventoryItemsSettings* preset =
        IsBaseTutorialPassed() ? presetSkipTutorial_.Get() : presetForTutorial_.Get();
    if (preset != nullptr) ApplyPreset(*preset);
    OnChangeWeight.Invoke(weightHandler_->WeightLoad());
    // Stacks are merged before the hotbar is linked. Merging clears the panels that mirror the
    // later stack, so an entry linked to it first would be lost again.
    CheckStackableSlots();
    if (preset != nullptr) PlacePresetOnHotbar(*preset);
    resourceCounter_->UpdateCounters(items_);
    if (CraftWindow* craft = craftWindow_.Get()) craft->Init(this);
  }
  RefreshInventoryView();
}

void InventoryManager::ApplyPreset(const StartInventoryItemsSettings& preset) {
  // Entry k goes to position k (the next free one when k is taken); a
  // non-stackable entry of several units takes one position per unit.
  int position = 0;
  // The running position can get ahead of k. With two axes as entry 0, an empty entry 1 and a rope
  // as entry 2, the axes take positions 0 and 1, the empty entry skips 2, and the rope lands on 3.
  for (size_t k = 0; k < preset.AddedItems.size(); ++k) {
    const Slot& entry = preset.AddedItems[k];
    // An empty entry is a gap left on purpose, so it uses up a position.
    if (entry.IsEmpty()) {
      ++position;
      continue;
    }
    if (entry.Quantity() <= 0) {
      engine::Log::Warning("Entry " + Count(static_cast<int>(k)) + " of the start inventory '" +
                           preset.Name() + "' has the count " + Count(entry.Quantity()) +
                           "; it is left out");
      ++position;
      continue;
    }
    bool full = false;
    ForEachPiece(entry.GetItem(), entry.Quantity(), [&](int units) {
      const int free = FirstEmptyPosition(position);
      if (free < 0) {
        full = true;
        return false;
      }
      items_[static_cast<size_t>(free)] =
          std::make_shared<Slot>(entry.GetItem(), units, entry.Condition());
      weightHandler_->AddWeight(items_[static_cast<size_t>(free)]->Weight());
      position = free + 1;
      return true;
    });
    // Units of this entry that found a place stay there; the entries after it are not tried, even
    // if they would be small.
    if (full) {
      engine::Log::Warning("The start inventory '" + preset.Name() +
                           "' holds more than the backpack's " + Count(BackpackSize()) +
                           " positions; it is cut at entry " + Count(static_cast<int>(k)));
      return;
    }
  }
}

// HotbarEntries[n] is an index into AddedItems: the list {2, 0} puts start entry 2 on the first
// hotbar place and entry 0 on the second. The backpack slot is searched by item and condition,
// because ApplyPreset and the merging may have moved the entry away from position k.
void InventoryManager::PlacePresetOnHotbar(const StartInventoryItemsSettings& preset) {
  std::vector<const Slot*> taken;
  for (size_t n = 0; n < preset.HotbarEntries.size(); ++n) {
    const int k = preset.HotbarEntries[n];
    // The tests run left to right, so k is known to be non-negative before it is cast and known to
    // be in range before it is used as an index.
    if (n >= hotbarItems_.size() || k < 0 || static_cast<size_t>(k) >= preset.AddedItems.size() ||
        preset.AddedItems[static_cast<size_t>(k)].IsEmpty()) {
      engine::Log::Warning("Hotbar entry " + Count(static_cast<int>(n)) + " of the start inventory '" +
                           preset.Name() + "' names entry " + Count(k) +
                           ", which is not there; the hotbar entry stays empty");
      continue;
    }
    const Slot& entry = preset.AddedItems[static_cast<size_t>(k)];
    Slot* backpackSlot = UntakenSlotLike(entry, taken);
    if (backpackSlot == nullptr) continue;  // cut off with the backpack
    hotbarItems_[n]->AddLinkedItem(backpackSlot->GetItem(), backpackSlot->Quantity(),
                                   backpackSlot->Condition(), backpackSlot);
  }
}

// Finds a backpack slot with the same item and condition that is not yet in `taken`, and records
// it there. Two equal axes thus get two different slots when called twice with the same list. The
// slot passed must not be empty; both callers test that first.
Slot* InventoryManager::UntakenSlotLike(const Slot& slot, std::vector<const Slot*>& taken) const {
  for (const auto& candidate : items_) {
    if (candidate->GetItem() == slot.GetItem() && candidate->Condition() == slot.Condition() &&
        std::find(taken.begin(), taken.end(), candidate.get()) == taken.end()) {
      taken.push_back(candidate.get());
      return candidate.get();
    }
  }
  // Reached when every match is taken or none exists. GetLinkedSlot ignores `taken`, so two hotbar
  // entries may share one backpack slot, as with two entries for the same stack; null means the
  // backpack has no match.
  Slot* linked = GetLinkedSlot(slot);
  if (linked != nullptr) taken.push_back(linked);
  return linked;
}

// A second call first removes the earlier subscriptions; otherwise each handler would run twice
// for one event.
void InventoryManager::SetEvents() {
  if (eventsSet_) ClearEvents();
  eventsSet_ = true;
  if (InventoryDragHandler* drag = dragHandler_.Get()) {
    drag->OnInventoryChanged.Add(this, &InventoryManager::RefreshInventoryView);
  }
  if (InventoryFilter* filter = filter_.Get()) {
    filter->OnFilterChange.Add(this, &InventoryManager::RefreshInventoryView);
  }
  InventoryView::OnOpenInventory.Add(this, &InventoryManager::OnOpenInventory);
  InventoryView::OnCloseInventory.Add(this, &InventoryManager::OnCloseInventory);
  // The companions are plain objects: their handlers are owned by this
  // component, so they can never outlive it.
  countersListener_ = OnChangeCounters.Listen(
      this, [this](const SlotList& slots) { resourceCounter_->UpdateCounters(slots); });
  newHourListener_ = TimeSystem::NewHour.Listen(this, [this](int hour) { clothes_->OnNewHour(hour); });
  bonusListener_ = AdditionalWeightBonus::OnAddAdditionalWeight.Listen(
      this, [this](float bonus) { weightHandler_->OnRVWeightBonus(bonus); });
  bonusEndListener_ = AdditionalWeightBonus::OnRemoveAdditionalWeight.Listen(
      this, [this] { weightHandler_->OnFinishRVWeightBonus(); });
  // Sent after the listeners are in place, so the resource counter starts from what the backpack
  // holds now instead of waiting for the next change.
  OnChangeCounters.Invoke(items_);
  if (CraftWindow* craft = craftWindow_.Get()) craft->UpdateReceipts();
}

// Has to undo each subscription made in SetEvents. The lambdas can only be removed through the
// handles that Listen returned, so those members must be kept until here. The flag makes the call
// harmless when nothing was subscribed, as may be the case in OnDestroy.
void InventoryManager::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  if (InventoryDragHandler* drag = dragHandler_.Get()) {
    drag->OnInventoryChanged.Remove(this, &InventoryManager::RefreshInventoryView);
  }
  if (InventoryFilter* filter = filter_.Get()) {
    filter->OnFilterChange.Remove(this, &InventoryManager::RefreshInventoryView);
  }
  InventoryView::OnOpenInventory.Remove(this, &InventoryManager::OnOpenInventory);
  InventoryView::OnCloseInventory.Remove(this, &InventoryManager::OnCloseInventory);
  OnChangeCounters.Remove(countersListener_);
  TimeSystem::NewHour.Remove(newHourListener_);
  AdditionalWeightBonus::OnAddAdditionalWeight.Remove(bonusListener_);
  AdditionalWeightBonus::OnRemoveAdditionalWeight.Remove(bonusEndListener_);
}

// While the window is closed, Add and the wear of the held item redraw just the hotbar, so the
// backpack widgets can be out of date. Opening therefore redraws all of them.
void InventoryManager::OnOpenInventory() {
  isOpenInventory_ = true;
  RefreshInventoryView();
  if (CraftWindow* craft = craftWindow_.Get()) craft->UpdateConditions();
}

void InventoryManager::OnCloseInventory() {
  isOpenInventory_ = false;
  // A count still asked for is cancelled: the item stays where it is.
  if (InventorySliderView* slider = confirmationWindow_.Get(); slider != nullptr && slider->IsOpen()) {
    slider->CancelButtonClick();
  }
  if (ContainerItemsManager* bridge = containerManager_.Get()) bridge->OnCloseInventory();
  if (InventoryTrashHolder* trash = trash_.Get()) trash->OnCloseInventory();
}

// Closes the window by the same path as its close button and hides the hotbar. Resume brings back
// the hotbar but does not reopen the window.
void InventoryManager::Pause() {
  if (InventoryView* view = inventoryView_.Get()) view->CloseInventoryButtonPressed();
  if (engine::SceneObject* hotbar = hotbarSlotHolder_.Get()) hotbar->SetActive(false);
}

void InventoryManager::Resume() {
  if (engine::SceneObject* hotbar = hotbarSlotHolder_.Get()) hotbar->SetActive(true);
}

// ---------------------------------------------------------------------------
// Read-only views

bool InventoryManager::IsWorkWithContainer() const {
  const ContainerItemsManager* bridge = containerManager_.Get();
  return bridge != nullptr && bridge->IsContainerOpen();
}

// Null when the scene has no context menu; callers have to test it, and without it hotbar items
// cannot be used.
ItemUsageController* InventoryManager::Usage() const {
  InventoryItemContextMenu* menu = contextMenu_.Get();
  return menu ? menu->Usage() : nullptr;
}

// The returned slot stays owned by this manager. Null is left for a value outside the four
// positions; the loops over those four rely on this and do not test the result.
ClothSlot* InventoryManager::ClothesAt(ClothTypes position) const {
  switch (position) {
    case ClothTypes::Head:
      return headItem_.get();
    case ClothTypes::Body:
      return bodyItem_.get();
    case ClothTypes::Legs:
      return legsItem_.get();
    case ClothTypes::Shoes:
      return feetItem_.get();
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Backpack

int InventoryManager::FirstEmptyPosition(int from) const {
  // Positions before `from` are not tried, so -1 means that nothing is free from there on, not
  // that the backpack is full. A negative start counts as 0.
  for (int i = std::max(from, 0); i < BackpackSize(); ++i) {
    if (items_[static_cast<size_t>(i)]->IsEmpty()) return i;
  }
  return -1;
}

Slot* InventoryManager::FirstSlotWith(const Item* item) const {
  return TryToGetContainableItem(items_, item);
}

// Compares addresses: an equal item in another slot does not count, nor does a piece waiting in
// overflow_.
bool InventoryManager::InBackpack(const Slot* slot) const {
  return slot != nullptr &&
         std::any_of(items_.begin(), items_.end(), [slot](const auto& s) { return s.get() == slot; });
}

// Besides answering, this shows the player a thought when the units do not fit, so it suits an
// action being tried and not a silent query; FitsAfterTaking is the silent one. With 38 carried,
// two units of 1.5 each give 41, and that sum is tested against maxOverWeight_.
bool InventoryManager::HasFreeWeightToAdd(Item* item, int count) {
  if (item == nullptr || count <= 0) {
    engine::Log::Error("Asked whether " + Count(count) + " of " + Describe(item) +
                       " fit: the count must be positive");
    return false;
  }
  const float after = weightHandler_->CurrentWeight() + item->Weight * static_cast<float>(count);
  if (WeightHandler::WithinLimit(after, maxOverWeight_)) return true;
  Thought(Localize(LocalizationIDs::Thought_NotEnoughSpaceInInventory));
  return false;
}

// Returns how many units were stored, which can be fewer than asked: three axes with two free
// positions give 2, and the caller has to deal with the third. The weight limit is not tested
// here; a caller that must respect it asks HasFreeWeightToAdd first.
int InventoryManager::Add(Item* item, int count, int condition) {
  if (item == nullptr || count <= 0) {
    engine::Log::Error("Refused to add " + Count(count) + " of " + Describe(item) +
                       " to the inventory: the count must be positive");
    return 0;
  }
  int stored = 0;
  // A stack already in the backpack takes the whole count, needs no free position and keeps its
  // own condition; the condition passed in is used only for new slots.
  Slot* stack = item->IsStackable ? FirstSlotWith(item) : nullptr;
  if (stack != nullptr) {
    stack->AddQuantity(count);
    weightHandler_->AddWeight(item->Weight * static_cast<float>(count));
    stored = count;
  } else {
    ForEachPiece(item, count, [&](int units) {
      const int free = FirstEmptyPosition();
      if (free < 0) return false;
      items_[static_cast<size_t>(free)] = std::make_shared<Slot>(item, units, condition);
      weightHandler_->AddWeight(items_[static_cast<size_t>(free)]->Weight());
      stored += units;
      return true;
    });
  }
  if (stored < count) {
    engine::Log::Warning("No free backpack position for " + Count(count - stored) + " of " +
                         Describe(item) + "; " + Count(stored) + " stored");
  }
  // Nothing has changed in this case, so nothing is announced or drawn.
  if (stored == 0) return 0;

  AnnounceChange();
  CheckStackableSlots();
  ResourceToast(*item, stored);
  if (isOpenInventory_) {
    RefreshInventoryView();
    // The slot that received the item, where the window now shows it.
    if (Slot* received = FirstSlotWith(item)) {
      // The widget index is an index into viewedItems_, which may be filtered and has its gaps
      // closed, so the slot is looked up by address and not by its place in items_.
      for (size_t k = 0; k < viewedItems_.size() && k < slots_.size(); ++k) {
        if (viewedItems_[k].get() == received) Pop(slots_[k], kAddPopTime);
      }
    }
  } else {
    // With the window closed, the hotbar still has to show the new size of a stack it mirrors.
    RefreshHotbarAndActive();
  }
  return stored;
}

// All or nothing: when the units are not there, it returns false and changes nothing. An emptied
// slot keeps its place in items_; the gap is not closed here as it is in DeleteItem.
bool InventoryManager::Remove(Item* item, int count, bool isShowThought) {
  if (item == nullptr || count <= 0) {
    engine::Log::Error("Refused to remove " + Count(count) + " of " + Describe(item) +
                       " from the inventory: the count must be positive");
    return false;
  }
  // A stackable item comes from its first slot only. A non-stackable one
  // sits one unit per slot, so its units come from as many slots as needed,
  // in backpack order.
  if (!CanRemove(item, count)) {
    engine::Log::Error("Попытка удалить из инвентаря объект в количестве, которого там нет");
    return false;
  }
  // Two axes taken from a backpack of axe, rope, axe come from the first and the third slot, one
  // unit each.
  int left = count;
  for (const auto& slot : items_) {
    if (left == 0) break;
    if (slot->GetItem() != item) continue;
    const int taken = std::min(left, slot->Quantity());
    // A slot that empties takes its mirrors with it: no hotbar entry,
    // garment or held item may go on showing it.
    if (taken == slot->Quantity()) ClearItemFromPanels(slot.get());
    // The mirrors are cleared before this line because ClearItemFromPanels compares the slot's
    // item and condition, which have to be still in place.
    slot->SubQuantity(taken);
    left -= taken;
  }
  const float weight = item->Weight * static_cast<float>(count);
  if (weight > 0.0f) weightHandler_->RemoveWeight(weight);
  AnnounceChange();
  RefreshInventoryView();
  if (isShowThought) ResourceToast(*item, -count);
  return true;
}

// Looks at the units Remove would take: the total over the slots for a non-stackable item, the
// first slot alone for a stack. Remove relies on this test before it changes anything.
bool InventoryManager::CanRemove(const Item* item, int count) const {
  if (item == nullptr || count <= 0) return false;
  if (!item->IsStackable) return GetItemCount(item) >= count;
  const Slot* stack = FirstSlotWith(item);
  return stack != nullptr && stack->Quantity() >= count;
}

bool InventoryManager::FitsAfterTaking(const std::vector<std::pair<Item*, int>>& taken, const Item* added,
                                       int count) const {
  if (added == nullptr || count <= 0) return false;
  // Plays the exchange through on a copy of the quantities, with left[i] as the units remaining in
  // position i. The backpack is not touched and no message is shown, so this can be asked before
  // anything is paid.
  std::vector<int> left(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) left[i] = items_[i]->IsEmpty() ? 0 : items_[i]->Quantity();
  float weight = weightHandler_->CurrentWeight();
  for (const auto& [item, units] : taken) {
    // CanRemove looks at the real backpack and not at `left`, so the units of one item must come
    // as a single pair to be counted right.
    if (!CanRemove(item, units)) return false;
    int rest = units;
    for (size_t i = 0; i < items_.size() && rest > 0; ++i) {
      if (left[i] == 0 || items_[i]->GetItem() != item) continue;
      const int part = std::min(rest, left[i]);
      left[i] -= part;
      rest -= part;
    }
    weight -= item->Weight * static_cast<float>(units);
  }
  if (!WeightHandler::WithinLimit(weight + added->Weight * static_cast<float>(count), maxOverWeight_)) return false;
  int free = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    // A stack with units remaining takes in any count. One that would be used up completely counts
    // as a free position instead.
    if (left[i] > 0 && added->IsStackable && items_[i]->GetItem() == added) return true;
    if (left[i] == 0) ++free;
  }
  // free includes the positions emptied by the taking: giving up a whole stack makes room for one
  // axe even in a full backpack. Three axes need three positions, a stack needs one.
  return added->IsStackable ? free >= 1 : free >= count;
}

// Counts over all slots, also for stackable items, whereas CanRemove and Remove look only at a
// stack's first slot. Null gives 0.
int InventoryManager::GetItemCount(const Item* item) const {
  int total = 0;
  for (const auto& slot : items_) {
    if (item != nullptr && slot->GetItem() == item) total += slot->Quantity();
  }
  return total;
}

// Accepts a backpack slot or one of its mirrors and works on the backpack slot either way. A count
// above what is there is cut down: 5 of a stack of 3 deletes 3 and shows -3.
void InventoryManager::DeleteItem(Slot* deletedItem, int count) {
  if (deletedItem == nullptr) return;
  if (count <= 0) {
    engine::Log::Error("Refused to delete " + Count(count) + " of " +
                       Describe(deletedItem->GetItem()) + ": the count must be positive");
    return;
  }
  Slot* target = deletedItem->LinkedSlot() ? deletedItem->LinkedSlot() : deletedItem;
  if (target->IsEmpty()) return;
  Item* item = target->GetItem();
  // A slot with an item but a quantity of 0 counts as one unit, so it still goes through the
  // clearing below.
  const int removed = std::min(count, std::max(target->Quantity(), 1));
  ResourceToast(*item, -removed);

  // Units outside items_ are not part of the carried weight, so the weight is changed only for a
  // backpack slot.
  const bool inBackpack = InBackpack(target);
  const float weight = item->Weight * static_cast<float>(removed);
  if (removed >= target->Quantity()) {
    // Before Clear, because the panels are matched by the item and condition the slot still has.
    ClearItemFromPanels(target);
    if (inBackpack) {
      if (weight > 0.0f) weightHandler_->RemoveWeight(weight);
      target->Clear();
    }
  } else {
    if (inBackpack && weight > 0.0f) weightHandler_->RemoveWeight(weight);
    target->SubQuantity(removed);
  }
  AnnounceChange();
  CheckStackableSlots();
  CheckEmptySlots();
  RefreshInventoryView();
}

// Spreads a change already made to items_ and the weight. It draws no slots, so callers refresh
// the view themselves afterwards.
void InventoryManager::AnnounceChange() {
  OnChangeWeight.Invoke(weightHandler_->WeightLoad());
  OnChangeCounters.Invoke(items_);
  if (CraftWindow* craft = craftWindow_.Get()) craft->UpdateReceipts();
}

// Folds later stacks into the first one of the same item. Wood 5 at position 1 and wood 3 at
// position 4 become 8 at position 1 and an empty position 4. The total weight stays the same, the
// first stack keeps its condition, and mirrors of the later stack are cleared, not linked anew.
void InventoryManager::CheckStackableSlots() {
  for (size_t i = 0; i < items_.size(); ++i) {
    Slot& first = *items_[i];
    if (first.IsEmpty() || !first.GetItem()->IsStackable) continue;
    for (size_t j = i + 1; j < items_.size(); ++j) {
      Slot& later = *items_[j];
      if (later.GetItem() != first.GetItem()) continue;
      ClearItemFromPanels(&later);
      // Reads the quantity of the later stack, so it has to come before that stack is cleared.
      first.AddQuantity(later.Quantity());
      later.Clear();
      engine::Log::Info("Find stackable slots #" + std::to_string(i) + " and " + std::to_string(j));
    }
  }
}

// Moves the filled slots to the front in their old order: axe, empty, rope becomes axe, rope,
// empty. Only the shared pointers change places; the slot objects stay where they are in memory,
// so links and pending handles to them remain valid, and the list keeps its length.
void InventoryManager::CloseGaps(SlotList& slots) {
  std::stable_partition(slots.begin(), slots.end(), [](const auto& s) { return !s->IsEmpty(); });
}

void InventoryManager::CheckEmptySlots() { CloseGaps(items_); }

// Adds the weight up anew from the backpack and replaces the running total, which also removes
// rounding left by single additions and removals. Pieces in overflow_ are not counted.
void InventoryManager::UpdateWeight() {
  float total = 0.0f;
  for (const auto& slot : items_) total += slot->Weight();
  weightHandler_->UpdateWeight(total);
  OnChangeWeight.Invoke(weightHandler_->WeightLoad());
}

// Items are compared by address, so two slots match when they refer to the same item object. The
// test for null keeps a missing item from matching an empty slot.
Slot* InventoryManager::TryToGetContainableItem(const SlotList& slots, const Item* item) {
  if (item == nullptr) return nullptr;
  for (const auto& slot : slots) {
    if (slot->GetItem() == item) return slot.get();
  }
  return nullptr;
}

// Gives 0 both for the first slot and for a slot that is not in the list; where the difference
// matters, membership has to be tested separately.
int InventoryManager::GetSlotNumber(const SlotList& slots, const Slot* slot) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].get() == slot) return static_cast<int>(i);
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Trash

void InventoryManager::DeleteToTrash(Slot* deletedItem, int count, bool needToConfirm) {
  if (deletedItem == nullptr || deletedItem->IsEmpty()) return;
  if (count <= 0) {
    engine::Log::Error("Refused to throw away " + Count(count) + " of " +
                       Describe(deletedItem->GetItem()) + ": the count must be positive");
    return;
  }
  InventorySliderView* slider = confirmationWindow_.Get();
  // The count only decides whether to ask; the number thrown away comes from the slider. A single
  // unit, a call without confirmation or a scene without the slider goes straight to DropToTrash.
  if (count > 1 && needToConfirm && slider != nullptr) {
    // One drop waits at a time: a second subscription would make one
    // confirmation throw away twice.
    if (dropPending_) {
      engine::Log::Warning("A drop already waits for the quantity slider; " +
                           Describe(deletedItem->GetItem()) + " is not thrown away");
      return;
    }
    dropPending_ = true;
    // Three facts are kept for the confirmation: the weak handle tells whether the slot still
    // exists, the flag tells whether that handle ever had an owner (a slot outside a shared
    // pointer gives an expired one from the start), and the raw pointer is used just for
    // comparison.
    pendingDrop_ = deletedItem->weak_from_this();
    pendingDropShared_ = !pendingDrop_.expired();
    pendingDropRaw_ = deletedItem;
    slider->ShowPanel(deletedItem, GroupOperationTypes::Delete);
    slider->OnConfirm.Add(this, &InventoryManager::ConfirmDropping);
    slider->OnCancel.Add(this, &InventoryManager::CancelDropping);
    return;
  }
  DropToTrash(deletedItem, count);
}

void InventoryManager::ConfirmDropping(Slot* slot, int count) {
  // Unsubscribes first, so every return below leaves the slider free for the next drop.
  // CancelDropping resets only dropPending_, and the pending handle and pointer can still be read
  // here.
  CancelDropping();
  // The slot the slider was opened for must still be there (a slot owned by
  // a collection is checked through its weak handle).
  const bool gone = pendingDropShared_ && pendingDrop_.expired();
  if (slot == nullptr || slot != pendingDropRaw_ || gone) {
    engine::Log::Warning("The slot to throw away is gone; nothing is thrown away");
    return;
  }
  if (count <= 0) {
    engine::Log::Error("Refused to throw away " + Count(count) + " units: the count must be positive");
    return;
  }
  DropToTrash(slot, count);
}

void InventoryManager::CancelDropping() {
  dropPending_ = false;
  if (InventorySliderView* slider = confirmationWindow_.Get()) {
    slider->OnConfirm.Remove(this, &InventoryManager::ConfirmDropping);
    slider->OnCancel.Remove(this, &InventoryManager::CancelDropping);
  }
}

// The slot must not be null. A mirror may be passed: quantity and condition are read from the
// backpack slot it links to, and DeleteItem follows the same link.
bool InventoryManager::DropToTrash(Slot* slot, int count) {
  if (slot->IsEmpty()) return false;
  const Slot* target = slot->LinkedSlot() ? slot->LinkedSlot() : slot;
  // Never more than is there, or the trash would hold units the backpack
  // never had.
  const int units = std::min(count, target->Quantity());
  if (units <= 0) return false;
  // The trash takes the units before the backpack gives them up. When it refuses, the return
  // leaves the backpack as it was; in the other order the units would be lost.
  if (!AddItemToTrashHolder(slot->GetItem(), units, target->Condition())) return false;
  DeleteItem(slot, units);
  return true;
}

// Fills the trash and nothing more. On true the caller has to take the same units out of their
// source, as DropToTrash does.
bool InventoryManager::AddItemToTrashHolder(Item* item, int count, int condition) {
  if (item == nullptr || count <= 0) {
    engine::Log::Error("Refused to put " + Count(count) + " of " + Describe(item) +
                       " into the trash: the count must be positive");
    return false;
  }
  InventoryTrashHolder* holder = trash_.Get();
  if (holder == nullptr || !holder->TryToAddItem(Slot(item, count, condition))) {
    engine::Log::Warning("Не получается добавить предмет в мусорку");
    return false;
  }
  UpdateWeight();
  OnAddToTrash.Invoke();
  return true;
}

// ---------------------------------------------------------------------------
// Hit test

Slot* InventoryManager::GetClosestSlot(float distance, engine::Vec2 screenPoint) const {
  // Squared distance from the point to a shown widget's centre; -1 for a
  // widget that is not there or not shown.
  auto reach = [&](const engine::Ref<engine::SceneObject>& widget) -> float {
    const engine::SceneObject* object = widget.Get();
    if (object == nullptr || !object->ActiveInHierarchy()) return -1.0f;
    // Only a UiRect has a rectangle on the screen; an object with a plain transform cannot be hit.
    const auto* rect = dynamic_cast<const engine::UiRect*>(&object->transform());
    if (rect == nullptr) return -1.0f;
    const engine::Vec2 centre = rect->WorldRect().Center();
    const float dx = centre.x - screenPoint.x;
    const float dy = centre.y - screenPoint.y;
    return dx * dx + dy * dy;
  };
  // The best match outside the hotbar. On equal distances the widget considered first stays,
  // because a later one has to be strictly nearer.
  Slot* nearest = nullptr;
  float nearestReach = 0.0f;
  auto consider = [&](const engine::Ref<engine::SceneObject>& widget, Slot* slot) {
    const float d = reach(widget);
    if (d < 0.0f || slot == nullptr) return;
    if (nearest == nullptr || d < nearestReach) {
      nearest = slot;
      nearestReach = d;
    }
  };
  // Widget k shows viewedItems_[k], so the answer is the slot the player sees there, not the one
  // at position k of items_.
  for (size_t k = 0; k < slots_.size() && k < viewedItems_.size(); ++k) consider(slots_[k], viewedItems_[k].get());
  // The cells of the panel take part only while a container is open.
  if (IsWorkWithContainer()) {
    for (size_t k = 0; k < containerSlots_.size() && k < containerItems_.size(); ++k) {
      consider(containerSlots_[k], containerItems_[k].get());
    }
  }
  consider(trashSlot_, trashItem_.get());
  consider(headSlot_, headItem_.get());
  consider(bodySlot_, bodyItem_.get());
  consider(legsSlot_, legsItem_.get());
  consider(feetSlot_, feetItem_.get());

  // The hotbar is searched separately because it has a wider reach than the other widgets.
  HotbarSlot* hotbar = nullptr;
  float hotbarReach = 0.0f;
  for (size_t k = 0; k < hotbarSlots_.size() && k < hotbarItems_.size(); ++k) {
    const float d = reach(hotbarSlots_[k]);
    if (d >= 0.0f && (hotbar == nullptr || d < hotbarReach)) {
      hotbar = hotbarItems_[k].get();
      hotbarReach = d;
    }
  }
  constexpr float kHotbarReach = 1.3f;
  constexpr float kTrashReach = 1.5f;
  // `distance` is compared with squared distances, so it is a squared length itself: a radius of
  // 50 is passed as 2500. The hotbar then reaches to 3250, which is a radius of about 57.
  const bool candidateNear = nearest != nullptr && nearestReach <= distance;
  const bool hotbarNear = hotbar != nullptr && hotbarReach <= kHotbarReach * distance;
  if (!candidateNear && !hotbarNear) return nullptr;
  // When something is in reach, the nearer of the two finds wins, and a tie goes to the slot
  // outside the hotbar.
  if (hotbar == nullptr || (nearest != nullptr && hotbarReach >= nearestReach)) return nearest;
  if (hotbarNear) return hotbar;
  const float trash = reach(trashSlot_);
  if (trash >= 0.0f && trash <= kTrashReach * distance) return trashItem_.get();
  return nullptr;
}

// ---------------------------------------------------------------------------
// Widgets

std::vector<engine::SceneObject*> InventoryManager::SlotWidgets() const {
  std::vector<engine::SceneObject*> out;
  auto add = [&out](const engine::Ref<engine::SceneObject>& w) {
    if (engine::SceneObject* o = w.Get()) out.push_back(o);
  };
  for (const auto& w : slots_) add(w);
  for (const auto& w : hotbarSlots_) add(w);
  for (const auto& w : containerSlots_) add(w);
  // activeSlot_ is left out: once an item is held it refers to a hotbar widget that is already in
  // the list.
  for (const auto* w : {&trashSlot_, &headSlot_, &bodySlot_, &legsSlot_, &feetSlot_}) add(*w);
  return out;
}

// The way back from a slot to the widget drawing it. Backpack slots are searched in viewedItems_,
// so one hidden by the filter gives null, as do container cells beyond the panel and the held
// item's own slot.
engine::SceneObject* InventoryManager::WidgetOf(const Slot* slot) const {
  if (slot == nullptr) return nullptr;
  for (size_t k = 0; k < slots_.size() && k < viewedItems_.size(); ++k) {
    if (viewedItems_[k].get() == slot) return slots_[k].Get();
  }
  for (size_t k = 0; k < hotbarSlots_.size() && k < hotbarItems_.size(); ++k) {
    if (hotbarItems_[k].get() == slot) return hotbarSlots_[k].Get();
  }
  for (size_t k = 0; k < containerSlots_.size() && k < containerItems_.size(); ++k) {
    if (containerItems_[k].get() == slot) return containerSlots_[k].Get();
  }
  if (slot == trashItem_.get()) return trashSlot_.Get();
  for (ClothTypes position : {ClothTypes::Head, ClothTypes::Body, ClothTypes::Legs, ClothTypes::Shoes}) {
    if (ClothesAt(position) == slot) return ClothesWidget(position);
  }
  return nullptr;
}

engine::SceneObject* InventoryManager::ClothesWidget(ClothTypes position) const {
  switch (position) {
    case ClothTypes::Head:
      return headSlot_.Get();
    case ClothTypes::Body:
      return bodySlot_.Get();
    case ClothTypes::Legs:
      return legsSlot_.Get();
    case ClothTypes::Shoes:
      return feetSlot_.Get();
  }
  return nullptr;
}

engine::SceneObject* InventoryManager::HotbarWidget(int number) const {
  if (number < 0 || static_cast<size_t>(number) >= hotbarSlots_.size()) return nullptr;
  return hotbarSlots_[static_cast<size_t>(number)].Get();
}

// Marks the matching slots by drawing them again with the third argument true. Nothing is unmarked
// here; the next RefreshInventoryView draws each slot with false and so takes the marks off.
void InventoryManager::UpdateRepairableSlots(ItemFilterType category) {
  InventorySlotView* view = slotView_.Get();
  if (view == nullptr) return;
  for (size_t k = 0; k < slots_.size() && k < viewedItems_.size(); ++k) {
    const Slot& slot = *viewedItems_[k];
    engine::SceneObject* widget = slots_[k].Get();
    if (slot.IsEmpty() || widget == nullptr) continue;
    const bool repairable = slot.GetItem()->ItemType == category && slot.Condition() < kFullCondition;
    if (repairable) view->UpdateSlotView(widget, slot, true, false);
  }
}

// ---------------------------------------------------------------------------
// Open container

ItemsContainer* InventoryManager::OpenContainer() const {
  const ContainerItemsManager* bridge = containerManager_.Get();
  return bridge != nullptr && bridge->IsContainerOpen() ? bridge->CurrentContainer() : nullptr;
}

// Goes by address and includes the cells the panel has no widget for. It keeps cells of a
// container that has since been closed or replaced from being taken from.
bool InventoryManager::IsOpenContainerCell(const Slot* slot) const {
  if (slot == nullptr || OpenContainer() == nullptr) return false;
  auto holds = [slot](const auto& cells) {
    return std::any_of(cells.begin(), cells.end(), [slot](const auto& c) { return c.get() == slot; });
  };
  return holds(containerItems_) || holds(hiddenContainerItems_);
}

void InventoryManager::SetContainerSlots(const std::vector<std::shared_ptr<ContainerSlot>>& cells) {
  if (cells.size() > containerItems_.size()) {
    engine::Log::Warning("The container holds " + Count(static_cast<int>(cells.size())) + " cells; the panel shows " +
                         Count(static_cast<int>(containerItems_.size())) + " and keeps the rest unseen");
  }
  // The cells are shared with the caller, not copied, so what is moved in the panel changes those
  // very objects. Missing or null cells become empty ones, which keeps containerItems_ at one
  // non-null cell for each widget.
  for (size_t k = 0; k < containerItems_.size(); ++k) {
    containerItems_[k] = k < cells.size() && cells[k] ? cells[k] : std::make_shared<ContainerSlot>();
  }
  hiddenContainerItems_.clear();
  // With 10 widgets and 12 cells the last two go here. They are not drawn but are still saved and
  // still emptied by TakeAllFromContainer.
  for (size_t k = containerItems_.size(); k < cells.size(); ++k) {
    if (cells[k]) hiddenContainerItems_.push_back(cells[k]);
  }
  // ShownContainerCells never answers less than the number stored here, so the count of the
  // container shown before has to be dropped first.
  shownContainerCells_ = 0;
  shownContainerCells_ = ShownContainerCells();
}

// Returns copies of the filled cells, the shown ones first and then the hidden ones. Gaps are left
// out, so positions in the result need not match the panel.
InventoryManager::SlotList InventoryManager::GetContainerSlots() const {
  SlotList out;
  for (const auto* cells : {&containerItems_, &hiddenContainerItems_}) {
    for (const auto& cell : *cells) {
      if (cell && !cell->IsEmpty()) {
        out.push_back(std::make_shared<Slot>(cell->GetItem(), cell->Quantity(), cell->Condition()));
      }
    }
  }
  return out;
}

// Puts new empty cells in place of the old ones. Clearing the old ones instead would empty cells
// that are shared with the container they came from.
void InventoryManager::ClearContainerSlots() {
  for (auto& cell : containerItems_) cell = std::make_shared<ContainerSlot>();
  hiddenContainerItems_.clear();
  shownContainerCells_ = 0;
}

int InventoryManager::ShownContainerCells() const {
  const int widgets = static_cast<int>(containerItems_.size());
  const ItemsContainer* container = OpenContainer();
  if (container == nullptr) return 0;
  int last = 0;
  for (int k = 0; k < widgets; ++k) {
    if (!containerItems_[static_cast<size_t>(k)]->IsEmpty()) last = k + 1;
  }
  // The stored count is part of the maximum, so an open panel grows but does not shrink when its
  // last cells are emptied.
  int shown = std::max({shownContainerCells_, last, static_cast<int>(container->ContainerSlots().size())});
  // A container that accepts items shows at least one free cell after the last filled one. Four
  // own cells, all filled, in a panel of 10 give 5, or 8 if the view asks for at least 8; the
  // number of widgets is the upper limit.
  if (CheckContainerIsPlaceable()) {
    const ContainerItemsView* view = containerView_.Get();
    shown = std::max({shown, last + 1, view != nullptr ? view->MinPlaceableCells() : 0});
  }
  return std::min(shown, widgets);
}

// Also hides the whole panel: with no container open the count is 0 and every cell widget is
// switched off. The grid is fitted again only when the count changes.
void InventoryManager::UpdateContainerView() {
  const bool open = OpenContainer() != nullptr;
  const int shown = open ? ShownContainerCells() : 0;
  if (open && shown != shownContainerCells_) {
    shownContainerCells_ = shown;
    if (ContainerItemsView* view = containerView_.Get()) view->FitGrid(shown);
  }
  for (size_t k = 0; k < containerSlots_.size(); ++k) {
    engine::SceneObject* widget = containerSlots_[k].Get();
    if (widget == nullptr) continue;
    const bool visible = static_cast<int>(k) < shown;
    if (widget->ActiveSelf() != visible) widget->SetActive(visible);
    if (visible && k < containerItems_.size()) DrawSlot(containerSlots_[k], *containerItems_[k], false);
  }
}

bool InventoryManager::HaveFreeSpaceInContainer(const Slot& slot) const {
  const ContainerItemsManager* bridge = containerManager_.Get();
  return bridge != nullptr && bridge->CheckFreeSpaceForWeight(slot.Weight());
}

bool InventoryManager::CheckContainerIsPlaceable() const {
  const ContainerItemsManager* bridge = containerManager_.Get();
  return bridge != nullptr && bridge->CheckContainerIsPlaceable();
}

// Adds the units to the open container but leaves the source alone; on true the caller removes
// them there. Whether the container accepts items and has room for the weight is tested by the
// caller, as ReplaceSlot does.
bool InventoryManager::AddToContainer(const Slot& slot) {
  ContainerItemsManager* bridge = containerManager_.Get();
  if (slot.IsEmpty() || slot.Quantity() <= 0) return false;
  Item* item = slot.GetItem();
  engine::Log::Info("Add to container " + Describe(item) + ":" + Count(slot.Condition()));
  if (OpenContainer() == nullptr) {
    engine::Log::Warning("No container is open; " + Describe(item) + " is not put into one");
    return false;
  }
  ContainerSlot* target = nullptr;
  if (item->IsStackable) {
    for (const auto& cell : containerItems_) {
      if (cell->GetItem() == item) {
        target = cell.get();
        break;
      }
    }
  }
  // Joining a stack keeps the cell's condition, and the condition of the added units is not used.
  if (target != nullptr) {
    target->AddQuantity(slot.Quantity());
  } else {
    for (const auto& cell : containerItems_) {
      if (cell->IsEmpty()) {
        target = cell.get();
        break;
      }
    }
    if (target == nullptr) {
      engine::Log::Warning("The container has no free cell for " + Describe(item) + "; nothing is put in");
      return false;
    }
    target->AddItem(item, slot.Quantity(), slot.Condition());
    engine::Log::Info("Added: " + Describe(item) + ":" + Count(slot.Condition()));
  }
  // The bridge needs no test for null, since OpenContainer gives a container only when the bridge
  // exists.
  bridge->AddWeight(item->Weight * static_cast<float>(slot.Quantity()));
  UpdateContainerView();
  return true;
}

// Moves up to `count` units into the backpack and returns how many arrived. Weight is all or
// nothing: if the units asked for are too heavy together, none is taken. Backpack positions are
// not: whatever finds no place goes back to the cell.
int InventoryManager::TakeFromContainerCell(Slot& cell, int count) {
  if (cell.IsEmpty() || count <= 0 || !IsOpenContainerCell(&cell)) return 0;
  Item* item = cell.GetItem();
  // Coins never enter the backpack: they are credited, the whole cell.
  if (item->ItemType == ItemFilterType::Money) {
    const int coins = cell.Quantity();
    return TakeMoneyFromContainerCell(cell, OnGettingMoney) ? coins : 0;
  }
  const int units = std::min(count, cell.Quantity());
  if (!HasFreeWeightToAdd(item, units)) return 0;
  // Item and condition are read while the cell is still filled, because the units that are put
  // back need them.
  const int condition = cell.Condition();
  // The units leave the cell before the backpack's refresh draws it.
  cell.SubQuantity(units);
  const int stored = Add(item, units, condition);
  // Example: three axes with two free positions. The cell drops to 0, Add stores 2, one axe is put
  // back, and the container gets lighter by two.
  if (stored < units) {
    // No free backpack position for the rest: it stays in the cell.
    if (cell.IsEmpty()) {
      cell.AddItem(item, units - stored, condition);
    } else {
      cell.AddQuantity(units - stored);
    }
  }
  if (stored > 0) {
    if (ContainerItemsManager* bridge = containerManager_.Get()) {
      bridge->RemoveWeight(item->Weight * static_cast<float>(stored));
    }
  }
  UpdateContainerView();
  return stored;
}

// The event does the crediting, and the balance is read before and after to see whether it
// happened. With 100 owned and 25 coins, the answer is true from 125 on. The listener must credit
// before Invoke returns, or this reports a failure. The sum is done in long long so that a large
// balance does not overflow.
bool InventoryManager::CreditCoins(const engine::Event<int>& event, int count) {
  const SaveSystem* balance = SaveSystem::Instance();
  if (count <= 0 || balance == nullptr || !event.HasListeners()) return false;
  const long long before = balance->GetMoney();
  event.Invoke(count);
  return static_cast<long long>(balance->GetMoney()) >= before + count;
}

bool InventoryManager::TakeMoneyFromContainerCell(Slot& cell, const engine::Event<int>& event) {
  if (cell.IsEmpty() || !IsOpenContainerCell(&cell)) return false;
  // Read before the cell is cleared, since an empty cell has no weight left to take off the
  // container.
  const float weight = cell.Weight();
  if (!CreditCoins(event, cell.Quantity())) {
    engine::Log::Warning("The coins were not credited; they stay in the container");
    return false;
  }
  cell.Clear();
  if (ContainerItemsManager* bridge = containerManager_.Get()) bridge->RemoveWeight(weight);
  RefreshInventoryView();
  return true;
}

// Moves a whole slot across, and the slot's class gives the direction: a ContainerSlot goes to the
// backpack, any other slot to the open container.
void InventoryManager::ReplaceSlot(Slot* slot) {
  if (slot == nullptr || slot->IsEmpty()) return;
  if (OpenContainer() == nullptr) {
    engine::Log::Warning("No container is open; " + Describe(slot->GetItem()) + " is not moved");
    return;
  }
  if (dynamic_cast<ContainerSlot*>(slot) == nullptr) {
    // A container that takes nothing says so, whatever room it has.
    if (!CheckContainerIsPlaceable()) {
      Thought(Localize(LocalizationIDs::Thought_CantPlaceInShopContainer));
    } else if (!HaveFreeSpaceInContainer(*slot)) {
      Thought(Localize(LocalizationIDs::Thought_NotEnoughSpaceInContainer));
    } else if (AddToContainer(*slot)) {
      // The removal shows the toast.
      DeleteItem(slot, slot->Quantity());
    }
  } else {
    TakeFromContainerCell(*slot, slot->Quantity());
  }
  RefreshInventoryView();
}

// True means that units were taken or that the slider was opened; in the second case nothing has
// moved yet. One unit, or a scene without a slider, is taken without asking.
bool InventoryManager::TryToAddFromContainer(Slot* slot) {
  if (slot == nullptr || slot->IsEmpty() || !IsOpenContainerCell(slot)) return false;
  if (slot->Quantity() < 2) return TakeFromContainerCell(*slot, slot->Quantity()) > 0;
  InventorySliderView* slider = confirmationWindow_.Get();
  if (slider == nullptr) return TakeFromContainerCell(*slot, slot->Quantity()) > 0;
  // One question at a time: a second subscription would take twice.
  if (slider->IsOpen() || takePending_) return false;
  takePending_ = true;
  // A weak handle, so that a cell replaced while the slider is open is noticed in
  // ConfirmAddFromContainer.
  pendingTake_ = slot->weak_from_this();
  slider->ShowPanel(slot, GroupOperationTypes::Move);
  slider->OnConfirm.Add(this, &InventoryManager::ConfirmAddFromContainer);
  slider->OnCancel.Add(this, &InventoryManager::CancelAddFromContainer);
  return true;
}

void InventoryManager::ConfirmAddFromContainer(Slot* slot, int count) {
  // Has to be locked before CancelAddFromContainer, which resets the handle. The lock also keeps
  // the cell alive until this method ends.
  const std::shared_ptr<Slot> asked = pendingTake_.lock();
  CancelAddFromContainer();
  if (slot == nullptr || asked.get() != slot || slot->IsEmpty()) {
    engine::Log::Warning("The container cell to take from is gone; nothing is taken");
    return;
  }
  if (count <= 0) return;
  TakeFromContainerCell(*slot, count);
  RefreshInventoryView();
}

void InventoryManager::CancelAddFromContainer() {
  takePending_ = false;
  pendingTake_.reset();
  if (InventorySliderView* slider = confirmationWindow_.Get()) {
    slider->OnConfirm.Remove(this, &InventoryManager::ConfirmAddFromContainer);
    slider->OnCancel.Remove(this, &InventoryManager::CancelAddFromContainer);
  }
}

// Empties the shown and the hidden cells. An item too heavy or without a free position stays where
// it is and the loop goes on with the next cell. Taking changes the cells but not the lists, so
// they can be walked meanwhile.
void InventoryManager::TakeAllFromContainer() {
  if (OpenContainer() == nullptr) return;
  std::vector<Slot*> money;
  int coins = 0;
  for (const auto* cells : {&containerItems_, &hiddenContainerItems_}) {
    for (const auto& cell : *cells) {
      if (cell->IsEmpty()) continue;
      if (cell->GetItem()->ItemType == ItemFilterType::Money) {
        // Coins are only counted in the loop, so the crediting event is sent once with the sum and
        // not once for each cell.
        money.push_back(cell.get());
        coins += cell->Quantity();
        continue;
      }
      TakeFromContainerCell(*cell, cell->Quantity());
    }
  }
  // One credit for all the coins; they leave their cells only once credited.
  if (coins > 0) {
    if (CreditCoins(OnGettingMoney, coins)) {
      float weight = 0.0f;
      for (Slot* cell : money) {
        weight += cell->Weight();
        cell->Clear();
      }
      if (ContainerItemsManager* bridge = containerManager_.Get()) bridge->RemoveWeight(weight);
    } else {
      engine::Log::Warning("The coins were not credited; they stay in the container");
    }
  }
  RefreshInventoryView();
}

// Uses the first backpack slot with the item, which need not be the slot the units just went into
// when the item does not stack.
void InventoryManager::UseAfterAddFromContainer(Item* item) {
  Slot* slot = FirstSlotWith(item);
  ItemUsageController* usage = Usage();
  if (slot != nullptr && usage != nullptr) usage->Use(slot, nullptr);
}

// ---------------------------------------------------------------------------
// Containers

void InventoryManager::PruneContainers() {
  std::erase_if(containers_, [](const engine::Ref<ItemsContainer>& c) { return c.Get() == nullptr || !c->IsAlive(); });
}

// Drops destroyed containers before answering. The reference shows the live list, so it changes
// with the next container that is added, saved or loaded.
const std::vector<engine::Ref<ItemsContainer>>& InventoryManager::Containers() {
  PruneContainers();
  return containers_;
}

// Remembers the container, and a second call with the same one adds nothing. No record is written
// here.
void InventoryManager::SaveContainerToManager(ItemsContainer* container) {
  if (container == nullptr || !container->IsAlive()) return;
  PruneContainers();
  const bool kept = std::any_of(containers_.begin(), containers_.end(),
                                [container](const auto& c) { return c.Get() == container; });
  if (!kept) containers_.emplace_back(container);
}

// ---------------------------------------------------------------------------
// Refresh

void InventoryManager::DrawSlot(const engine::Ref<engine::SceneObject>& widget, const Slot& slot,
                                bool chosen) {
  InventorySlotView* view = slotView_.Get();
  engine::SceneObject* object = widget.Get();
  if (view == nullptr || object == nullptr) return;
  // The item a drag is moving is drawn under the finger, its slot empty.
  const InventoryDragHandler* drag = dragHandler_.Get();
  if (drag != nullptr && drag->IsDragged(&slot)) {
    // The widget is drawn from a temporary empty slot; the real one keeps its item until the drag
    // is finished.
    view->UpdateSlotView(object, Slot(), false, false);
    return;
  }
  view->UpdateSlotView(object, slot, false, chosen);
}

// Brings everything on the screen in line with items_. viewedItems_ is a list of its own, so
// closing its gaps packs the window without moving anything in the backpack.
void InventoryManager::RefreshInventoryView() {
  viewedItems_ = filter_ ? filter_->GetFilteredItems(items_) : items_;
  CloseGaps(viewedItems_);
  const Slot empty;
  for (size_t k = 0; k < slots_.size(); ++k) {
    // The filter may return fewer slots than there are widgets; the remaining widgets are drawn
    // empty so that they do not keep old pictures.
    DrawSlot(slots_[k], k < viewedItems_.size() ? *viewedItems_[k] : empty, false);
  }
  UpdateWeight();
  // RefreshHotbar has to run before RefreshActive: it draws the held item's widget as not chosen,
  // and RefreshActive then draws the same widget again as chosen.
  RefreshHotbar();
  RefreshClothes();
  RefreshActive();
  if (IsWorkWithContainer()) UpdateContainerView();
}

void InventoryManager::RefreshHotbarAndActive() {
  RefreshHotbar();
  RefreshActive();
}

void InventoryManager::RefreshHotbar() {
  for (size_t i = 0; i < hotbarItems_.size(); ++i) {
    HotbarSlot& entry = *hotbarItems_[i];
    // An entry lives on only while its backpack slot still holds the same item, with units and
    // condition left. Values are copied from the backpack slot to the entry, not back, so a change
    // written to an entry alone is overwritten here.
    if (!entry.IsEmpty()) {
      const Slot* linked = entry.LinkedSlot();
      if (linked != nullptr && linked->GetItem() == entry.GetItem() && linked->Quantity() != 0 &&
          linked->Condition() != 0) {
        entry.UpdateConditionFromLinkedSlot();
        entry.UpdateQuantityFromLinkedSlot();
      } else {
        entry.Clear();
      }
    }
    if (i < hotbarSlots_.size()) DrawSlot(hotbarSlots_[i], entry, false);
  }
}

void InventoryManager::RefreshClothes() {
  const std::pair<ClothSlot*, engine::Ref<engine::SceneObject>*> positions[] = {
      {headItem_.get(), &headSlot_},
      {bodyItem_.get(), &bodySlot_},
      {legsItem_.get(), &legsSlot_},
      {feetItem_.get(), &feetSlot_}};
  for (const auto& [position, widget] : positions) {
    if (!position->IsEmpty()) {
      const Slot* linked = position->LinkedSlot();
      // A garment whose backpack slot is gone is no longer worn.
      if (linked != nullptr && linked->GetItem() == position->GetItem()) {
        position->UpdateConditionFromLinkedSlot();
      } else {
        position->Clear();
      }
    }
    DrawSlot(*widget, *position, false);
  }
  // Runs on every refresh and after the checks above, so garments taken off there are already gone
  // from what the handler sees.
  clothes_->UpdateClothes(headItem_.get(), bodyItem_.get(), legsItem_.get(), feetItem_.get());
}

void InventoryManager::RefreshActive() {
  if (activeItem_->IsEmpty()) return;
  const Slot* linked = activeItem_->LinkedSlot();
  if (linked == nullptr) {
    engine::Log::Warning("Try to update condition without linked slot for item " +
                         engine::NameOf(activeItem_->GetItem()->LocalName));
  }
  if (linked == nullptr || linked->GetItem() != activeItem_->GetItem()) {
    // The backpack slot of the held item is gone: let go of the hands.
    ClearHotbarItem(activeItem_.get());
    return;
  }
  activeItem_->UpdateConditionFromLinkedSlot();
  // The held item can lack a widget, for example with an empty hotbar; it is then held without
  // being drawn.
  if (activeSlot_) DrawSlot(activeSlot_, *activeItem_, true);
}

void InventoryManager::ResourceToast(const Item& item, int count) {
  // An item without an icon shows no toast; everything else goes on.
  if (!item.Icon) return;
  if (PlayerManager* player = PlayerManager::Instance()) player->ResourceThought(item.Icon, count);
}

void InventoryManager::Thought(const std::string& text) {
  if (PlayerManager* player = PlayerManager::Instance()) player->Thought(text);
}

std::string InventoryManager::ToolThought(const Item& item, LocalizationIDs ending) const {
  return Localize(LocalizationIDs::Thought_Tool) + " " + Localize(item.LocalName) + " " +
         Localize(ending);
}

// ---------------------------------------------------------------------------
// Hotbar, held item and wear

Slot* InventoryManager::GetLinkedSlot(const Slot& slot) const {
  // Searches by item and condition and does not look at the link stored in the slot. Of two equal
  // axes it gives the first, so it serves as a last resort when no exact link is known.
  if (slot.IsEmpty()) return nullptr;
  for (const auto& candidate : items_) {
    if (candidate->GetItem() == slot.GetItem() && candidate->Condition() == slot.Condition()) {
      return candidate.get();
    }
  }
  return nullptr;
}

bool InventoryManager::CheckHotbarContainsItem(const Item* item) const {
  return item != nullptr && std::any_of(hotbarItems_.begin(), hotbarItems_.end(),
                                        [item](const auto& e) { return e->GetItem() == item; });
}

// Null only when the hotbar has no entries at all; a full hotbar gives its first entry.
HotbarSlot* InventoryManager::GetFreeSlotInHotbar() const {
  if (hotbarItems_.empty()) return nullptr;
  return hotbarItems_[static_cast<size_t>(GetFreeHotbarSlotNumber())].get();
}

// Also 0 when no entry is free, so an item placed on a full hotbar takes over the first entry.
int InventoryManager::GetFreeHotbarSlotNumber() const {
  for (size_t i = 0; i < hotbarItems_.size(); ++i) {
    if (hotbarItems_[i]->IsEmpty()) return static_cast<int>(i);
  }
  return 0;
}

// For a tool or weapon this calls TakeActiveItem, which may itself have called this method. The
// chain ends there, because the entry has just been linked and is found by FindHotbarEntryFor.
void InventoryManager::SetDefiniteHotbarSlot(HotbarSlot* hotbarSlot, const Slot& addedSlot,
                                             Slot* linkedSlot) {
  if (hotbarSlot == nullptr) return;
  hotbarSlot->AddLinkedItem(addedSlot.GetItem(), addedSlot.Quantity(), addedSlot.Condition(),
                            linkedSlot);
  if (!hotbarSlot->IsEmpty() && IsHandCategory(*hotbarSlot->GetItem())) TakeActiveItem(hotbarSlot);
}

// Writes into the first entry, replacing what it held, and does not take the item into the hands.
void InventoryManager::SetSlotToHotbarTutorial(Item* item, int quantity, int condition,
                                               Slot* linked) {
  if (hotbarItems_.empty()) return;
  hotbarItems_.front()->AddLinkedItem(item, quantity, condition, linked);
}

// Tries the most exact answer first: the slot's own link if it is in the backpack, then the slot
// itself if it is one, then any slot with equal item and condition. Null when the backpack has
// nothing fitting. The cast only gives back write access to a slot this manager owns.
Slot* InventoryManager::ResolveBackpackSlot(const Slot& slot) const {
  if (Slot* linked = slot.LinkedSlot(); linked != nullptr && InBackpack(linked)) return linked;
  if (InBackpack(&slot)) return const_cast<Slot*>(&slot);
  return GetLinkedSlot(slot);
}

// Prefers the entry that already mirrors this very backpack slot. -1 makes TakeActiveItem place
// the item on the hotbar.
int InventoryManager::FindHotbarEntryFor(const Slot& held, const Slot* backpackSlot) const {
  for (size_t i = 0; i < hotbarItems_.size(); ++i) {
    const HotbarSlot& entry = *hotbarItems_[i];
    if (entry.GetItem() == held.GetItem() && entry.LinkedSlot() == backpackSlot) {
      return static_cast<int>(i);
    }
  }
  // A lookalike entry (same item and condition) is taken only when it
  // mirrors no other backpack slot: an equal axe of another slot keeps its
  // own entry, and this one gets an entry of its own.
  for (size_t i = 0; i < hotbarItems_.size(); ++i) {
    const HotbarSlot& entry = *hotbarItems_[i];
    if (entry.GetItem() == held.GetItem() && entry.Condition() == held.Condition() &&
        !InBackpack(entry.LinkedSlot())) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void InventoryManager::TakeActiveItem(Slot* activeTool) {
  // The held slot itself is refused as a source, because the copy below would read from the slot
  // it is writing to.
  if (activeTool == nullptr || activeTool == activeItem_.get() || activeTool->IsEmpty()) return;
  Slot* backpackSlot = ResolveBackpackSlot(*activeTool);
  if (backpackSlot == nullptr) {
    engine::Log::Warning("The item " + Describe(activeTool->GetItem()) +
                         " is not in the backpack; it is not taken into the hands");
    return;
  }
  // activeItem_ copies what was taken and mirrors its backpack slot, so wear
  // on the held item lands in the backpack.
  Slot* held = activeItem_.get();
  held->AddItem(activeTool->GetItem(), activeTool->Quantity(), activeTool->Condition());
  held->AddLinkedSlot(backpackSlot);

  const int found = FindHotbarEntryFor(*held, backpackSlot);
  if (found >= 0) {
    activeSlot_ = static_cast<size_t>(found) < hotbarSlots_.size()
                      ? hotbarSlots_[static_cast<size_t>(found)]
                      : engine::Ref<engine::SceneObject>();
    currentActiveSlotNumber_ = found;
  } else if (HotbarSlot* entry = GetFreeSlotInHotbar()) {
    const int number = GetFreeHotbarSlotNumber();
    const bool nested = IsHandCategory(*held->GetItem());
    SetDefiniteHotbarSlot(entry, *held, backpackSlot);
    // A tool or weapon placed on the hotbar was taken into the hands from
    // its new entry, with its announcement and refresh.
    if (nested) return;
    activeSlot_ = static_cast<size_t>(number) < hotbarSlots_.size()
                      ? hotbarSlots_[static_cast<size_t>(number)]
                      : engine::Ref<engine::SceneObject>();
    currentActiveSlotNumber_ = number;
  } else {
    // Only a hotbar without entries leads here: the item is held, but no widget or number stands
    // for it.
    activeSlot_.Reset();
    currentActiveSlotNumber_ = -1;
  }

  Item* item = held->GetItem();
  // Compares the exact class, so an object of a class derived from Tool or Weapon sends neither
  // event. It also makes the static casts below valid.
  if (typeid(*item) == typeid(Tool)) {
    OnGettingTool.Invoke(static_cast<Tool*>(item)->ToolType);
  } else if (typeid(*item) == typeid(Weapon)) {
    OnGettingWeapon.Invoke(static_cast<Weapon*>(item));
  }
  RefreshInventoryView();
}

// The remembered number is tried first, so that of two entries mirroring the same slot the one in
// use is found. It is checked and not taken on trust, because the entry may have been cleared or
// filled anew since.
int InventoryManager::HeldHotbarEntry() const {
  const Item* item = activeItem_->GetItem();
  const Slot* backpackSlot = activeItem_->LinkedSlot();
  auto mirrorsHeld = [&](const HotbarSlot& entry) {
    return entry.GetItem() == item && entry.LinkedSlot() == backpackSlot;
  };
  const int n = currentActiveSlotNumber_;
  if (n >= 0 && static_cast<size_t>(n) < hotbarItems_.size() &&
      mirrorsHeld(*hotbarItems_[static_cast<size_t>(n)])) {
    return n;
  }
  // Without a link, equal items could not be told apart, so no search is made.
  if (backpackSlot == nullptr) return -1;
  for (size_t i = 0; i < hotbarItems_.size(); ++i) {
    if (mirrorsHeld(*hotbarItems_[i])) return static_cast<int>(i);
  }
  return -1;
}

bool InventoryManager::ShowsHeldItem(const Slot* slot) const {
  if (slot == nullptr || slot->IsEmpty() || activeItem_->IsEmpty()) return false;
  if (slot == activeItem_.get()) return true;
  const int entry = HeldHotbarEntry();
  if (entry >= 0 && hotbarItems_[static_cast<size_t>(entry)].get() == slot) return true;
  // Another mirror or the backpack slot itself: the same backpack slot, not
  // merely an equal item (two equal axes are two things).
  const Slot* held = activeItem_->LinkedSlot();
  const Slot* target = slot->LinkedSlot() != nullptr ? slot->LinkedSlot() : slot;
  return held != nullptr && target == held;
}

// Does nothing unless the slot shows the held item, so callers may pass any slot. The backpack
// keeps the item; only the hotbar entry and the hands are emptied.
void InventoryManager::ClearHotbarItem(const Slot* clearedSlot) {
  if (!ShowsHeldItem(clearedSlot)) return;
  // Looked up before LetGo, which clears the item, the link and the number this search depends on.
  const int entry = HeldHotbarEntry();
  if (entry >= 0) hotbarItems_[static_cast<size_t>(entry)]->Clear();
  LetGo();
}

// The event comes last, so its listeners already find the hands empty. LoadInventoryData clears
// the same fields itself, to hold the event back until it knows whether something is held again.
void InventoryManager::LetGo() {
  activeItem_->Clear();
  activeSlot_.Reset();
  currentActiveSlotNumber_ = -1;
  OnClearActiveSlot.Invoke();
}

// Must be called while the slot still has its item and condition, as both are used for comparison.
// It empties mirrors and leaves the slot itself to the caller.
void InventoryManager::ClearItemFromPanels(const Slot* deletedItem) {
  if (deletedItem == nullptr) return;
  const Item* item = deletedItem->GetItem();
  const int condition = deletedItem->Condition();
  for (const auto& entry : hotbarItems_) {
    if (entry->IsEmpty()) continue;
    const Slot* linked = entry->LinkedSlot();
    // An entry linked to another slot stays, even with an equal item. Only an entry without a link
    // is judged by item and condition.
    const bool mirrors = linked == deletedItem ||
                         (linked == nullptr && entry->GetItem() == item &&
                          entry->Condition() == condition);
    if (mirrors) entry->Clear();
  }
  for (ClothSlot* position : {static_cast<ClothSlot*>(headItem_.get()),
                              static_cast<ClothSlot*>(bodyItem_.get()),
                              static_cast<ClothSlot*>(legsItem_.get()),
                              static_cast<ClothSlot*>(feetItem_.get())}) {
    if (position->IsEmpty()) continue;
    const Slot* linked = position->LinkedSlot();
    // Garments whose link is missing or points at an empty slot go too, whichever slot is being
    // deleted.
    if (linked == deletedItem || linked == nullptr || linked->IsEmpty()) position->Clear();
  }
  if (!activeItem_->IsEmpty()) {
    const Slot* linked = activeItem_->LinkedSlot();
    if (linked == deletedItem || linked == nullptr || linked->IsEmpty()) {
      ClearHotbarItem(activeItem_.get());
    }
  }
}

void InventoryManager::UseHotbarItem(int hotbarNumber) {
  // The number counts from 0, while the messages count from 1 as the player does: index 2 is
  // reported as slot 3.
  if (hotbarNumber < 0 || static_cast<size_t>(hotbarNumber) >= hotbarItems_.size()) {
    engine::Log::Warning("There is no hotbar slot " + Count(hotbarNumber + 1) + " (the hotbar has " +
                         Count(static_cast<int>(hotbarItems_.size())) + "); the button is ignored");
    return;
  }
  HotbarSlot* entry = hotbarItems_[static_cast<size_t>(hotbarNumber)].get();
  if (entry->IsEmpty()) {
    engine::Log::Info("Хотбар слот " + Count(hotbarNumber + 1) + " пуст");
    return;
  }
  if (ItemUsageController* usage = Usage()) usage->Use(entry, nullptr);
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
  if (static_cast<size_t>(hotbarNumber) < hotbarSlots_.size()) {
    Pop(hotbarSlots_[static_cast<size_t>(hotbarNumber)], kHotbarPopTime);
  }
}

void InventoryManager::Pop(const engine::Ref<engine::SceneObject>& widget, float time) {
  if (engine::SceneObject* object = widget.Get()) {
    StartRoutine(ZeltLibrary::PopScale(&object->transform(), time, true));
  }
}

// Uses each entry that holds this item, not just the first one.
void InventoryManager::UpdateActiveHotbarItem(Item* item) {
  if (item == nullptr) return;
  ItemUsageController* usage = Usage();
  if (usage == nullptr) return;
  for (size_t i = 0; i < hotbarItems_.size(); ++i) {
    if (hotbarItems_[i]->GetItem() == item) usage->Use(hotbarItems_[i].get(), nullptr);
  }
}

// True only when the item broke. The value is added to the condition as it is, so wear is passed
// as a negative number: -5 takes 18 to 13, which is at or below 15 and brings the warning.
// DecreaseKnifeConditionOnCraft expects a positive loss instead.
bool InventoryManager::TryToChangeActiveSlotCondition(int conditionLoss) {
  if (activeItem_->IsEmpty()) return false;
  Slot* linked = activeItem_->LinkedSlot();
  if (linked != nullptr && !linked->IsEmpty()) {
    linked->ChangeCondition(conditionLoss);
    // Wear is written to the backpack slot and read back. Written to the held copy alone, it would
    // be undone by the next refresh.
    activeItem_->UpdateConditionFromLinkedSlot();
  }
  Item* item = activeItem_->GetItem();
  const int condition = activeItem_->Condition();
  if (condition <= 0) {
    Thought(ToolThought(*item, LocalizationIDs::Thought_ToolBreak));
    // A stack of three torches worn down to 0 is set back to 100 and loses one unit; two whole
    // torches stay in the backpack while the hands let go.
    if (linked != nullptr && !linked->IsEmpty()) {
      // Only the unit in the hands is used up: the rest of a stack (torches)
      // stays whole.
      if (linked->Quantity() > 1) linked->ChangeCondition(kFullCondition - linked->Condition());
      DeleteItem(linked, 1);
    }
    // Deleting the backpack slot let go of the hands; without one, let go
    // here.
    if (!activeItem_->IsEmpty()) ClearHotbarItem(activeItem_.get());
    return true;
  }
  if (condition <= kSoonBreakCondition) {
    Thought(ToolThought(*item, LocalizationIDs::Thought_ToolSoonBreak));
  }
  if (isOpenInventory_) {
    RefreshInventoryView();
  } else {
    RefreshHotbarAndActive();
  }
  return false;
}

// Wears the first knife in backpack order, whether it is held or not, and does nothing without
// one. The loss is a positive number and is negated for the slot: 5 takes 18 to 13.
void InventoryManager::DecreaseKnifeConditionOnCraft(int conditionLoss) {
  Slot* knife = nullptr;
  for (const auto& slot : items_) {
    Item* item = slot->GetItem();
    if (item != nullptr && typeid(*item) == typeid(Weapon) &&
        static_cast<Weapon*>(item)->WeaponType == Weapon::WeaponTypes::Knife) {
      knife = slot.get();
      break;
    }
  }
  if (knife == nullptr) return;
  Item* item = knife->GetItem();
  knife->ChangeCondition(-conditionLoss);
  if (knife->Condition() <= 0) {
    Thought(ToolThought(*item, LocalizationIDs::Thought_ToolBreak));
    DeleteItem(knife, 1);
  } else if (knife->Condition() <= kSoonBreakCondition) {
    Thought(ToolThought(*item, LocalizationIDs::Thought_ToolSoonBreak));
  }
  RefreshInventoryView();
}

void InventoryManager::WearClothItem(Slot* clothSlot) {
  if (clothSlot == nullptr || clothSlot->IsEmpty()) return;
  auto* cloth = dynamic_cast<Cloth*>(clothSlot->GetItem());
  if (cloth == nullptr) {
    engine::Log::Error("The item " + Describe(clothSlot->GetItem()) +
                       " is not a garment and cannot be worn");
    return;
  }
  // The garment's own type picks the position, and whatever was worn there is replaced. Both
  // garments remain in the backpack, since a position is a mirror and holds nothing of its own.
  ClothSlot* position = ClothesAt(cloth->Type);
  engine::Log::Info("Wearing " + Describe(cloth) + ", " + Count(clothSlot->Quantity()) + ", " +
                    Count(clothSlot->Condition()) + ", " +
                    engine::CppTypeName(std::type_index(typeid(*clothSlot))));
  Slot* backpackSlot = ResolveBackpackSlot(*clothSlot);
  if (backpackSlot == nullptr) {
    engine::Log::Warning("The garment " + Describe(cloth) +
                         " is not in the backpack; it is not worn");
    return;
  }
  position->AddLinkedItem(cloth, clothSlot->Quantity(), clothSlot->Condition(), backpackSlot);
  const Slot* headLink = headItem_->LinkedSlot();
  engine::Log::Info("_headItem " + Describe(headItem_->GetItem()) + ", " +
                    Count(headItem_->Quantity()) + ", " + Count(headItem_->Condition()) + ", " +
                    (headLink ? Describe(headLink->GetItem()) : std::string("null")));
  // The refresh passes the new garment to the clothes handler, so the event after it finds the
  // garment already in effect.
  RefreshInventoryView();
  OnWearCloth.Invoke();
}

// ---------------------------------------------------------------------------
// Saving

int InventoryManager::PackedActiveNumber() const {
  const int n = currentActiveSlotNumber_;
  if (activeItem_->IsEmpty() || n < 0 || static_cast<size_t>(n) >= hotbarItems_.size() ||
      hotbarItems_[static_cast<size_t>(n)]->IsEmpty()) {
    return -1;
  }
  // The hotbar record skips empty entries and gives one entry per unit of a
  // non-stackable item: count the entries written before this one.
  int packed = 0;
  // Example: a stack of water at 0, nothing at 1 and the held axe at 2. The water counts as one
  // entry and the gap as none, so the axe is saved as number 1, its place in the packed record.
  for (int i = 0; i < n; ++i) {
    const HotbarSlot& entry = *hotbarItems_[static_cast<size_t>(i)];
    if (entry.IsEmpty()) continue;
    packed += entry.GetItem()->IsStackable ? 1 : entry.Quantity();
  }
  return packed;
}

std::vector<ItemsContainer*> InventoryManager::WorldContainersToSave() const {
  std::vector<ItemsContainer*> all = engine::FindAll<ItemsContainer>(true);
  // By name, equal names by position (x, then y, then z), so that each
  // record goes back to the box it came from whatever order the scene
  // lists them in.
  auto key = [](const ItemsContainer* c) {
    const engine::Vec3 p = c->transform().Position();
    return std::tuple<const std::string&, float, float, float>(c->Name(), p.x, p.y, p.z);
  };
  std::stable_sort(all.begin(), all.end(),
                   [&key](const ItemsContainer* a, const ItemsContainer* b) { return key(a) < key(b); });
  std::vector<ItemsContainer*> ordered;
  for (ItemsContainer* c : all) {
    // Predefined containers count only while active in the scene. Trash bags follow them, active
    // or not, and other types are left out.
    if (c->Type() == ContainerType::Predefined && c->sceneObject().ActiveInHierarchy()) {
      ordered.push_back(c);
    }
  }
  for (ItemsContainer* c : all) {
    if (c->Type() == ContainerType::Trash) ordered.push_back(c);
  }
  return ordered;
}

void InventoryManager::SaveInventoryData() {
  // Without a catalogue every id would be written as -1, and that record
  // would replace a good one.
  if (ItemsList::Instance() == nullptr) {
    engine::Log::Error("The scene has no item catalogue: the inventory cannot be written and is "
                       "not saved");
    return;
  }
  SlotList backpack = items_;
  // Pieces that found no position at the last load are written behind the backpack; without this,
  // saving would drop them.
  backpack.insert(backpack.end(), overflow_.begin(), overflow_.end());
  saveSystem_->SaveInventory(backpack);
  saveSystem_->SaveHotbar(hotbarItems_);
  saveSystem_->SaveHeadClothes(*headItem_);
  saveSystem_->SaveBodyClothes(*bodyItem_);
  saveSystem_->SaveFeetClothes(*feetItem_);
  saveSystem_->SaveLegsClothes(*legsItem_);
  saveSystem_->SaveActiveSlotNumber(PackedActiveNumber());

  // An open container holds what its cells show now, the cells put into
  // past its own included.
  if (ItemsContainer* open = OpenContainer()) {
    // The container is given copies of the cells. Reading its cells back puts the panel on the
    // container's own objects again, so that later moves reach both.
    open->SetCells(GetContainerSlots());
    SetContainerSlots(open->ContainerSlots());
    UpdateContainerView();
  }
  const std::vector<ItemsContainer*> containers = WorldContainersToSave();
  containers_.assign(containers.begin(), containers.end());
  containersManager_->SaveContainers(containers);
  // The daily chest keeps its own record; it goes with the game's save.
  for (RandomChestHandler* chest : engine::FindAll<RandomChestHandler>(true)) chest->Save();
  // So does the shop's delivery box.
  for (ShopContainerHandler* box : engine::FindAll<ShopContainerHandler>(true)) box->Save();
}

void InventoryManager::LoadInventoryData() {
  if (ItemsList::Instance() == nullptr) {
    engine::Log::Error("The scene has no item catalogue: the saved inventory cannot be read and "
                       "is not loaded");
    return;
  }
  const std::vector<Slot> loaded = saveSystem_->LoadInventory();
  // Tells InitInventory, which may still be waiting for its delay, to leave out the start content.
  isLoadingInventory_ = true;
  // The containers' content is about to be replaced too: an open one gives
  // its cells back first.
  if (ContainerItemsManager* bridge = containerManager_.Get(); bridge != nullptr && bridge->IsContainerOpen()) {
    bridge->OnCloseInventory();
  }

  // A load replaces the whole inventory. The weight handler stays: the
  // bonuses of need effects and of a rewarded video live in it, and what
  // applied them takes them off it later.
  const bool wasHolding = !activeItem_->IsEmpty();
  // The backpack gets new slot objects, so the mirrors, whose links still name the old ones, are
  // cleared directly after, before anything is drawn. A drop waiting for the slider loses its slot
  // too once viewedItems_ has been refreshed, and its confirmation is refused.
  for (auto& slot : items_) slot = std::make_shared<Slot>();
  for (auto& entry : hotbarItems_) entry->Clear();
  for (ClothTypes position : {ClothTypes::Head, ClothTypes::Body, ClothTypes::Legs, ClothTypes::Shoes}) {
    ClothesAt(position)->Clear();
  }
  // Done by hand and not through LetGo, because the event must not go out while the saved held
  // item may still be taken up below.
  activeItem_->Clear();
  activeSlot_.Reset();
  currentActiveSlotNumber_ = -1;
  overflow_.clear();
  weightHandler_->UpdateWeight(0.0f);

  // Packed from position 0 in record order; a non-stackable entry of several
  // units takes one position per unit. What finds no position is kept.
  size_t position = 0;
  // Example: two axes and then ten wood in the record fill positions 0, 1 and 2. Gaps the backpack
  // had when it was saved do not come back.
  for (const Slot& slot : loaded) {
    ForEachPiece(slot.GetItem(), slot.Quantity(), [&](int units) {
      auto piece = std::make_shared<Slot>(slot.GetItem(), units, slot.Condition());
      if (position < items_.size()) {
        weightHandler_->AddWeight(piece->Weight());
        items_[position++] = std::move(piece);
      } else {
        overflow_.push_back(std::move(piece));
      }
      // Stays true even when the backpack is full, so that the remaining pieces reach overflow_
      // instead of being cut off.
      return true;
    });
  }
  if (!overflow_.empty()) {
    engine::Log::Warning("The saved backpack holds " + Count(static_cast<int>(overflow_.size())) +
                         " more entries than its " + Count(BackpackSize()) +
                         " positions; they are kept and saved again");
  }
  OnChangeWeight.Invoke(weightHandler_->WeightLoad());

  const std::vector<HotbarSlot> hotbar = saveSystem_->LoadHotbar();
  if (hotbar.size() > hotbarItems_.size()) {
    engine::Log::Warning("The saved hotbar holds " + Count(static_cast<int>(hotbar.size())) +
                         " entries; only the first " + Count(static_cast<int>(hotbarItems_.size())) +
                         " are shown");
  }
  // Each entry links to the first matching backpack slot that no earlier
  // entry took, so two equal axes come back on their own slots.
  std::vector<const Slot*> taken;
  for (size_t i = 0; i < hotbar.size() && i < hotbarItems_.size(); ++i) {
    const HotbarSlot& saved = hotbar[i];
    if (saved.IsEmpty()) continue;
    Slot* linked = UntakenSlotLike(saved, taken);
    // The link may be null when the backpack has no match; the next refresh then clears the entry.
    hotbarItems_[i]->AddLinkedItem(saved.GetItem(), saved.Quantity(), saved.Condition(), linked);
  }

  const std::pair<ClothTypes, std::vector<ClothSlot>> clothes[] = {
      {ClothTypes::Head, saveSystem_->LoadHeadCloth()},
      {ClothTypes::Body, saveSystem_->LoadBodyCloth()},
      {ClothTypes::Legs, saveSystem_->LoadLegsCloth()},
      {ClothTypes::Shoes, saveSystem_->LoadFeetCloth()}};
  for (const auto& [type, list] : clothes) {
    // A position holds one garment, so only the first saved entry is looked at.
    if (list.empty()) continue;
    const ClothSlot& saved = list.front();
    const auto* cloth = dynamic_cast<const Cloth*>(saved.GetItem());
    if (cloth == nullptr || cloth->Type != type) {
      engine::Log::Warning("The saved " + engine::NameOf(type) + " position holds " +
                           Describe(saved.GetItem()) + ", which is not worn there; it is skipped");
      continue;
    }
    // A garment without a match in the backpack gets a null link, and RefreshClothes takes it off
    // again.
    ClothesAt(type)->AddLinkedItem(saved.GetItem(), saved.Quantity(), saved.Condition(),
                                   GetLinkedSlot(saved));
  }

  // Only what using would take into the hands comes back into them: a
  // saved number that points at water or ammunition (an older or damaged
  // record, or a packed hotbar) leaves the hands empty.
  const int active = saveSystem_->LoadActiveSlotNumber();
  // A negative number stands for empty hands and needs no message.
  if (active >= 0) {
    if (static_cast<size_t>(active) >= hotbarItems_.size()) {
      engine::Log::Warning("The saved held item's hotbar slot " + Count(active) +
                           " is outside the hotbar; nothing is taken into the hands");
    } else if (HotbarSlot* entry = hotbarItems_[static_cast<size_t>(active)].get();
               !entry->IsEmpty() && !ItemUsageController::TakesIntoHands(*entry->GetItem())) {
      engine::Log::Warning("The saved held item " + Describe(entry->GetItem()) +
                           " is no tool or weapon; nothing is taken into the hands");
    } else {
      // An empty entry also comes this way; TakeActiveItem ignores it and the hands stay empty.
      TakeActiveItem(entry);
    }
  }
  // What held something before this load and holds nothing now lets go.
  if (wasHolding && activeItem_->IsEmpty()) OnClearActiveSlot.Invoke();

  OnChangeCounters.Invoke(items_);
  RefreshInventoryView();
  // InitInventory skips this step after a load, so the craft window has to be initialised here.
  if (CraftWindow* craft = craftWindow_.Get()) craft->Init(this);

  const std::vector<ItemsContainer*> containers = WorldContainersToSave();
  containers_.assign(containers.begin(), containers.end());
  containersManager_->LoadContainers(containers);

  // What found no backpack position is dropped before the player as a bag
  // of its own (saved with the other bags from then on); without a way to
  // make bags it is kept and written back with the backpack.
  InventoryTrashHolder* trash = trash_.Get();
  // Comes after LoadContainers, so the new bag is not in the list of containers the saved records
  // are handed out to.
  if (!overflow_.empty() && trash != nullptr && trash->CanMakeBags()) {
    for (const auto& piece : overflow_) trash->TryToAddItem(*piece);
    overflow_.clear();
    trash->OnCloseInventory();
  }
}
