/*
 * Shows the receipts of one tab as rows and carries out a craft in two steps around a time skip. A
 * press on a row either voices what is missing or leads to TryCraftItem, for a structure by way of
 * placing it first. TryCraftItem checks and starts the skip but takes nothing; OnFinishCraftSkip
 * checks again and only then takes the resources and gives the product. isCraftProcessActive_
 * marks the time in between, in which CancelCraft can end the craft without cost. Sensor and quest
 * events refresh the rows, and a crafting quest holds the window on the first tab.
 */
#include "inventory/craft/CraftWindow.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/SkipTypes.h"
#include "core/ui/TimeSkipUI.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/Receipt.h"
#include "inventory/craft/ReceiptCategoryFilter.h"
#include "inventory/craft/ReceiptPanel.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/items/Food.h"
#include "inventory/items/Item.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"
#include "player/sensor/CollisionHandler.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestSystem.h"
#include "world/building/BuildingHandler.h"

namespace {

// Valid tabs run from 0 to 4; the number is compared directly with a receipt's CraftCategory.
constexpr int kTabs = 5;
// Rows the list shows without growing its content.
constexpr size_t kRowsWithoutFitting = 3;

void Haptic() {
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

void FreeCursor() {
  if (PlayerManager* player = PlayerManager::Instance()) player->PCInput()->EnableMouseCursor();
}

void SetText(const engine::Ref<engine::Text>& text, LocalizationIDs key) {
  if (engine::Text* t = text.Get()) t->SetText(Localize(key));
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

void CraftWindow::Start() { BuildTexts(); }

void CraftWindow::BuildTexts() {
  if (textsBuilt_) return;
  textsBuilt_ = true;
  SetText(craftPanelNameText_, LocalizationIDs::Craft_Header);
  SetText(filterBuildText_, LocalizationIDs::Craft_FilterBuild);
  SetText(filterWeaponsText_, LocalizationIDs::Craft_FilterWeapons);
  SetText(filterToolsText_, LocalizationIDs::Craft_FilterTools);
  SetText(filterClothText_, LocalizationIDs::Craft_FilterCloth);
  SetText(filterFoodText_, LocalizationIDs::Craft_FilterFood);
}

// May be called again with another inventory: the reference and the rows are renewed, while the
// subscriptions and the measured size are taken once.
void CraftWindow::Init(InventoryManager* inventory) {
  inventory_.Reset(inventory);
  if (!initialized_) {
    initialized_ = true;
    // Measured before the first tab is built, because FitList changes this size. Read later, a
    // grown list would be taken for the original one.
    if (const engine::UiRect* list = fitterPanel_.Get()) fitterPanelSize_ = list->SizeDelta();
    // These events belong to the ReceiptPanel class and not to one row, so a single subscription
    // serves all rows, including those made later.
    ReceiptPanel::OnInfoClicked.Add(this, &CraftWindow::OnInfoClicked);
    ReceiptPanel::OnNeedInfoClicked.Add(this, &CraftWindow::OnNeedInfoClicked);
  }
  ConnectSensor();
  CraftCategoryButton(static_cast<int>(ReceiptCategoryFilter::Build));
}

// The sensor may not exist yet when the window is set up, so this is tried again whenever the
// window opens or reads its conditions. Once the sensor is found, further calls do nothing.
void CraftWindow::ConnectSensor() {
  if (sensor_) return;
  CollisionHandler* sensor = CollisionHandler::Instance();
  if (sensor == nullptr) return;
  sensor_.Reset(sensor);
  sensor->OnLosingBonfire.Add(this, &CraftWindow::OnLosingBonfire);
  sensor->OnReviveBonfire.Add(this, &CraftWindow::OnReviveBonfire);
}

// Everything the window subscribed to can outlive it, and an event left connected would call a
// destroyed object.
void CraftWindow::OnDestroy() {
  Unsubscribe();
  ClearEvents();
  if (initialized_) {
    ReceiptPanel::OnInfoClicked.Remove(this, &CraftWindow::OnInfoClicked);
    ReceiptPanel::OnNeedInfoClicked.Remove(this, &CraftWindow::OnNeedInfoClicked);
  }
  if (CollisionHandler* sensor = sensor_.Get()) {
    // RemoveAll is used because the window can be subscribed twice here, once from ConnectSensor
    // and once from OnOpenInventory.
    sensor->OnLosingBonfire.RemoveAll(this);
    sensor->OnReviveBonfire.RemoveAll(this);
  }
}

// The flag pairs this with ClearEvents, so repeated calls neither subscribe twice nor remove what
// was not added.
void CraftWindow::SetEvents() {
  if (eventsSet_) return;
  eventsSet_ = true;
  InventoryView::OnOpenInventory.Add(this, &CraftWindow::OnOpenInventory);
  InventoryView::OnCloseInventory.Add(this, &CraftWindow::OnCloseInventory);
  QuestSystem::OnNewQuest.Add(this, &CraftWindow::OnNewQuest);
  QuestSystem::OnCompleteQuest.Add(this, &CraftWindow::OnCompleteQuest);
}

void CraftWindow::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InventoryView::OnOpenInventory.Remove(this, &CraftWindow::OnOpenInventory);
  InventoryView::OnCloseInventory.Remove(this, &CraftWindow::OnCloseInventory);
  QuestSystem::OnNewQuest.Remove(this, &CraftWindow::OnNewQuest);
  QuestSystem::OnCompleteQuest.Remove(this, &CraftWindow::OnCompleteQuest);
}

// While the window is open the sensor's bonfire news is heard once more.
void CraftWindow::OnOpenInventory() {
  ConnectSensor();
  CollisionHandler* sensor = sensor_.Get();
  if (sensor == nullptr || openSubscribed_) return;
  openSubscribed_ = true;
  sensor->OnLosingBonfire.Add(this, &CraftWindow::OnLosingBonfire);
  sensor->OnReviveBonfire.Add(this, &CraftWindow::OnReviveBonfire);
}

void CraftWindow::OnCloseInventory() {
  CollisionHandler* sensor = sensor_.Get();
  if (sensor == nullptr || !openSubscribed_) return;
  openSubscribed_ = false;
  sensor->OnLosingBonfire.Remove(this, &CraftWindow::OnLosingBonfire);
  sensor->OnReviveBonfire.Remove(this, &CraftWindow::OnReviveBonfire);
}

// ---------------------------------------------------------------------------
// Tabs and rows

void CraftWindow::CraftCategoryButton(int tab) {
  if (tab < 0 || tab >= kTabs) {
    engine::Log::Warning("The craft window has no tab " + std::to_string(tab) + "; the first is shown");
    tab = 0;
  }
  // During a crafting quest the first tab is shown whichever one was asked for, along with the
  // finger that points at the item.
  if (isQuestBlock_) {
    if (engine::SceneObject* finger = craftItemTutorialFinger_.Get()) finger->SetActive(true);
    tab = 0;
  }
  currentCategory_ = tab;
  // Image i belongs to tab i, so the order of the images in the scene has to follow the tab
  // numbers.
  for (size_t i = 0; i < filterButtonImages_.size(); ++i) {
    if (engine::Image* image = filterButtonImages_[i].Get()) {
      image->SetColor(static_cast<int>(i) == tab ? selectedTabColor_ : normalTabColor_);
    }
  }

  // The bonfire and workbench flags are brought up to date before new rows are set up with this
  // window.
  ReadSensor();
  for (const auto& row : activeReceiptPanels_) {
    if (ReceiptPanel* panel = row.Get()) {
      // Out of the layout at once; the object goes at the end of the frame.
      panel->sceneObject().SetActive(false);
      engine::Destroy(&panel->sceneObject());
    }
  }
  activeReceiptPanels_.clear();
  activeReceiptList_.clear();
  const engine::Template* original = receiptPanel_.Get();
  for (const auto& ref : receiptCollection_) {
    Receipt* receipt = ref.Get();
    if (receipt == nullptr || static_cast<int>(receipt->CraftCategory) != tab) continue;
    // The receipt is listed in the same order as its row, because ShowInfo finds the row by the
    // receipt's place in this list.
    activeReceiptList_.push_back(receipt);
    if (original == nullptr) continue;
    auto* panel = engine::InstantiateAs<ReceiptPanel>(*original, receiptPanelContainer_.Get());
    if (panel == nullptr) continue;
    panel->sceneObject().SetName(receipt->Name());
    panel->InitReceiptPanel(this, receipt);
    activeReceiptPanels_.emplace_back(panel);
  }
  // Both steps need the finished set of rows: the first updates each one's counters, the second
  // adds up their heights.
  RefreshRows();
  FitList();
}

// Without an inventory or its counter the rows keep what they last showed.
void CraftWindow::RefreshRows() {
  const InventoryManager* inventory = inventory_.Get();
  const ResourceCountHandler* counter = inventory != nullptr ? inventory->ResourceCounter() : nullptr;
  if (counter == nullptr) return;
  for (const auto& row : activeReceiptPanels_) {
    if (ReceiptPanel* panel = row.Get()) panel->UpdateCounters(*counter);
  }
}

void CraftWindow::FitList() {
  engine::UiRect* list = fitterPanel_.Get();
  if (list == nullptr) return;
  // A short list gets its original size back, which matters after a longer tab has stretched it.
  if (activeReceiptPanels_.size() <= kRowsWithoutFitting) {
    list->SetSizeDelta(fitterPanelSize_);
    return;
  }
  // The content grows to hold every row, so the list scrolls over them.
  float spacing = 0.0f;
  // Without a layout group the spacing counts as 0.
  if (const engine::Transform* container = receiptPanelContainer_.Get()) {
    if (const auto* layout = container->sceneObject().GetComponent<engine::VerticalLayoutGroup>()) {
      spacing = layout->Spacing();
    }
  }
  float height = 0.0f;
  for (const auto& row : activeReceiptPanels_) {
    if (const ReceiptPanel* panel = row.Get()) {
      if (const auto* rect = dynamic_cast<const engine::UiRect*>(&panel->transform())) {
        height += rect->SizeDelta().y + spacing;
      }
    }
  }
  // Each row added one spacing, but there is none after the last, so one is taken off. Five rows
  // of 100 with a spacing of 10 give 550 - 10 = 540; the list becomes that high unless it was
  // higher from the start.
  list->SetSizeDelta(engine::Vec2(fitterPanelSize_.x, std::max(fitterPanelSize_.y, height - spacing)));
}

// For changes in the inventory alone: the counters are renewed, but the sensor is not read, unlike
// in UpdateConditions.
void CraftWindow::UpdateReceipts() { RefreshRows(); }

void CraftWindow::UpdateConditions() {
  ConnectSensor();
  ReadSensor();
  RefreshRows();
}

void CraftWindow::ReadSensor() {
  ConnectSensor();
  // With no sensor both flags keep their last values.
  if (const CollisionHandler* sensor = sensor_.Get()) {
    isNearBonfire_ = sensor->Bonfire();
    isNearWorkbench_ = sensor->Workbench();
  }
}

void CraftWindow::OnLosingBonfire() {
  // The event itself decides the flag here; the sensor is not asked again before the rows are
  // refreshed.
  isNearBonfire_ = false;
  RefreshRows();
}

void CraftWindow::OnReviveBonfire() {
  isNearBonfire_ = true;
  RefreshRows();
}

bool CraftWindow::Knife() const {
  const InventoryManager* inventory = inventory_.Get();
  const ResourceCountHandler* counter = inventory != nullptr ? inventory->ResourceCounter() : nullptr;
  // A missing inventory or counter counts as having no knife.
  return counter != nullptr && counter->Knife();
}

// ---------------------------------------------------------------------------
// Quest lock

void CraftWindow::OnNewQuest(Quest* quest) {
  if (quest != nullptr && quest->IsCraftExcactItem) {
    // The lock and the item are set before the tab is rebuilt, since CraftCategoryButton reads the
    // lock to force the first tab and show the finger. It also refreshes the rows, so the method
    // can return right after.
    isQuestBlock_ = true;
    questItem_ = quest->ItemToCraft.Get();
    CraftCategoryButton(0);
    return;
  }
  // Any other new quest lifts the lock, leaving the current tab as it is.
  isQuestBlock_ = false;
  if (engine::SceneObject* finger = craftItemTutorialFinger_.Get()) finger->SetActive(false);
  RefreshRows();
}

void CraftWindow::OnCompleteQuest(Quest* quest) {
  // Completing a quest of another kind must not lift the lock of a crafting quest.
  if (quest == nullptr || !quest->IsCraftExcactItem) return;
  isQuestBlock_ = false;
  questItem_ = nullptr;
  if (engine::SceneObject* finger = craftItemTutorialFinger_.Get()) finger->SetActive(false);
  RefreshRows();
}

// ---------------------------------------------------------------------------
// Crafting

void CraftWindow::SetCraftedReceipt(ReceiptPanel* panel) { craftedReceiptPanel_.Reset(panel); }

void CraftWindow::Think(const std::string& text) {
  if (PlayerManager* player = PlayerManager::Instance()) player->Thought(text);
}

void CraftWindow::OnCraftButton(ReceiptPanel& panel) {
  const Receipt* receipt = panel.GetReceipt();
  if (receipt == nullptr) return;
  if (const InventoryManager* inventory = inventory_.Get(); inventory != nullptr && inventory->ResourceCounter()) {
    // The row is counted afresh, so the decision rests on what the inventory holds now and not on
    // the last refresh.
    panel.UpdateCounters(*inventory->ResourceCounter());
  }
  if (panel.ReadyToOpen()) {
    StartCraftProcess(panel);
    if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
    Haptic();
    return;
  }
  // The quest's refusal is voiced only when the resources suffice, but the knife, bonfire and
  // workbench are each tested on their own. One press can therefore bring several thoughts: with
  // enough resources but neither knife nor bonfire, the player hears both.
  if (!panel.ResourcesReady()) {
    Think(Localize(LocalizationIDs::Thought_NotEnoughResourcesToCraft));
  } else if (!QuestAllows(receipt->CraftedItem.Get())) {
    Think(Localize(LocalizationIDs::Thought_NeedToCraftQuestItem));
  }
  if (receipt->IsNeedKnife && !Knife()) Think(Localize(LocalizationIDs::Thought_NeedKnifeToCraftItem));
  if (receipt->IsNeedBonfire && !isNearBonfire_) Think(Localize(LocalizationIDs::Thought_NeedBonfireToCraftItem));
  if (receipt->IsNeedWorkbench && !isNearWorkbench_) {
    Think(Localize(LocalizationIDs::Thought_NeedWorkbenchToCraftItem));
  }
}

// Needs a row with a receipt, which OnCraftButton has checked. An ordinary product goes straight
// to TryCraftItem; for a structure only the placing begins here, and the row is remembered for the
// TryCraftItem call that follows it.
void CraftWindow::StartCraftProcess(ReceiptPanel& panel) {
  Receipt* receipt = panel.GetReceipt();
  if (!receipt->IsBuildedItem) {
    SetCraftedReceipt(&panel);
    TryCraftItem();
    return;
  }
  const Item* product = receipt->CraftedItem.Get();
  PlayerManager* player = PlayerManager::Instance();
  if (product == nullptr || player == nullptr) return;
  // The structure is recognised by comparing the product with the two items the row knows. Any
  // other product stops here, before a row is remembered or the event raised.
  if (product == panel.BonfireItem()) {
    player->OnStartBuilding(BuildingTypes::Bonfire);
  } else if (product == panel.ShelterItem()) {
    player->OnStartBuilding(BuildingTypes::Shelter);
  } else {
    engine::Log::Error("The built receipt '" + receipt->Name() + "' makes neither the bonfire nor the shelter");
    return;
  }
  SetCraftedReceipt(&panel);
  // Raised after the row is remembered, so a listener that goes on to TryCraftItem finds the
  // receipt.
  ReceiptPanel::OnCraft.Invoke(PlayerActionsTypes::StartCrafting);
}

// Adds up repeated items, so that wood 2, stone 1, wood 3 becomes wood 5, stone 1. Checked one by
// one, the entries for 2 and 3 would both pass with only 3 wood in the inventory. Entries without
// a partner in the other list, without an item or with a count below one are left out.
CraftWindow::Taking CraftWindow::TakingOf(const Receipt& receipt) {
  Taking taking;
  const size_t pairs = std::min(receipt.Resources.Items.size(), receipt.Resources.Counts.size());
  for (size_t i = 0; i < pairs; ++i) {
    Item* item = receipt.Resources.Items[i].Get();
    const int count = receipt.Resources.Counts[i];
    if (item == nullptr || count <= 0) continue;
    auto same = std::find_if(taking.begin(), taking.end(), [item](const auto& t) { return t.first == item; });
    if (same != taking.end()) {
      same->second += count;
    } else {
      taking.emplace_back(item, count);
    }
  }
  return taking;
}

// Gives the first reason against the craft, or nothing when it can go ahead. It changes nothing,
// which lets the same test run before the skip and again after it.
std::optional<LocalizationIDs> CraftWindow::Refusal(const Receipt& receipt) const {
  const InventoryManager* inventory = inventory_.Get();
  Item* product = receipt.CraftedItem.Get();
  // A missing inventory or product is reported as missing resources.
  if (inventory == nullptr || product == nullptr) return LocalizationIDs::Thought_NotEnoughResourcesToCraft;
  const Taking taking = TakingOf(receipt);
  for (const auto& [item, count] : taking) {
    if (!inventory->CanRemove(item, count)) return LocalizationIDs::Thought_NotEnoughResourcesToCraft;
  }
  if (receipt.IsNeedKnife && !Knife()) return LocalizationIDs::Thought_NeedKnifeToCraftItem;
  // The room is judged as if the resources were already gone, so a full inventory can still pass
  // when taking them frees a place. A structure never enters the inventory and needs no room.
  if (!receipt.IsBuildedItem && !inventory->FitsAfterTaking(taking, product, receipt.CraftItemCount)) {
    return LocalizationIDs::Thought_NotEnoughSpaceInInventory;
  }
  return std::nullopt;
}

// Returns true only when the time skip has started. Until then no state changes, so a refused
// attempt can simply be repeated.
bool CraftWindow::TryCraftItem() {
  if (isCraftProcessActive_) return false;
  ReceiptPanel* panel = craftedReceiptPanel_.Get();
  Receipt* receipt = panel != nullptr ? panel->GetReceipt() : nullptr;
  if (receipt == nullptr || receipt->CraftedItem.Get() == nullptr) return false;
  if (const PlayerManager* player = PlayerManager::Instance(); player != nullptr && player->IsUnderAttack()) {
    Think(Localize(LocalizationIDs::Thought_CantCraftUnderAttack));
    return false;
  }
  // Checking here spares the player a skip that would end in a refusal; the result is not kept,
  // because the inventory may change while time passes.
  if (const std::optional<LocalizationIDs> refusal = Refusal(*receipt)) {
    Think(Localize(*refusal));
    return false;
  }
  TimeSystem* clock = TimeSystem::Instance();
  ::TimeSkipUI* bar = ::TimeSkipUI::Instance();
  if (clock == nullptr || bar == nullptr) {
    engine::Log::Error("Nothing can be crafted: the scene has no clock or no time-skip bar");
    return false;
  }
  // A skip already running (a sleep) would end this craft's skip early.
  if (bar->IsActiveSkipping() || clock->IsSkipMode() || !clock->SkipTime(receipt->CraftMinutes)) return false;
  // SkipTime stands last in the condition above, so the clock is asked only when no other skip is
  // running. From here on the craft counts as active.
  isCraftProcessActive_ = true;
  // The receipt is kept apart from its row, since changing tabs destroys the rows while the craft
  // may still be running.
  craftingReceipt_ = receipt;
  ::TimeSkipUI::OnFinishSkip.Add(this, &CraftWindow::OnFinishCraftSkip);
  // Both events are connected before the bar is set up, so an early finish would still be heard.
  GameController::OnGameMinimized.Add(this, &CraftWindow::OnGameMinimized);
  bar->Init(SkipTypes::Craft, receipt->CraftMinutes, Localize(receipt->CraftedItem->LocalName));
  Haptic();
  return true;
}

void CraftWindow::Unsubscribe() {
  ::TimeSkipUI::OnFinishSkip.RemoveAll(this);
  GameController::OnGameMinimized.RemoveAll(this);
}

void CraftWindow::OnFinishCraftSkip() {
  Unsubscribe();
  // A craft that was cancelled has already cleared this flag, and a late finish must not take or
  // give anything.
  if (!isCraftProcessActive_) return;
  isCraftProcessActive_ = false;
  // The receipt moves to a local and the member is cleared first, so the window is ready for a new
  // craft whichever way this one ends.
  Receipt* receipt = craftingReceipt_;
  craftingReceipt_ = nullptr;
  InventoryManager* inventory = inventory_.Get();
  Item* product = receipt != nullptr ? receipt->CraftedItem.Get() : nullptr;
  if (inventory == nullptr || product == nullptr) return;
  // The one check: everything the receipt takes, the knife and the
  // product's room, before anything is taken.
  if (const std::optional<LocalizationIDs> refusal = Refusal(*receipt)) {
    Think(Localize(*refusal));
    // Nothing has been taken yet, so a refusal costs only the time skipped. A structure's placing
    // is cancelled; an ordinary craft gives the cursor back.
    if (receipt->IsBuildedItem) CancelBuilding();
    if (!receipt->IsBuildedItem) FreeCursor();
    return;
  }
  // The same summed list was checked just above, so each item is there in its full count.
  for (const auto& [item, count] : TakingOf(*receipt)) inventory->Remove(item, count, true);
  if (receipt->IsNeedKnife) inventory->DecreaseKnifeConditionOnCraft(receipt->KnifeConditionLoss);
  if (receipt->IsBuildedItem) {
    // The structure stands before the save, so a save never holds the
    // resources spent without the structure they went into.
    const PlayerManager* player = PlayerManager::Instance();
    if (BuildingHandler* building = player != nullptr ? player->GetBuildingHandler() : nullptr) building->OnBuild();
    // A structure is reported as one, whatever count the receipt names.
    OnCraftItem.Invoke(product, 1);
    if (SaveSystem* save = SaveSystem::Instance()) save->Save(false);
    return;
  }
  // The product goes in after the resources came out, because the check counted on the room they
  // leave.
  inventory->Add(product, receipt->CraftItemCount, 100);
  // Listeners are told once the product is in the inventory, so they can already count it.
  OnCraftItem.Invoke(product, receipt->CraftItemCount);
  FreeCursor();
}

// The argument is ignored: any report of this event ends the craft.
void CraftWindow::OnGameMinimized(bool) { CancelCraft(); }

// Nothing has to be given back, because the resources are taken only at the finish. With no craft
// running it does nothing.
void CraftWindow::CancelCraft() {
  if (!isCraftProcessActive_) return;
  isCraftProcessActive_ = false;
  Unsubscribe();
  // A structure waiting for this craft is not built for free.
  if (craftingReceipt_ != nullptr && craftingReceipt_->IsBuildedItem) CancelBuilding();
  craftingReceipt_ = nullptr;
}

void CraftWindow::CancelBuilding() const {
  const PlayerManager* player = PlayerManager::Instance();
  if (BuildingHandler* building = player != nullptr ? player->GetBuildingHandler() : nullptr) building->OnCancel();
}

// ---------------------------------------------------------------------------
// Info panels

void CraftWindow::OnInfoClicked(Receipt* receipt) {
  // One info panel at a time: further clicks are ignored until HideInfoPanel clears the flag.
  if (isInfoShow_ || receipt == nullptr || receipt->CraftedItem.Get() == nullptr) return;
  Item* product = receipt->CraftedItem.Get();
  if (engine::Text* header = infoHeader_.Get()) header->SetText(Localize(product->LocalName));
  if (engine::Text* text = infoDescription_.Get()) text->SetText(Localize(receipt->LocalDesc));
  // Both the category and the real type are tested, which is what makes the plain cast to Food
  // below valid.
  const bool food = product->ItemType == ItemFilterType::Food && dynamic_cast<Food*>(product) != nullptr;
  if (engine::SceneObject* panel = foodInfoPanel_.Get()) panel->SetActive(food);
  if (food) {
    const auto* f = static_cast<const Food*>(product);
    // The share becomes a whole percentage with the rest cut off: 0.256 gives 25.6 and shows as
    // 25%.
    if (engine::Text* t = foodText_.Get()) t->SetText(std::to_string(static_cast<int>(f->Hunger * 100.0f)) + "%");
    if (engine::Text* t = drinkText_.Get()) t->SetText(std::to_string(static_cast<int>(f->Thirst * 100.0f)) + "%");
  }
  ShowInfo(receipt, engine::Vec2(-350.0f, 0.0f), 0.6f);
}

// The header and the description arrive as localization keys and are looked up here.
void CraftWindow::OnNeedInfoClicked(Receipt* receipt, const std::string& header, const std::string& desc) {
  if (isInfoShow_) return;
  const engine::Localization& texts = engine::Localization::Shared();
  if (engine::Text* t = infoHeader_.Get()) t->SetText(texts.Get(header));
  if (engine::Text* t = infoDescription_.Get()) t->SetText(texts.Get(desc));
  // An earlier click on a food product may have left this part visible.
  if (engine::SceneObject* panel = foodInfoPanel_.Get()) panel->SetActive(false);
  ShowInfo(receipt, engine::Vec2(-100.0f, -100.0f), 1.0f);
}

void CraftWindow::ShowInfo(Receipt* receipt, engine::Vec2 offset, float rowShare) {
  engine::SceneObject* panel = receiptInfoPanel_.Get();
  // This return has to come before the flag is set, or nothing would clear it and no info could be
  // opened again.
  if (panel == nullptr || activeReceiptPanels_.empty()) return;
  auto listed = std::find(activeReceiptList_.begin(), activeReceiptList_.end(), receipt);
  // A receipt that is not in the current tab falls back to the first row, as does a place beyond
  // the rows that exist.
  size_t index = listed != activeReceiptList_.end() ? static_cast<size_t>(listed - activeReceiptList_.begin()) : 0;
  if (index >= activeReceiptPanels_.size()) index = 0;
  const ReceiptPanel* row = activeReceiptPanels_[index].Get();
  const float rowHeight = row != nullptr ? row->transform().LocalPosition().y : 0.0f;
  isInfoShow_ = true;
  panel->SetActive(true);
  engine::Transform& shown = panel->transform();
  // The height follows the clicked row: with the row at -200, a share of 0.6 and no offset give
  // -120, while a share of 1 with an offset of -100 gives -300.
  shown.SetLocalPosition(engine::Vec3(offset.x, rowHeight * rowShare + offset.y, 0.0f));
  // Leftover routines from the last showing would scale the same transform against the new ones.
  StopRoutine(infoPop_);
  StopRoutine(infoShrink_);
  infoPop_ = StartRoutine(ZeltLibrary::PopScaleFromZero(&shown, InfoPopTime));
  infoShrink_ = StartRoutine(ZeltLibrary::LocalScaleWithDelay(InfoShowTime, &shown, engine::Vec3(0.0f), InfoPopTime));
  // This call ends the showing: besides hiding the panel it clears the flag that blocks further
  // clicks.
  CallLater("HideInfoPanel", InfoHideDelay);
}

void CraftWindow::HideInfoPanel() {
  if (engine::SceneObject* panel = receiptInfoPanel_.Get()) panel->SetActive(false);
  isInfoShow_ = false;
}

// The visitor knows each value by its string and not by the member's name, so a member can be
// renamed while its string stays.
void CraftWindow::Fields(engine::FieldVisitor& v) {
  v.Field("_filterButtonImages", filterButtonImages_);
  v.Field("_filterButtons", filterButtons_);
  v.Field("_selectedTabColor", selectedTabColor_);
  v.Field("_normalTabColor", normalTabColor_);
  v.Field("_receiptCollection", receiptCollection_);
  v.Field("_receiptPanelContainer", receiptPanelContainer_);
  v.Field("_receiptPanel", receiptPanel_);
  v.Field("_fitterPanel", fitterPanel_);
  v.Field("_receiptInfoPanel", receiptInfoPanel_);
  v.Field("_craftItemTutorialFinger", craftItemTutorialFinger_);
  v.Field("_infoHeader", infoHeader_);
  v.Field("_infoDescription", infoDescription_);
  v.Field("_foodInfoPanel", foodInfoPanel_);
  v.Field("_foodText", foodText_);
  v.Field("_drinkText", drinkText_);
  v.Field("_craftPanelNameText", craftPanelNameText_);
  v.Field("_filterBuildText", filterBuildText_);
  v.Field("_filterWeaponsText", filterWeaponsText_);
  v.Field("_filterToolsText", filterToolsText_);
  v.Field("_filterClothText", filterClothText_);
  v.Field("_filterFoodText", filterFoodText_);
}
