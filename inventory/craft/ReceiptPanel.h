#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/math/Color.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/PlayerActionsTypes.h"

class CraftWindow;
class Item;
class Receipt;
class ReceiptResourceItem;
class ResourceCountHandler;

// One row of the craft window: the product's icon and name, a counter per
// resource, markers of the instruments the receipt needs (knife, bonfire,
// workbench) coloured by whether they are at hand, the craft time, an info
// button and the craft button, coloured by whether the craft can start.
class ReceiptPanel : public engine::Component {
 public:
  static inline engine::Event<PlayerActionsTypes> OnCraft;
  static inline engine::Event<Receipt*> OnInfoClicked;
  // The receipt, then the header and description keys of the instrument.
  static inline engine::Event<Receipt*, const std::string&, const std::string&> OnNeedInfoClicked;

  // Builds the row for `receipt` (the window supplies the instrument flags).
  void InitReceiptPanel(CraftWindow* window, Receipt* receipt);
  // Refreshes the counters from `counter` (the tallied kinds) and the
  // window's inventory (any other item, by the exact item), then the
  // markers and the craft button's colour.
  void UpdateCounters(const ResourceCountHandler& counter);

  Receipt* GetReceipt() const { return currentReceipt_; }
  // Every counter satisfied, the instruments at hand, and no quest lock
  // against the product.
  bool ReadyToOpen() const;
  bool ResourcesReady() const;
  bool InstrumentsReady() const { return instrumentConditionCheck_; }
  const std::vector<engine::Ref<ReceiptResourceItem>>& ResourceItems() const { return resourceItems_; }

  // The buttons.
  void OnInfoCraftButtonClick();
  void OnReceiptNeedInfoClick(const std::string& instrument);
  void CraftButtonClick();

  engine::Image* CraftButtonImage() const { return craftButtonImage_.Get(); }
  engine::Text* NameText() const { return itemName_.Get(); }
  engine::Text* TimeText() const { return craftTime_.Get(); }
  engine::SceneObject* InstrumentsPanel() const { return receiptInstrumentsPanel_.Get(); }
  Item* BonfireItem() const { return bonfire_.Get(); }
  Item* ShelterItem() const { return shelter_.Get(); }

  // "hh:mm" of a craft time in game minutes (two digits each at least).
  static std::string CraftTimeText(int minutes);

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnInfoCraftButtonClick", &ReceiptPanel::OnInfoCraftButtonClick);
    calls.Add("OnReceiptNeedInfoClick", &ReceiptPanel::OnReceiptNeedInfoClick);
    calls.Add("CraftButtonClick", &ReceiptPanel::CraftButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void CheckInstruments();
  // One instrument marker: hidden when not needed, else coloured by `present`.
  void Mark(engine::SceneObject* marker, engine::Image* icon, bool needed, bool present);

  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Text> itemName_;
  engine::Ref<engine::Transform> resourcesPanel_;
  engine::Ref<engine::Template> resourceItem_;
  engine::Ref<engine::Button> craftButton_;
  engine::Ref<engine::Image> craftButtonImage_;
  engine::Ref<engine::Text> craftButtonText_;
  engine::Ref<Item> bonfire_;
  engine::Ref<Item> shelter_;
  engine::Ref<engine::SceneObject> receiptInstrumentsPanel_;
  engine::Ref<engine::SceneObject> receiptInstrumentKnife_;
  engine::Ref<engine::SceneObject> receiptInstrumentBonfire_;
  engine::Ref<engine::SceneObject> receiptInstrumentWorkbench_;
  engine::Ref<engine::Image> receiptInstrumentKnifeIcon_;
  engine::Ref<engine::Image> receiptInstrumentBonfireIcon_;
  engine::Ref<engine::Image> receiptInstrumentWorkbenchIcon_;
  engine::Color receiptInstrumentCorrectColor_ = engine::Color::White();
  engine::Color receiptInstrumentWrongColor_ = engine::Color::Red();
  engine::Ref<engine::Text> craftTime_;

  std::vector<engine::Ref<ReceiptResourceItem>> resourceItems_;
  engine::Ref<CraftWindow> craftWindow_;
  Receipt* currentReceipt_ = nullptr;
  bool instrumentConditionCheck_ = true;
};
