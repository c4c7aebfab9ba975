#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/LocalizationIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "inventory/items/ClothTypes.h"
#include "inventory/items/ItemFilterType.h"
#include "inventory/items/Tool.h"
#include "inventory/slots/BodyClothSlot.h"
#include "inventory/slots/ContainerSlot.h"
#include "inventory/slots/FeetClothSlot.h"
#include "inventory/slots/HeadClothSlot.h"
#include "inventory/slots/HotbarSlot.h"
#include "inventory/slots/LegsClothSlot.h"
#include "inventory/slots/TrashSlot.h"
#include "inventory/weight/WeightHandler.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class Item;
class Weapon;
class StartInventoryItemsSettings;
class WeightView;
class ClothesHandler;
class InventorySaveSystem;
class ResourceCountHandler;
class ContainersManager;
class ItemsContainer;
class ContainerItemsManager;
class ContainerItemsView;
class InventoryDragHandler;
class InventoryFilter;
class InventorySlotView;
class InventoryTrashHolder;
class InventoryItemContextMenu;
class InventoryView;
class InventorySliderView;
class CraftWindow;
class ItemUsageController;

// Owner of everything the player carries, one per game scene (the hub makes
// it from the PlayerInventory template and reaches it as Inventory()).
//
// Only the backpack (Items) owns items; the hotbar, the clothes positions and
// the held item are mirrors that link to a backpack slot and copy its count
// and condition on each refresh, so weight and counts are those of the
// backpack alone. Callers may rely on: every backpack and hotbar position
// holds a slot object (empty when free), no slot object sits in two
// positions, and a mirror whose backpack slot empties is cleared by the next
// refresh at the latest (letting go of the hands raises OnClearActiveSlot).
//
// The capacities come from the widget holders: the backpack has as many
// positions as `_slotHolder` has children, the hotbar as many as
// `_hotbarSlotHolder`. There is no stack limit; the only limit on adding is
// weight, which callers that must respect it check with HasFreeWeightToAdd.
class InventoryManager : public engine::Component, public IPausable, public IEventable {
 public:
  using SlotList = std::vector<std::shared_ptr<Slot>>;
  using HotbarList = std::vector<std::shared_ptr<HotbarSlot>>;

  // Coins taken out of a container as an item (the balance listens).
  static inline engine::Event<int> OnGettingMoney;
  // The held item changed.
  static inline engine::Event<Weapon*> OnGettingWeapon;
  static inline engine::Event<Tool::ToolTypes> OnGettingTool;
  static inline engine::Event<> OnClearActiveSlot;
  static inline engine::Event<> OnAddToTrash;
  static inline engine::Event<> OnWearCloth;
  // The load ratio (current / capacity), after every change of the weight.
  static inline engine::Event<float> OnChangeWeight;
  // The backpack, after every add, remove, delete and load.
  engine::Event<const SlotList&> OnChangeCounters;

  InventoryManager();
  ~InventoryManager() override;

  // Read-only views.
  bool IsWorkWithContainer() const;
  ResourceCountHandler* ResourceCounter() const { return resourceCounter_.get(); }
  InventoryView* View() const { return inventoryView_.Get(); }
  // The held item (an empty slot when nothing is held).
  Slot* ActiveSlot() const { return activeItem_.get(); }
  CraftWindow* Craft() const { return craftWindow_.Get(); }
  ClothesHandler* Clothes() const { return clothes_.get(); }
  WeightHandler* Weight() const { return weightHandler_.get(); }
  ItemUsageController* Usage() const;
  engine::SceneObject* Hotbar() const { return hotbarSlotHolder_.Get(); }

  const SlotList& Items() const { return items_; }
  const SlotList& ViewedItems() const { return viewedItems_; }
  const HotbarList& HotbarItems() const { return hotbarItems_; }
  ClothSlot* ClothesAt(ClothTypes position) const;
  TrashSlot* TrashItem() const { return trashItem_.get(); }
  const std::vector<std::shared_ptr<ContainerSlot>>& ContainerItems() const {
    return containerItems_;
  }
  // Index into HotbarItems() of the held item's entry; -1 while the hands
  // are empty.
  int CurrentActiveSlotNumber() const { return currentActiveSlotNumber_; }
  // The hotbar widget of the held item; null when nothing is held.
  engine::SceneObject* ActiveSlotWidget() const { return activeSlot_.Get(); }
  // Loaded entries that found no free backpack position, while they wait:
  // the load drops them as a bag before the player; an inventory that can
  // make no bags keeps them and writes them back with the next save (they
  // are not carried and weigh nothing).
  const SlotList& Overflow() const { return overflow_; }
  bool IsOpen() const { return isOpenInventory_; }
  // The start inventories of a new game (before and after the base tutorial).
  StartInventoryItemsSettings* PresetForTutorial() const { return presetForTutorial_.Get(); }
  StartInventoryItemsSettings* PresetSkipTutorial() const { return presetSkipTutorial_.Get(); }
  int BackpackSize() const { return static_cast<int>(items_.size()); }

  // ---- Backpack --------------------------------------------------------
  // True when `count` more units of `item` stay within the hard cap
  // `_maxOverWeight`; otherwise the player thinks so and the result is
  // false. A count of 0 or less is refused with an error.
  bool HasFreeWeightToAdd(Item* item, int count);
  // Stores `count` units and returns how many were stored (never checks
  // weight). A stackable item joins its first stack, else takes the first
  // free position; a non-stackable item takes one position per unit, so
  // units keep their own condition. When nothing could be stored nothing is
  // announced and the result is 0; a count of 0 or less is refused.
  int Add(Item* item, int count, int condition);
  // Removes `count` units, all or nothing. A stackable item's units come
  // from its first slot only; a non-stackable item's from as many of its
  // slots as needed (one unit each), in backpack order. When there are too
  // few the error "Попытка удалить из инвентаря объект в количестве, которого
  // там нет" is logged and nothing changes. True when removed.
  bool Remove(Item* item, int count, bool isShowThought);
  // Whether Remove(item, count, ...) would take them (the same rule).
  bool CanRemove(const Item* item, int count) const;
  int GetItemCount(const Item* item) const;
  // Whether `count` units of `added` would be stored whole once the `taken`
  // units (item, count; each all there, by Remove's rule) are gone: a
  // position for them (the stack of a stackable item, or free positions,
  // counting those the taking empties) and the weight within the hard cap.
  bool FitsAfterTaking(const std::vector<std::pair<Item*, int>>& taken, const Item* added, int count) const;
  // Removes up to `count` units of the backpack slot `deletedItem` mirrors
  // (or of `deletedItem` itself when it is no mirror).
  void DeleteItem(Slot* deletedItem, int count);
  // Merges later stacks of a stackable item into the first one.
  void CheckStackableSlots();
  // Moves every empty backpack position behind the filled ones; filled slots
  // keep their relative order and their identity (mirrors stay linked).
  void CheckEmptySlots();
  void UpdateWeight();

  // ---- Trash -----------------------------------------------------------
  // Throws `count` units away: through the quantity slider when more than
  // one is asked and confirmation is wanted, at once otherwise. Nothing
  // leaves the backpack unless the trash holder took it.
  void DeleteToTrash(Slot* deletedItem, int count, bool needToConfirm);
  void ConfirmDropping(Slot* slot, int count);
  void CancelDropping();
  bool AddItemToTrashHolder(Item* item, int count, int condition);

  // ---- Containers ------------------------------------------------------
  // Keeps a world container among those saved with the inventory (a
  // dropped or restored bag); one already kept is not added again.
  void SaveContainerToManager(ItemsContainer* container);
  // The kept containers that still exist (destroyed ones are dropped).
  const std::vector<engine::Ref<ItemsContainer>>& Containers();
  ContainersManager* ContainerSaver() const { return containersManager_.get(); }

  // ---- Refresh and lifecycle -------------------------------------------
  void RefreshInventoryView();
  void OnOpenInventory();
  void OnCloseInventory();
  void InitInventory();
  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  // ---- Hotbar, held item and wear --------------------------------------
  // Where a mirror would link: the earliest backpack slot whose item and
  // condition match `slot`'s (null for an empty slot or no match).
  Slot* GetLinkedSlot(const Slot& slot) const;
  bool CheckHotbarContainsItem(const Item* item) const;
  // Where a new hotbar mirror goes: the earliest empty entry, or entry 0
  // (to be overwritten) when none is empty; null only without a hotbar.
  HotbarSlot* GetFreeSlotInHotbar() const;
  int GetFreeHotbarSlotNumber() const;
  void SetDefiniteHotbarSlot(HotbarSlot* hotbarSlot, const Slot& addedSlot, Slot* linkedSlot);
  void SetSlotToHotbarTutorial(Item* item, int quantity, int condition, Slot* linked);
  // Takes a backpack slot (or the backpack slot a mirror shows) into the
  // hands; it ends up on the hotbar.
  void TakeActiveItem(Slot* activeTool);
  // Lets go of the held item when `clearedSlot` shows it (the held item,
  // its hotbar entry, or a mirror of the same backpack slot; an equal item
  // of another slot does not count): its hotbar entry is cleared and the
  // active number becomes -1.
  void ClearHotbarItem(const Slot* clearedSlot);
  // Clears every mirror of a backpack slot that is being emptied.
  void ClearItemFromPanels(const Slot* deletedItem);
  void UseHotbarItem(int hotbarNumber);
  void UpdateActiveHotbarItem(Item* item);
  // Changes the held item's condition (signed); true when it broke.
  bool TryToChangeActiveSlotCondition(int conditionLoss);
  void DecreaseKnifeConditionOnCraft(int conditionLoss);
  void WearClothItem(Slot* clothSlot);

  // ---- Hit test --------------------------------------------------------
  // The slot whose widget lies nearest `screenPoint` (pixels), among the
  // backpack widgets (with the slots they show), the container cells, the
  // trash and the clothes positions, within the squared distance `distance`;
  // the hotbar widgets count within 1.3 x `distance` when one is nearer, and
  // failing them the trash within 1.5 x. Null when nothing is near enough.
  // Widgets that are not shown take no part.
  Slot* GetClosestSlot(float distance, engine::Vec2 screenPoint) const;

  // ---- Widgets ---------------------------------------------------------
  // Every slot widget: the backpack's, the hotbar's, the container cells,
  // the trash and the four clothes positions.
  std::vector<engine::SceneObject*> SlotWidgets() const;
  // The widget that shows `slot` now; null when none does.
  engine::SceneObject* WidgetOf(const Slot* slot) const;
  engine::SceneObject* ClothesWidget(ClothTypes position) const;
  engine::SceneObject* HotbarWidget(int number) const;
  // Highlights the shown backpack items a kit for `category` can repair
  // (that category, condition below 100); the next refresh clears it.
  void UpdateRepairableSlots(ItemFilterType category);
  // The backpack slot behind `slot` (see ResolveBackpackSlot).
  Slot* BackpackSlotOf(const Slot& slot) const { return ResolveBackpackSlot(slot); }

  // ---- Open container --------------------------------------------------
  // The open container's cells are the container's own slots, edited in
  // place: position k of ContainerItems() is the container's cell k (an
  // empty cell of its own past the container's cells). Cells beyond the
  // panel's widgets are kept aside, unseen, and given back at the close.
  void SetContainerSlots(const std::vector<std::shared_ptr<ContainerSlot>>& cells);
  // Copies of every filled cell, in order (the hidden ones last).
  SlotList GetContainerSlots() const;
  // Forgets the closed container's cells.
  void ClearContainerSlots();
  // Shows the cell widgets the open container needs and draws them.
  void UpdateContainerView();
  // How many cell widgets the open container shows: all its cells, and for
  // a box or bag at least the panel's minimum and one free cell (while there
  // are widgets).
  int ShownContainerCells() const;
  // Whether the open container has room for the slot's weight.
  bool HaveFreeSpaceInContainer(const Slot& slot) const;
  // Whether the open container takes items (a box or a bag).
  bool CheckContainerIsPlaceable() const;
  // Puts the slot's units into the open container: onto its stack of a
  // stackable item, else into the first empty cell. Checks neither room
  // nor kind (callers do); false when nothing was stored (no container, no
  // empty cell), and then callers must keep the units.
  bool AddToContainer(const Slot& slot);
  // The context menu's Move: a backpack slot goes into the open container,
  // a container cell into the backpack (as much as fits).
  void ReplaceSlot(Slot* slot);
  // A container cell dropped on the backpack: one unit is taken at once
  // (true when it was), more ask the quantity slider first (true while it
  // asks). What the weight or the backpack refuses stays in the cell.
  bool TryToAddFromContainer(Slot* slot);
  void ConfirmAddFromContainer(Slot* slot, int count);
  void CancelAddFromContainer();
  // The take-all button: every cell that fits goes into the backpack, and
  // the money of all cells is credited as one sum (the money stays where it
  // was when the balance refuses it).
  void TakeAllFromContainer();
  // Uses the first backpack slot holding `item` (taken from a container and
  // dropped on the character).
  void UseAfterAddFromContainer(Item* item);
  // Up to `count` units of an open container's cell into the backpack, with
  // the cell's condition, as far as the weight cap and the backpack's free
  // positions allow; the container's weight follows. Coins are credited
  // instead (through OnGettingMoney). Returns the units moved.
  int TakeFromContainerCell(Slot& cell, int count);
  // Credits the coins of an open container's cell through `event` (whose
  // listeners add them to the balance); the cell empties only once the
  // balance holds them. True when credited.
  bool TakeMoneyFromContainerCell(Slot& cell, const engine::Event<int>& event);
  // Raises `event` with `count` coins; true when the balance grew by them.
  static bool CreditCoins(const engine::Event<int>& event, int count);
  ContainerItemsManager* ContainerBridge() const { return containerManager_.Get(); }
  // The cells kept aside beyond the panel's widgets.
  const std::vector<std::shared_ptr<ContainerSlot>>& HiddenContainerItems() const {
    return hiddenContainerItems_;
  }

  // ---- Lookups ---------------------------------------------------------
  static Slot* TryToGetContainableItem(const SlotList& slots, const Item* item);
  // The slot's position; 0 when it is not in the list.
  static int GetSlotNumber(const SlotList& slots, const Slot* slot);

  // ---- Saving ----------------------------------------------------------
  void SaveInventoryData();
  void LoadInventoryData();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("InitInventory", &InventoryManager::InitInventory);
    calls.Add("UseHotbarItem", &InventoryManager::UseHotbarItem);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void BuildCollections();
  void ApplyPreset(const StartInventoryItemsSettings& preset);
  // The preset's hotbar entries, as mirrors of the backpack slots the
  // preset filled.
  void PlacePresetOnHotbar(const StartInventoryItemsSettings& preset);
  // The first backpack slot with the same item and condition that is not in
  // `taken` (then added to it); failing that the first match at all, or null.
  Slot* UntakenSlotLike(const Slot& slot, std::vector<const Slot*>& taken) const;
  bool IsBaseTutorialPassed() const;
  void AnnounceChange();
  void RefreshHotbarAndActive();
  void RefreshHotbar();
  void RefreshClothes();
  void RefreshActive();
  void DrawSlot(const engine::Ref<engine::SceneObject>& widget, const Slot& slot, bool chosen);
  // A scale pop of a widget for `time` seconds.
  void Pop(const engine::Ref<engine::SceneObject>& widget, float time);
  void ResourceToast(const Item& item, int count);
  void Thought(const std::string& text);
  std::string ToolThought(const Item& item, LocalizationIDs ending) const;
  // Lets go of the held item without conditions (the shared end of letting
  // go).
  void LetGo();
  // The position of the first empty backpack slot; -1 when all are filled.
  int FirstEmptyPosition(int from = 0) const;
  Slot* FirstSlotWith(const Item* item) const;
  bool InBackpack(const Slot* slot) const;
  // The backpack slot behind `slot`: its link, the slot itself when it is a
  // backpack slot, or else the first backpack slot with the same item and
  // condition; null when there is none.
  Slot* ResolveBackpackSlot(const Slot& slot) const;
  int FindHotbarEntryFor(const Slot& held, const Slot* backpackSlot) const;
  int HeldHotbarEntry() const;
  // True when `slot` is the held item, its hotbar entry, or a slot showing
  // the same backpack slot.
  bool ShowsHeldItem(const Slot* slot) const;
  // The saved form of the active number: its index among the hotbar
  // record's entries (the record is packed), or -1.
  int PackedActiveNumber() const;
  std::vector<ItemsContainer*> WorldContainersToSave() const;
  void PruneContainers();
  bool IsOpenContainerCell(const Slot* slot) const;
  ItemsContainer* OpenContainer() const;
  bool DropToTrash(Slot* slot, int count);
  static void CloseGaps(SlotList& slots);

  // Authored.
  engine::Ref<StartInventoryItemsSettings> presetForTutorial_;
  engine::Ref<StartInventoryItemsSettings> presetSkipTutorial_;
  float maxWeight_ = 0.0f;
  float maxOverWeight_ = 0.0f;
  engine::Ref<WeightView> weightView_;
  engine::Ref<engine::SceneObject> slotHolder_;
  engine::Ref<engine::SceneObject> hotbarSlotHolder_;
  engine::Ref<engine::SceneObject> trashSlotHolder_;
  engine::Ref<engine::SceneObject> containerSlotsHolder_;
  engine::Ref<engine::SceneObject> headSlotHolder_;
  engine::Ref<engine::SceneObject> bodySlotHolder_;
  engine::Ref<engine::SceneObject> legsSlotHolder_;
  engine::Ref<engine::SceneObject> feetSlotHolder_;
  engine::Ref<engine::Camera> inventoryCamera_;
  engine::Ref<Item> knife_;

  // Collections.
  SlotList viewedItems_;
  HotbarList hotbarItems_;
  std::vector<std::shared_ptr<ContainerSlot>> containerItems_;
  std::vector<std::shared_ptr<ContainerSlot>> hiddenContainerItems_;
  int shownContainerCells_ = 0;
  SlotList items_;
  std::shared_ptr<TrashSlot> trashItem_;
  std::shared_ptr<HeadClothSlot> headItem_;
  std::shared_ptr<BodyClothSlot> bodyItem_;
  std::shared_ptr<LegsClothSlot> legsItem_;
  std::shared_ptr<FeetClothSlot> feetItem_;
  std::shared_ptr<Slot> activeItem_;
  SlotList overflow_;

  // Widgets.
  std::vector<engine::Ref<engine::SceneObject>> slots_;
  std::vector<engine::Ref<engine::SceneObject>> hotbarSlots_;
  std::vector<engine::Ref<engine::SceneObject>> containerSlots_;
  engine::Ref<engine::SceneObject> trashSlot_;
  engine::Ref<engine::SceneObject> headSlot_;
  engine::Ref<engine::SceneObject> bodySlot_;
  engine::Ref<engine::SceneObject> activeSlot_;
  engine::Ref<engine::SceneObject> legsSlot_;
  engine::Ref<engine::SceneObject> feetSlot_;

  // Companions.
  std::unique_ptr<ContainersManager> containersManager_;
  std::vector<engine::Ref<ItemsContainer>> containers_;
  engine::Ref<InventoryDragHandler> dragHandler_;
  engine::Ref<InventoryFilter> filter_;
  engine::Ref<InventorySlotView> slotView_;
  engine::Ref<InventoryView> inventoryView_;
  engine::Ref<ContainerItemsView> containerView_;
  std::unique_ptr<WeightHandler> weightHandler_;
  std::unique_ptr<ClothesHandler> clothes_;
  engine::Ref<InventoryTrashHolder> trash_;
  engine::Ref<ContainerItemsManager> containerManager_;
  engine::Ref<InventoryItemContextMenu> contextMenu_;
  std::unique_ptr<InventorySaveSystem> saveSystem_;
  std::unique_ptr<ResourceCountHandler> resourceCounter_;
  engine::Ref<CraftWindow> craftWindow_;
  engine::Ref<InventorySliderView> confirmationWindow_;

  // State.
  int currentActiveSlotNumber_ = -1;
  bool isLoadingInventory_ = false;
  bool isOpenInventory_ = false;
  // The slot waiting for the quantity slider's answer.
  std::weak_ptr<Slot> pendingDrop_;
  bool dropPending_ = false;
  bool pendingDropShared_ = false;
  // The container cell waiting for the quantity slider's answer.
  std::weak_ptr<Slot> pendingTake_;
  bool takePending_ = false;
  Slot* pendingDropRaw_ = nullptr;
  bool eventsSet_ = false;
  uint64_t countersListener_ = 0;
  uint64_t newHourListener_ = 0;
  uint64_t bonusListener_ = 0;
  uint64_t bonusEndListener_ = 0;
};
