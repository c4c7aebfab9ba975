#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/FakeServices.h"
#include "engine/storage/Storage.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/items/Item.h"
#include "progression/ads/AdsSystem.h"
#include "progression/shop/GoodDataObject.h"
#include "progression/shop/Shop.h"
#include "progression/shop/ShopContainerHandler.h"
#include "progression/shop/ShopUI.h"
#include "tests/progression/tasks/TaskWorld.h"

namespace shoptest {

// One cell of the delivery box as the player would read it.
struct Cell {
  std::string item;
  int count = 0;
  int condition = 0;
  bool operator==(const Cell&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Cell& c) {
  return os << c.item << " x" << c.count << " (" << c.condition << ")";
}

// The game scene of a new game with fake device services (rewarded videos
// are loaded and play what a test scripts; see TaskWorld): its shop window,
// the shop, the delivery box and the inventory.
class ShopWorld : public tasktest::TaskWorld {
 protected:
  ShopWorld() { FindShop(); }

  void FindShop() {
    ui = engine::FindFirst<ShopUI>(true);
    shop = engine::FindFirst<Shop>(true);
    box = engine::FindFirst<ShopContainerHandler>(true);
    ASSERT_TRUE(ui && shop && box);
  }

  // The same save folder, the game started again.
  void Restart() {
    world.Restart();
    StartScene();
    FindShop();
  }

  // Coins as a container would credit them, past the balance's pause.
  void GiveCoins(int coins) {
    Seconds(1.1);
    ASSERT_TRUE(SaveSystem::Instance()->TryToAddContainerMoney(coins));
    Seconds(1.1);
  }
  std::vector<Cell> BoxCells() {
    std::vector<Cell> out;
    for (const auto& slot : box->Container()->ContainerSlots()) {
      out.push_back({slot->GetItem()->Name(), slot->Quantity(), slot->Condition()});
    }
    return out;
  }
  // The delivery box's record on disk.
  ::Container StoredBox() { return world.Saves().Load<::Container>(ShopContainerHandler::SaveKey, ::Container{}); }
  int StoredCoins() {
    return world.Saves()
        .Load<SaveSystem::PlayerProgressData>(SaveSystem::PlayerProgressDataFilename)
        .Money();
  }
  // Opens the shop on tab `tab`.
  void Open(GoodsCategories tab) {
    ui->TryToShow();
    ui->OnCategoryButtonClicked(static_cast<int>(tab));
    Seconds(0.5);
  }

  ShopUI* ui = nullptr;
  Shop* shop = nullptr;
  ShopContainerHandler* box = nullptr;
};

}  // namespace shoptest
