#pragma once

#include "progression/shop/ShopDialog.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ShopUI;

// The shop's dialog after a delivery: the purchase waits in the delivery
// box. Its open button closes the shop and opens the box beside the
// inventory; its close button only hides it. It shows over the open shop,
// whose pause it leaves as it is.
class BuyInformationUI : public ShopDialog {
 public:
  void OnOpenClick();
  void OnCloseOfferClick();

  void Start() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnOpenClick", &BuyInformationUI::OnOpenClick);
    calls.Add("OnCloseOfferClick", &BuyInformationUI::OnCloseOfferClick);
  }

 private:
  engine::Ref<engine::Button> openButton_;
  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::Text> openButtonText_;
  engine::Ref<ShopUI> shopUI_;
};
