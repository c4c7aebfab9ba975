// Building in play, through the game executable's loop and its input script:
// a new game's player, carrying what a bonfire and a shelter take, stands in
// the clearing looking down at open ground; he opens the inventory, picks
// the bonfire's craft on the building tab and its preview stands where he
// looks, green; he cancels it with the cancel button and nothing is spent.
// Then the shelter: its preview turns while he holds the rotate button, he
// approves the spot with the action button, the craft skips its time and
// the shelter stands where the preview stood, turned as it was, the
// resources gone.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <utility>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "player/PlayerManager.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/building/BuildingHandler.h"

namespace {

using app::GameApp;
using app::GameState;

constexpr double kDt = 1.0 / 30.0;
constexpr const char* kCraft = "UI/Inventory Window/Window/Craft";

using testsupport::ScriptLine;

std::string Tap(double t, const std::string& widget) {
  return ScriptLine(t, R"("type": "tap", "widget": ")" + widget + "\"");
}
// The inventory opened, the building tab and the receipt's craft button.
std::string CraftFromTheBuildTab(double t, const std::string& receipt) {
  return Tap(t, "UI/Game UI/Inventory Button") + Tap(t + 0.5, std::string(kCraft) + "/Build Tab") +
         Tap(t + 1.0, std::string(kCraft) + "/List/Content/" + receipt + "/Craft Button");
}

std::string Script() {
  return ScriptLine(0.8, R"("type": "place", "position": [0, 0.9, 0], "yaw": 225, "pitch": 40)") +
         CraftFromTheBuildTab(1.5, "Bonfire Receipt") + Tap(4.0, "UI/Game UI/Building Controls/Cancel Button") +
         CraftFromTheBuildTab(5.0, "Shelter Receipt") +
         ScriptLine(7.0, R"("type": "touch_down", "id": 1, "widget": "UI/Game UI/Building Controls/Rotate Button")") +
         ScriptLine(7.5, R"("type": "touch_up", "id": 1)") + Tap(8.5, "UI/Game UI/Interaction Button") +
         ScriptLine(13.0, R"("type": "key_up", "key": "E")");
}

int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

TEST(BuildingScenarioTest, ABonfireCancelledCostsNothingAndAShelterStandsWhereItsTurnedPreviewStood) {
  testsupport::TempFolder folder;
  const app::Options o = testsupport::ScriptedNewGame(folder.Path(), "building", Script(), 11, kDt);
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  const auto runTo = [&](double seconds) { return testsupport::RunTo(game, seconds, kDt); };
  ASSERT_TRUE(runTo(0.5)) << err.str();
  // What the two receipts take (the new game's start content is in by now).
  InventoryManager* inventory = PlayerManager::Instance()->Inventory();
  for (const auto& [name, count] : {std::pair{"Wood", 9}, {"Branch", 8}, {"Stone", 3}, {"Skin", 2}}) {
    inventory->Add(engine::DataLibrary::Current().FindAsset<Item>(name), count, 100);
  }
  const GameState start = app::CaptureState();
  EXPECT_FALSE(start.building);

  ASSERT_TRUE(runTo(3.6)) << err.str();
  const GameState placing = app::CaptureState();
  ASSERT_TRUE(placing.building) << out.str();
  EXPECT_EQ(placing.building->type, "Bonfire");
  EXPECT_TRUE(placing.building->ready) << "open ground in the clearing";
  // 1.9 m ahead to the south-west, on the ground.
  EXPECT_NEAR(placing.building->position.x, -1.35f, 0.2f);
  EXPECT_NEAR(placing.building->position.z, -1.35f, 0.2f);
  EXPECT_NEAR(placing.building->position.y, 0.0f, 0.05f);

  ASSERT_TRUE(runTo(4.6)) << err.str();
  const GameState cancelled = app::CaptureState();
  EXPECT_FALSE(cancelled.building);
  EXPECT_FALSE(cancelled.crafting);
  for (const char* item : {"Wood", "Branch", "Stone"}) {
    EXPECT_EQ(CountOf(cancelled, item), CountOf(start, item)) << item << ": a cancel spends nothing";
  }

  ASSERT_TRUE(runTo(8.2)) << err.str();
  const GameState turned = app::CaptureState();
  ASSERT_TRUE(turned.building);
  EXPECT_EQ(turned.building->type, "Shelter");
  // Held half a second: 15 frames of 8 degrees.
  EXPECT_NEAR(turned.building->angle, 120.0f, 8.0f + 1e-3f);
  const engine::Vec3 spot = turned.building->position;
  const float angle = turned.building->angle;

  ASSERT_TRUE(runTo(9.0)) << err.str();
  EXPECT_TRUE(app::CaptureState().crafting) << "the approved spot's craft runs";
  while (game.Step()) {
  }
  const BuildingHandler* building = PlayerManager::Instance()->GetBuildingHandler();
  const engine::SceneObject* shelter = building->LastBuilt();
  ASSERT_NE(shelter, nullptr) << "the shelter stands";
  EXPECT_NEAR(glm::distance(shelter->transform().Position(), spot), 0.0f, 0.05f);
  ASSERT_GT(shelter->transform().ChildCount(), 0);
  EXPECT_NEAR(shelter->transform().GetChild(0)->LocalEulerAngles().y, angle, 0.01f);
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  const GameState end = game.FinalState();
  EXPECT_FALSE(end.building);
  EXPECT_EQ(CountOf(end, "Wood"), CountOf(start, "Wood") - 6);
  EXPECT_EQ(CountOf(end, "Skin"), CountOf(start, "Skin") - 2);
  const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
  EXPECT_TRUE(file["building"].is_null());
}

}  // namespace
