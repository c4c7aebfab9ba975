#pragma once

#include "inventory/items/Item.h"

// Coins: taken out of the inventory into the balance.
class Money : public Item {
 public:
  Item* GetItem() override { return this; }
  Money* GetMoney() override { return this; }
};
