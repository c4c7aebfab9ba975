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

// The shop's dialog when the coins do not reach a good's price: its button
// takes the player to the Currency tab (the coin video); its close button
// only hides it. It shows over the open shop, whose pause it leaves as it is.
class NotEnoughCoinsOfferUI : public ShopDialog {
 public:
  void OnBuyOfferClick();
  void OnCloseOfferClick();

  void Start() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnBuyOfferClick", &NotEnoughCoinsOfferUI::OnBuyOfferClick);
    calls.Add("OnCloseOfferClick", &NotEnoughCoinsOfferUI::OnCloseOfferClick);
  }

 private:
  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Button> getButton_;
  engine::Ref<engine::Text> getButtonText_;
  engine::Ref<ShopUI> shopUI_;
};
