// The shop in play, through the executable's loop and its input script: the cabin box's coins
// taken, the shop opened from the HUD's shop button, a good of the Food tab bought, the
// purchase dialog closed and the shop closed with its key; the game saved on exit keeps the
// purchase in the delivery box. The next run walks to the box in the south yard, opens it with
// the action key and takes everything; a third run finds it all in the backpack and the box
// empty.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameState;

constexpr double kDt = 1.0 / 30.0;
constexpr const char* kShop = "UI/Shop UI/";

using testsupport::ScriptKey;
using testsupport::ScriptLine;

std::string Tap(double t, const std::string& widget) { return testsupport::ScriptTouch(t, "tap", widget); }

// The cabin box's 25 coins, then bread and water (15 coins) from the shop.
std::string Buy() {
  std::string s = ScriptLine(1.0, "\"type\": \"place\", \"position\": [9.1, 0.9, -2.3], \"yaw\": 90, \"pitch\": 42");
  s += ScriptKey(1.6, "E");
  s += Tap(3.0, "UI/Inventory Window/Window/Container/Take All Button");
  s += ScriptKey(4.0, "Tab");
  s += Tap(5.0, "UI/Game UI/Shop Button");
  s += Tap(6.0, std::string(kShop) + "Window/Food Tab");
  s += Tap(7.0, std::string(kShop) + "Window/Good 1/Buy Button");
  s += Tap(8.0, std::string(kShop) + "Purchase Info/Close Button");
  s += ScriptKey(9.0, "B");
  return s;
}

// North of the delivery box (3, 0, -10), facing it: open it, take everything, close.
std::string Collect() {
  std::string s = ScriptLine(1.0, "\"type\": \"place\", \"position\": [3, 0.9, -8.8], \"yaw\": 180, \"pitch\": 42");
  s += ScriptKey(1.6, "E");
  s += Tap(3.0, "UI/Inventory Window/Window/Container/Take All Button");
  s += ScriptKey(4.0, "Tab");
  return s;
}

class ShopScenarioTest : public testing::Test {
 protected:
  GameState Run(const std::string& script, bool newGame, long long minutes, std::string* errors) {
    return testsupport::RunScriptedGame(folder.Path() / "save", script, newGame, minutes, 7, kDt, errors);
  }

  testsupport::TempFolder folder;
};

const app::ContainerReading* DeliveryBox(const GameState& s) {
  for (const app::ContainerReading& c : s.containers) {
    if (c.name == "Delivery Box") return &c;
  }
  return nullptr;
}

int CountOf(const GameState& s, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : s.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

TEST_F(ShopScenarioTest, AGoodBoughtInTheShopWaitsInTheDeliveryBoxAcrossARestartAndIsTakenFromIt) {
  std::string errors;
  const GameState bought = Run(Buy(), true, 14, &errors);
  EXPECT_EQ(bought.coins, 25 - 15) << errors;
  ASSERT_TRUE(bought.shop.has_value());
  EXPECT_FALSE(bought.shop->open);
  EXPECT_EQ(bought.shop->tab, 3) << "the Food tab was the last shown";
  EXPECT_EQ(bought.shop->coins, "10");
  EXPECT_TRUE(bought.shop->boxSign);
  const app::ContainerReading* box = DeliveryBox(bought);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->items, (std::vector<app::SlotReading>{{"Bread", 2, 100.0f}, {"Water", 2, 100.0f}}));
  const int bread = CountOf(bought, "Bread");
  const int water = CountOf(bought, "Water");

  const GameState collected = Run(Collect(), false, 8, &errors);
  box = DeliveryBox(collected);
  ASSERT_NE(box, nullptr) << errors;
  EXPECT_TRUE(box->items.empty());
  EXPECT_EQ(CountOf(collected, "Bread"), bread + 2);
  EXPECT_EQ(CountOf(collected, "Water"), water + 2);
  EXPECT_EQ(collected.coins, 10);

  const GameState again = Run("", false, 2, &errors);
  box = DeliveryBox(again);
  ASSERT_NE(box, nullptr) << errors;
  EXPECT_TRUE(box->items.empty());
  EXPECT_EQ(CountOf(again, "Bread"), bread + 2);
  EXPECT_EQ(CountOf(again, "Water"), water + 2);
  EXPECT_EQ(again.coins, 10);
}

}  // namespace
