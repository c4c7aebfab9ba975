// The inventory in play, through the game executable's loop and its input
// script: the window opened with Tab, the start clothes put on through their
// context menus, the window closed; six game hours later a water drunk
// through its menu in the window and the bread on the hotbar eaten by its
// key. The thirst and hunger needs rise by the items' values, and the
// clothes keep the player warmer than a run without them. And the window by
// finger: an item dragged onto the hotbar, a stack split with the quantity
// slider, an item thrown away.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/data/DataLibrary.h"
#include "inventory/items/Food.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;
using app::GameState;

// Hunger is low enough after six game hours that a bread's worth fits.
constexpr double kEatAt = 360.0;
constexpr long long kMinutes = 370;

class InventoryScenarioTest : public testing::Test {
 protected:
  // A new game run for kMinutes game minutes at half-second frames (a game
  // minute is a second of play) with `script`; its end state.
  // What one bread feeds and one water quenches, read from the run's data.
  struct Values {
    float breadHunger = 0.0f;
    float waterThirst = 0.0f;
  };

  GameState Run(const std::string& name, const std::string& script, Values* values = nullptr,
                long long minutes = kMinutes) {
    const auto file = folder.Path() / (name + ".jsonl");
    std::ofstream(file, std::ios::binary) << script;
    app::Options o = testsupport::HeadlessGame(folder.Path() / name, 3, 0.5);
    o.newGame = true;
    o.minutes = minutes;
    o.script = file;
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    o.stateOut = folder.Path() / (name + "-state.json");
    std::ostringstream out, err;
    GameApp game(o, out, err);
    EXPECT_TRUE(game.Start()) << err.str();
    if (values != nullptr) {
      const auto* bread = engine::DataLibrary::Current().FindAsset<Food>("Bread");
      const auto* water = engine::DataLibrary::Current().FindAsset<Food>("Water");
      values->breadHunger = bread != nullptr ? bread->Hunger : 0.0f;
      values->waterThirst = water != nullptr ? water->Thirst : 0.0f;
    }
    while (game.Step()) {
    }
    game.Finish();
    EXPECT_EQ(game.ExitCode(), 0) << err.str();
    return game.FinalState();
  }

  testsupport::TempFolder folder;
};

std::string Key(double t, const char* key) {
  return "{\"t\": " + std::to_string(t) + ", \"type\": \"key_down\", \"key\": \"" + key + "\"}\n" +
         "{\"t\": " + std::to_string(t + 0.5) + ", \"type\": \"key_up\", \"key\": \"" + key + "\"}\n";
}

std::string Tap(double t, const std::string& widget) {
  return "{\"t\": " + std::to_string(t) + ", \"type\": \"tap\", \"widget\": \"" + widget + "\"}\n";
}

constexpr const char* kCell = "UI/Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot ";
constexpr const char* kUse = "UI/Inventory Window/Context Menu/Menu Panel/Use";

// Tab opens the window; a tap on each of the hat, shirt, trousers and shoes
// of the start inventory (backpack cells 8 to 11: the note before them is not
// shown under the first tab) opens its menu, whose Use puts it on; Tab
// closes the window again.
std::string Dress() {
  std::string script = Key(1.0, "Tab");
  for (int cell = 8; cell <= 11; ++cell) {
    const double t = 2.0 + 3.0 * (cell - 8);
    script += Tap(t, kCell + std::to_string(cell)) + Tap(t + 1.5, kUse);
  }
  return script + Key(14.0, "Tab");
}

// Tab opens the window again, the water's menu (backpack cell 4) drinks
// one, Tab closes it.
std::string Drink(double t) {
  return Key(t, "Tab") + Tap(t + 1.0, kCell + std::string("4")) + Tap(t + 2.5, kUse) + Key(t + 3.5, "Tab");
}

// A finger event on a widget ("touch_down", "touch_move", "touch_up").
std::string Touch(double t, const char* type, const std::string& widget) {
  return "{\"t\": " + std::to_string(t) + ", \"type\": \"" + type + "\", \"widget\": \"" + widget + "\"}\n";
}

// Pressed on `from`, held, moved over `to` and let go there.
std::string Drag(double t, const std::string& from, const std::string& to) {
  return Touch(t, "touch_down", from) + Touch(t + 1.0, "touch_move", to) + Touch(t + 1.5, "touch_up", to);
}

TEST_F(InventoryScenarioTest, DressedThroughTheWindowTheBreadOnTheHotbarFeedsTheHungerByItsValue) {
  Values values;
  const GameState ate = Run("ate", Dress() + Drink(kEatAt - 6.0) + Key(kEatAt, "Alpha4"), &values);
  const float breadHunger = values.breadHunger;
  const GameState fasted = Run("fasted", Dress());
  const GameState cold = Run("cold", "");
  ASSERT_GT(breadHunger, 0.0f);
  ASSERT_TRUE(ate.needs.normalised[3] && fasted.needs.normalised[3]);
  // Hunger had room for the bread, and got exactly its worth.
  EXPECT_LT(*fasted.needs.normalised[3], 1.0f - breadHunger);
  EXPECT_NEAR(*ate.needs.normalised[3] - *fasted.needs.normalised[3], breadHunger, 1e-4f);
  // One of the two breads is gone, from the backpack and its hotbar entry.
  auto count = [](const GameState& s, const std::string& item) {
    int n = 0;
    for (const auto& slot : s.inventory) n += slot.item == item ? slot.count : 0;
    return n;
  };
  EXPECT_EQ(count(fasted, "Bread"), 2);
  EXPECT_EQ(count(ate, "Bread"), 1);
  ASSERT_GE(ate.hotbar.size(), 4u);
  ASSERT_TRUE(ate.hotbar[3]);
  EXPECT_EQ(ate.hotbar[3]->item, "Bread");
  EXPECT_EQ(ate.hotbar[3]->count, 1);
  EXPECT_FALSE(ate.held);  // food is eaten, not held

  // The clothes are worn, an hour's wear each hour, and warm: the
  // temperature need fell less than without them.
  const char* worn[] = {"Hat1", "Shirt1", "Pants1", "Shoes1"};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(ate.worn[i]) << app::kWornNames[i];
    EXPECT_EQ(ate.worn[i]->item, worn[i]);
    EXPECT_EQ(ate.worn[i]->condition, 100.0f - static_cast<float>(kMinutes / 60)) << worn[i];
    EXPECT_FALSE(cold.worn[i]);
  }
  ASSERT_TRUE(fasted.needs.normalised[0] && cold.needs.normalised[0]);
  EXPECT_GT(*fasted.needs.normalised[0], *cold.needs.normalised[0] + 0.2f);
  // The state files tell the same: the water drunk in the window quenched
  // the thirst by its value, the shirt is worn.
  auto stateFile = [&](const std::string& name) {
    std::ifstream in(folder.Path() / (name + "-state.json"));
    return nlohmann::json::parse(in);
  };
  const nlohmann::json ateFile = stateFile("ate");
  const nlohmann::json fastedFile = stateFile("fasted");
  ASSERT_GT(values.waterThirst, 0.0f);
  const double thirstBefore = fastedFile["needs"]["Thirst"].get<double>();
  EXPECT_LT(thirstBefore, 1.0 - values.waterThirst);
  EXPECT_NEAR(ateFile["needs"]["Thirst"].get<double>() - thirstBefore, values.waterThirst, 1e-4);
  EXPECT_NEAR(ateFile["needs"]["Hunger"].get<double>() - fastedFile["needs"]["Hunger"].get<double>(), breadHunger,
              1e-4);
  EXPECT_EQ(count(ate, "Water"), 2);
  EXPECT_EQ(count(fasted, "Water"), 3);
  EXPECT_EQ(ateFile["worn"]["Body"]["item"], "Shirt1");
  EXPECT_TRUE(ateFile["worn"].contains("Feet"));
}

// The window by finger: the water dragged onto the free fifth hotbar entry,
// the branches dragged onto the trash and split there with the quantity
// slider (a tap on its middle, then Apply), the knife dragged onto the trash
// and thrown away. The window closes with Tab.
TEST_F(InventoryScenarioTest, DraggedToTheHotbarSplitWithTheSliderAndThrownAway) {
  const std::string hotbar5 = "UI/Hotbar Panel/Hotbar/Hotbar Slot 5";
  const std::string trash = "UI/Inventory Window/Window/Character Panel/Trash/Trash Slot 1";
  const std::string slider = "UI/Inventory Window/Quantity Slider/Slider Panel/";
  const std::string script = Key(1.0, "Tab") + Drag(2.0, kCell + std::string("4"), hotbar5) +
                             Drag(5.0, kCell + std::string("6"), trash) + Tap(8.0, slider + "Slider") +
                             Tap(9.0, slider + "Confirm") + Drag(11.0, kCell + std::string("2"), trash) +
                             Key(14.0, "Tab");
  const GameState end = Run("dragged", script, nullptr, 20);
  const GameState still = Run("still", Key(1.0, "Tab") + Key(14.0, "Tab"), nullptr, 20);
  auto count = [](const GameState& s, const std::string& item) {
    int n = 0;
    for (const auto& slot : s.inventory) n += slot.item == item ? slot.count : 0;
    return n;
  };
  ASSERT_GE(end.hotbar.size(), 5u);
  ASSERT_TRUE(end.hotbar[4]);
  EXPECT_EQ(end.hotbar[4]->item, "Water");
  EXPECT_EQ(end.hotbar[4]->count, count(end, "Water"));
  EXPECT_FALSE(still.hotbar[4]);
  // The slider's middle of 1 to 4 branches threw some and kept the rest.
  EXPECT_EQ(count(still, "Branch"), 4);
  EXPECT_GT(count(end, "Branch"), 0);
  EXPECT_LT(count(end, "Branch"), 4);
  // The knife is gone, with its hotbar entry.
  EXPECT_EQ(count(still, "Knife"), 1);
  EXPECT_EQ(count(end, "Knife"), 0);
  ASSERT_GE(still.hotbar.size(), 2u);
  EXPECT_TRUE(still.hotbar[1]);
  EXPECT_FALSE(end.hotbar[1]);
  EXPECT_EQ(count(end, "Axe"), 1);
  EXPECT_EQ(count(end, "Wood"), count(still, "Wood"));
}

}  // namespace
