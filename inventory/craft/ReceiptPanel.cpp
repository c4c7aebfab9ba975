/*
 * Fills one craft row from a receipt and keeps its counters, instrument markers and button colour
 * current. InitReceiptPanel has to run first, because it stores the window and the receipt and
 * creates the counters that UpdateCounters later feeds with amounts. Both methods run
 * CheckInstruments, which sets a shared flag that Mark clears for a needed but absent instrument.
 * ReadyToOpen joins that flag with the counters and the window's quest lock. Info clicks leave as
 * static events, while a craft click goes straight to the window.
 */
#include "inventory/craft/ReceiptPanel.h"

#include <cstdio>

#include "core/LocalizationIDs.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/craft/Receipt.h"
#include "inventory/craft/ReceiptResourceItem.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/items/Item.h"

// Hours are not wrapped into days: 125 gives "02:05" and 6000 gives "100:00". Negative input shows
// as "00:00".
std::string ReceiptPanel::CraftTimeText(int minutes) {
  if (minutes < 0) minutes = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

// A null receipt is stored and the visuals are left as they were; ReadyToOpen is then false. The
// craft button's colour is not set here but by the next UpdateCounters.
void ReceiptPanel::InitReceiptPanel(CraftWindow* window, Receipt* receipt) {
  craftWindow_.Reset(window);
  currentReceipt_ = receipt;
  if (receipt == nullptr) return;
  Item* product = receipt->CraftedItem.Get();
  if (engine::Image* icon = itemIcon_.Get(); icon != nullptr && product != nullptr) icon->SetSprite(product->Icon);
  if (engine::Text* name = itemName_.Get(); name != nullptr && product != nullptr) {
    std::string text = Localize(product->LocalName);
    if (receipt->CraftItemCount > 1) text += " x" + std::to_string(receipt->CraftItemCount);
    name->SetText(std::move(text));
  }
  resourceItems_.clear();
  const engine::Template* counter = resourceItem_.Get();
  // The shorter list sets the number of counters, so neither index can run past its list.
  const size_t pairs = std::min(receipt->Resources.Items.size(), receipt->Resources.Counts.size());
  for (size_t i = 0; i < pairs && counter != nullptr; ++i) {
    auto* item = engine::InstantiateAs<ReceiptResourceItem>(*counter, resourcesPanel_.Get());
    if (item == nullptr) continue;
    item->sceneObject().SetName(receipt->Resources.Items[i] ? receipt->Resources.Items[i]->Name() : "Resource");
    item->Init(receipt->Resources.Items[i].Get(), 0, receipt->Resources.Counts[i]);
    resourceItems_.emplace_back(item);
  }
  CheckInstruments();
  if (engine::Text* time = craftTime_.Get()) time->SetText(CraftTimeText(receipt->CraftMinutes));
  if (engine::Text* label = craftButtonText_.Get()) label->SetText(Localize(LocalizationIDs::Interaction_Workbench));
}

void ReceiptPanel::UpdateCounters(const ResourceCountHandler& counter) {
  const CraftWindow* window = craftWindow_.Get();
  const InventoryManager* inventory = window != nullptr ? window->Inventory() : nullptr;
  for (const auto& ref : resourceItems_) {
    ReceiptResourceItem* item = ref.Get();
    if (item == nullptr || item->ResourceItem() == nullptr) continue;
    // A tally of 0 is still a value and is shown as 0; only an empty optional leads to the
    // inventory lookup. With no tally and no inventory the counter keeps its last number.
    if (std::optional<int> tallied = counter.CountFor(*item->ResourceItem())) {
      item->UpdateCounters(*tallied);
    } else if (inventory != nullptr) {
      // Kinds the tally does not keep (feathers, ...) are counted by the
      // exact item, or such a receipt could never be crafted.
      item->UpdateCounters(inventory->GetItemCount(item->ResourceItem()));
    }
  }
  // This comes before the colouring because ReadyToOpen reads the flag set here. In the other
  // order the button would show the instrument state of the previous refresh.
  CheckInstruments();
  if (engine::Image* image = craftButtonImage_.Get()) {
    image->SetColor(ReadyToOpen() ? receiptInstrumentCorrectColor_ : receiptInstrumentWrongColor_);
  }
}

// A counter that no longer resolves makes the row not ready, while a row with no counters at all
// is ready.
bool ReceiptPanel::ResourcesReady() const {
  for (const auto& ref : resourceItems_) {
    if (ref.Get() == nullptr || !ref->IsOpen()) return false;
  }
  return true;
}

// Without a window the quest lock is not applied, but a needed instrument still fails, since
// CheckInstruments treats it as absent.
bool ReceiptPanel::ReadyToOpen() const {
  const CraftWindow* window = craftWindow_.Get();
  return currentReceipt_ != nullptr && ResourcesReady() && instrumentConditionCheck_ &&
         (window == nullptr || window->QuestAllows(currentReceipt_->CraftedItem.Get()));
}

void ReceiptPanel::CheckInstruments() {
  // Mark can only clear the flag, so each pass starts from true; otherwise a knife missing once
  // would block the row even after one is found.
  instrumentConditionCheck_ = true;
  const Receipt* receipt = currentReceipt_;
  if (receipt == nullptr) return;
  engine::SceneObject* panel = receiptInstrumentsPanel_.Get();
  if (!receipt->IsNeedKnife && !receipt->IsNeedBonfire && !receipt->IsNeedWorkbench) {
    if (panel != nullptr) panel->SetActive(false);
    return;
  }
  if (panel != nullptr) panel->SetActive(true);
  const CraftWindow* window = craftWindow_.Get();
  // All three markers are updated even after one fails. If knife and bonfire are needed and only
  // the knife is there, the knife icon gets the correct colour, the bonfire icon the wrong one,
  // the workbench marker is hidden and the flag ends false.
  Mark(receiptInstrumentKnife_.Get(), receiptInstrumentKnifeIcon_.Get(), receipt->IsNeedKnife,
       window != nullptr && window->Knife());
  Mark(receiptInstrumentBonfire_.Get(), receiptInstrumentBonfireIcon_.Get(), receipt->IsNeedBonfire,
       window != nullptr && window->Bonfire());
  Mark(receiptInstrumentWorkbench_.Get(), receiptInstrumentWorkbenchIcon_.Get(), receipt->IsNeedWorkbench,
       window != nullptr && window->Workbench());
}

// The flag is cleared even when the marker or icon is null, so readiness does not depend on the
// widgets being assigned.
void ReceiptPanel::Mark(engine::SceneObject* marker, engine::Image* icon, bool needed, bool present) {
  if (marker != nullptr) marker->SetActive(needed);
  if (!needed) return;
  if (icon != nullptr) icon->SetColor(present ? receiptInstrumentCorrectColor_ : receiptInstrumentWrongColor_);
  if (!present) instrumentConditionCheck_ = false;
}

void ReceiptPanel::OnInfoCraftButtonClick() { OnInfoClicked.Invoke(currentReceipt_); }

// The argument becomes part of both keys, so its spelling and case matter: "Knife" gives
// "Receipt_Need_Knife_Header" and "Receipt_Need_Knife_Desc".
void ReceiptPanel::OnReceiptNeedInfoClick(const std::string& instrument) {
  OnNeedInfoClicked.Invoke(currentReceipt_, "Receipt_Need_" + instrument + "_Header",
                           "Receipt_Need_" + instrument + "_Desc");
}

// Readiness is not tested here; the row passes itself on and the window decides.
void ReceiptPanel::CraftButtonClick() {
  if (CraftWindow* window = craftWindow_.Get()) window->OnCraftButton(*this);
}

// Only authored references and colours are listed. The counters, window, receipt and instrument
// flag are runtime state that InitReceiptPanel sets up.
void ReceiptPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_itemIcon", itemIcon_);
  v.Field("_itemName", itemName_);
  v.Field("_resourcesPanel", resourcesPanel_);
  v.Field("_resourceItem", resourceItem_);
  v.Field("_craftButton", craftButton_);
  v.Field("_craftButtonImage", craftButtonImage_);
  v.Field("_craftButtonText", craftButtonText_);
  v.Field("_bonfire", bonfire_);
  v.Field("_shelter", shelter_);
  v.Field("_receiptInstrumentsPanel", receiptInstrumentsPanel_);
  v.Field("_receiptInstrumentKnife", receiptInstrumentKnife_);
  v.Field("_receiptInstrumentBonfire", receiptInstrumentBonfire_);
  v.Field("_receiptInstrumentWorkbench", receiptInstrumentWorkbench_);
  v.Field("_receiptInstrumentKnifeIcon", receiptInstrumentKnifeIcon_);
  v.Field("_receiptInstrumentBonfireIcon", receiptInstrumentBonfireIcon_);
  v.Field("_receiptInstrumentWorkbenchIcon", receiptInstrumentWorkbenchIcon_);
  v.Field("_receiptInstrumentCorrectColor", receiptInstrumentCorrectColor_);
  v.Field("_receiptInstrumentWrongColor", receiptInstrumentWrongColor_);
  v.Field("_craftTime", craftTime_);
}
