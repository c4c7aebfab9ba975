#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the shop's trade logic. So far only the coin events the balance
// listens to exist; the goods and the delivery come with the shop.
class Shop : public engine::Component {
 public:
  static inline engine::Event<int> OnAddRVMoney;
  // A purchase's price; the balance sets `taken` to whether it took the coins,
  // so the shop can refuse the purchase when it did not.
  static inline engine::Event<int, bool&> OnRemoveMoney;
};
