// The cabin's box in play, through the executable's loop and its input script: faced and
// opened with the action key, everything in it taken with its take-all button (its coins
// credited), the axe dragged from the backpack into one of its cells by finger, the window
// closed with Tab and the game saved on exit. The next run finds the box holding the axe,
// the backpack holding what was taken, and the other containers of the scene as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameState;

constexpr double kDt = 1.0 / 30.0;
constexpr const char* kPanel = "UI/Inventory Window/Window/Container/";
constexpr const char* kBackpack = "UI/Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot ";

using testsupport::ScriptKey;
using testsupport::ScriptLine;
using testsupport::ScriptTouch;

// Before the cabin's box (its long side along the east wall, at (10.3, 0.1, -2.3)), facing it.
std::string Play() {
  std::string s = ScriptLine(1.0, "\"type\": \"place\", \"position\": [9.1, 0.9, -2.3], \"yaw\": 90, \"pitch\": 42");
  s += ScriptKey(1.6, "E");
  s += ScriptTouch(3.0, "tap", std::string(kPanel) + "Take All Button");
  // The axe, the start's first item, pressed, held and dragged onto the box's first cell.
  s += ScriptTouch(5.0, "touch_down", kBackpack + std::string("1"));
  s += ScriptTouch(6.0, "touch_move", std::string(kPanel) + "Cells/Container Slot 1");
  s += ScriptTouch(6.5, "touch_up", std::string(kPanel) + "Cells/Container Slot 1");
  s += ScriptKey(8.0, "Tab");
  return s;
}

class ContainersScenarioTest : public testing::Test {
 protected:
  GameState Run(const std::string& script, bool newGame, long long minutes, std::string* errors) {
    return testsupport::RunScriptedGame(folder.Path() / "save", script, newGame, minutes, 7, kDt, errors);
  }

  testsupport::TempFolder folder;
};

const app::ContainerReading* Named(const GameState& s, const std::string& name) {
  for (const app::ContainerReading& c : s.containers) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

int CountOf(const GameState& s, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : s.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

TEST_F(ContainersScenarioTest, WhatIsTakenFromAndPutIntoTheCabinsBoxIsKeptAcrossARestart) {
  std::string errors;
  const GameState played = Run(Play(), true, 12, &errors);
  const app::ContainerReading* box = Named(played, "Cabin Box");
  ASSERT_NE(box, nullptr) << errors;
  EXPECT_EQ(box->items, (std::vector<app::SlotReading>{{"Axe", 1, 100.0f}}));
  EXPECT_EQ(CountOf(played, "Axe"), 0);
  EXPECT_EQ(CountOf(played, "Bread"), 2 + 2);  // the start's two and the box's
  EXPECT_EQ(CountOf(played, "CannedFish"), 2);
  EXPECT_EQ(CountOf(played, "Hat2"), 1);
  EXPECT_EQ(CountOf(played, "Money"), 0);  // coins are credited, not carried
  EXPECT_EQ(played.coins, 25);
  // The scene's other containers: the two yard boxes of one name and the chest.
  int supply = 0;
  for (const app::ContainerReading& c : played.containers) supply += c.name == "Supply Box";
  EXPECT_EQ(supply, 2);
  ASSERT_NE(Named(played, "Old Chest"), nullptr);
  EXPECT_TRUE(Named(played, "Old Chest")->items.empty());

  const GameState again = Run("", false, 3, &errors);
  box = Named(again, "Cabin Box");
  ASSERT_NE(box, nullptr) << errors;
  EXPECT_EQ(box->items, (std::vector<app::SlotReading>{{"Axe", 1, 100.0f}}));
  EXPECT_EQ(CountOf(again, "Bread"), 4);
  EXPECT_EQ(CountOf(again, "Axe"), 0);
  EXPECT_EQ(again.coins, 25);
  for (const app::ContainerReading& c : again.containers) {
    if (c.name == "Supply Box") EXPECT_FALSE(c.items.empty());
  }
}

}  // namespace
