#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/LocalizationIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "inventory/items/ClothTypes.h"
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

// The player's inventory: the backpack, the hotbar, the four clothes
// positions, the trash target and the cells of an open container, with the
// carried weight, the held item and the rules for adding, removing, stacking
// and moving items.
//
// The backpack holds the items themselves; hotbar entries, worn clothes and
// the held item are mirrors linked to backpack slots, so worn clothes and
// held tools still weigh and count in the backpack. Every position of the
// backpack and the hotbar holds a slot object (an empty slot when free), and
// no slot object is held by two positions.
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
  // The hotbar position of the held item; -1 when nothing is held.
  int CurrentActiveSlotNumber() const { return currentActiveSlotNumber_; }
  // The hotbar widget of the held item; null when nothing is held.
  engine::SceneObject* ActiveSlotWidget() const { return activeSlot_.Get(); }
  // Loaded entries that found no free backpack position: kept and written
  // back with the next save (they are not carried and weigh nothing).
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
  // Removes `count` units from the first slot holding the item; refused with
  // the error "Попытка удалить из инвентаря объект в количестве, которого там
  // нет" (nothing changes) when that slot holds fewer. True when removed.
  bool Remove(Item* item, int count, bool isShowThought);
  int GetItemCount(const Item* item) const;
  // Removes up to `count` units of the backpack slot `deletedItem` mirrors
  // (or of `deletedItem` itself when it is no mirror).
  void DeleteItem(Slot* deletedItem, int count);
  // Merges later stacks of a stackable item into the first one.
  void CheckStackableSlots();
  // Closes the gaps of the backpack: items keep their order, empty slots
  // gather at the end, and no slot object is cleared or held twice.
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
  // The first backpack slot holding the same item with the same condition.
  Slot* GetLinkedSlot(const Slot& slot) const;
  bool CheckHotbarContainsItem(const Item* item) const;
  // The first empty hotbar entry; entry 0 when all are filled (null without
  // a hotbar).
  HotbarSlot* GetFreeSlotInHotbar() const;
  int GetFreeHotbarSlotNumber() const;
  void SetDefiniteHotbarSlot(HotbarSlot* hotbarSlot, const Slot& addedSlot, Slot* linkedSlot);
  void SetSlotToHotbarTutorial(Item* item, int quantity, int condition, Slot* linked);
  // Takes a backpack slot (or the backpack slot a mirror shows) into the
  // hands; it ends up on the hotbar.
  void TakeActiveItem(Slot* activeTool);
  // Lets go of the held item when it is `clearedSlot`'s item: its hotbar
  // entry is cleared and the active number becomes -1.
  void ClearHotbarItem(const Slot* clearedSlot);
  // Clears every mirror of a backpack slot that is being emptied.
  void ClearItemFromPanels(const Slot* deletedItem);
  void UseHotbarItem(int hotbarNumber);
  void UpdateActiveHotbarItem(Item* item);
  // Changes the held item's condition (signed); true when it broke.
  bool TryToChangeActiveSlotCondition(int conditionLoss);
  void DecreaseKnifeConditionOnCraft(int conditionLoss);
  void WearClothItem(Slot* clothSlot);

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
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void BuildCollections();
  void ApplyPreset(const StartInventoryItemsSettings& preset);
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
  // The saved form of the active number: its index among the hotbar
  // record's entries (the record is packed), or -1.
  int PackedActiveNumber() const;
  std::vector<ItemsContainer*> WorldContainersToSave() const;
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
  bool pendingDropShared_ = false;
  Slot* pendingDropRaw_ = nullptr;
  bool eventsSet_ = false;
  uint64_t countersListener_ = 0;
  uint64_t newHourListener_ = 0;
  uint64_t bonusListener_ = 0;
  uint64_t bonusEndListener_ = 0;
};
