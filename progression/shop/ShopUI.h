#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the shop window. So far only its open and close events exist; the
// window, its goods and purchases come with the shop.
class ShopUI : public engine::Component {
 public:
  static inline engine::Event<> OnOpenShop;
  static inline engine::Event<> OnCloseShop;
};
