#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/controls/PCInputHelper.h"

// Stand-in: the shop window. So far its open and close events, the input
// helper the hub gives it and a request to open it that does nothing yet; the
// window, its goods and purchases come with the shop.
class ShopUI : public engine::Component {
 public:
  static inline engine::Event<> OnOpenShop;
  static inline engine::Event<> OnCloseShop;

  void Init(const PCInputHelper& input) { input_ = input; }
  void TryToShow() {}

 private:
  PCInputHelper input_;
};
