#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/LocalizationIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class InventoryManager;
class Item;
class CollisionHandler;
class Quest;
class Receipt;
class ReceiptPanel;

// The craft window, a page of the inventory window: five tabs of receipts
// (0 weapons, 1 tools, 2 building, 3 clothes, 4 food), one row per receipt
// (ReceiptPanel), and an info panel a row's buttons open.
//
// A craft runs over skipped game time: the clock skips the receipt's minutes
// under the time-skip bar, and only when the bar closes are the resources
// taken and the product given, in one step: every resource is checked by the
// exact item, and the product's room in the backpack (a free position and
// the weight's hard cap, after the resources are gone) before anything is
// taken; if anything is missing nothing is taken, nothing given, nothing
// built, and the player is told. A bonfire or shelter receipt first starts
// building placement; the craft runs when the player confirms the spot, and
// once the resources are taken the structure is placed and then the game is
// saved. Losing focus or the game's pause cancels a running craft: nothing
// is taken or given (a building waiting for it is cancelled too), while the
// skip itself runs on. One craft at a time.
class CraftWindow : public engine::Component, public IEventable, public IPausable {
 public:
  static constexpr float InfoShowTime = 2.5f;
  // Seconds the info panel takes to pop up and to shrink away.
  static constexpr float InfoPopTime = 0.1f;
  // Seconds after which the shown info panel is hidden and the next may show.
  static constexpr float InfoHideDelay = 2.6f;

  // A craft completed: the product and the units made.
  static inline engine::Event<Item*, int> OnCraftItem;

  // Called by the inventory when it is set up or loaded; later calls only
  // open the building tab again.
  void Init(InventoryManager* inventory);
  // The tab buttons (and the interaction: 0 at a workbench, 4 for cooking).
  void CraftCategoryButton(int tab);
  // Every row recounts (after each change of the inventory).
  void UpdateReceipts();
  // The bonfire and workbench flags read again from the sensor, then the
  // rows refresh (when the inventory opens).
  void UpdateConditions();
  // Starts the craft of the stored row; false (nothing started) while a
  // craft runs, without a stored row, under attack, when the resources or
  // the product's room are missing, or when the clock refuses the skip.
  virtual bool TryCraftItem();
  void SetCraftedReceipt(ReceiptPanel* panel);
  // A row's craft button: starts the craft when the row is ready, else says
  // what is missing.
  void OnCraftButton(ReceiptPanel& panel);

  int CurrentCategory() const { return currentCategory_; }
  bool Bonfire() const { return isNearBonfire_; }
  bool Workbench() const { return isNearWorkbench_; }
  bool Knife() const;
  bool QuestBlocked() const { return isQuestBlock_; }
  Item* QuestItem() const { return questItem_; }
  // No quest lock, or the lock's own item.
  bool QuestAllows(const Item* product) const { return !isQuestBlock_ || product == questItem_; }
  bool IsCraftProcessActive() const { return isCraftProcessActive_; }
  // The receipt of the craft running now (null when none runs).
  Receipt* CraftingReceipt() const { return isCraftProcessActive_ ? craftingReceipt_ : nullptr; }
  InventoryManager* Inventory() const { return inventory_.Get(); }
  const std::vector<engine::Ref<ReceiptPanel>>& ActivePanels() const { return activeReceiptPanels_; }
  const std::vector<engine::Ref<Receipt>>& Receipts() const { return receiptCollection_; }
  bool IsInfoShown() const { return isInfoShow_; }
  engine::SceneObject* InfoPanel() const { return receiptInfoPanel_.Get(); }

  void HideInfoPanel();

  void Start() override;
  void OnDestroy() override;
  void SetEvents() override;
  void ClearEvents() override;
  void Pause() override { CancelCraft(); }
  void Resume() override {}

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("CraftCategoryButton", &CraftWindow::CraftCategoryButton);
    calls.Add("HideInfoPanel", &CraftWindow::HideInfoPanel);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  using Taking = std::vector<std::pair<Item*, int>>;

  void BuildTexts();
  void RefreshRows();
  void FitList();
  void ReadSensor();
  // Listens to the sensor once it exists (it may come after the inventory).
  void ConnectSensor();
  void OnLosingBonfire();
  void OnReviveBonfire();
  void OnOpenInventory();
  void OnCloseInventory();
  void OnNewQuest(Quest* quest);
  void OnCompleteQuest(Quest* quest);
  void OnInfoClicked(Receipt* receipt);
  void OnNeedInfoClicked(Receipt* receipt, const std::string& header, const std::string& desc);
  // Places and pops up the info panel beside the receipt's row.
  void ShowInfo(Receipt* receipt, engine::Vec2 offset, float rowShare);
  void StartCraftProcess(ReceiptPanel& panel);
  // What the receipt takes, one entry per item (repeats summed).
  static Taking TakingOf(const Receipt& receipt);
  // Why the craft of `receipt` cannot take place now: none when it can.
  std::optional<LocalizationIDs> Refusal(const Receipt& receipt) const;
  // The end of the skip: the one check, then taking, giving or building.
  void OnFinishCraftSkip();
  void OnGameMinimized(bool);
  void CancelCraft();
  void Unsubscribe();
  void CancelBuilding() const;
  static void Think(const std::string& text);

  // Authored.
  std::vector<engine::Ref<engine::Image>> filterButtonImages_;
  std::vector<engine::Ref<engine::Button>> filterButtons_;
  engine::Color selectedTabColor_ = engine::Color::White();
  engine::Color normalTabColor_ = engine::Color::White();
  std::vector<engine::Ref<Receipt>> receiptCollection_;
  engine::Ref<engine::Transform> receiptPanelContainer_;
  engine::Ref<engine::Template> receiptPanel_;
  engine::Ref<engine::UiRect> fitterPanel_;
  engine::Ref<engine::SceneObject> receiptInfoPanel_;
  engine::Ref<engine::SceneObject> craftItemTutorialFinger_;
  engine::Ref<engine::Text> infoHeader_;
  engine::Ref<engine::Text> infoDescription_;
  engine::Ref<engine::SceneObject> foodInfoPanel_;
  engine::Ref<engine::Text> foodText_;
  engine::Ref<engine::Text> drinkText_;
  engine::Ref<engine::Text> craftPanelNameText_;
  engine::Ref<engine::Text> filterBuildText_;
  engine::Ref<engine::Text> filterWeaponsText_;
  engine::Ref<engine::Text> filterToolsText_;
  engine::Ref<engine::Text> filterClothText_;
  engine::Ref<engine::Text> filterFoodText_;

  // State.
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<CollisionHandler> sensor_;
  std::vector<Receipt*> activeReceiptList_;
  std::vector<engine::Ref<ReceiptPanel>> activeReceiptPanels_;
  engine::Ref<ReceiptPanel> craftedReceiptPanel_;
  Receipt* craftingReceipt_ = nullptr;
  Item* questItem_ = nullptr;
  engine::Vec2 fitterPanelSize_{0.0f, 0.0f};
  engine::RoutineHandle infoPop_;
  engine::RoutineHandle infoShrink_;
  int currentCategory_ = 2;
  bool isInfoShow_ = false;
  bool isNearBonfire_ = false;
  bool isNearWorkbench_ = false;
  bool isCraftProcessActive_ = false;
  bool isQuestBlock_ = false;
  bool initialized_ = false;
  bool eventsSet_ = false;
  bool openSubscribed_ = false;
  bool textsBuilt_ = false;
};
