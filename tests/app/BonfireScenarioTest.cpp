// A bonfire in play, through the game executable's loop and its input
// script: a new game's chilled player picks up the path's branches, stone and
// firewood and the camp's stones, opens the craft window at the workbench,
// taps the building tab and the bonfire's craft button, turns south looking
// down at the camp's fire place, where the preview stands, turns it with the
// rotate button and approves the spot with the action button; after the
// craft's skip the fire burns at the camp's fire place, turned as it was, and standing by it the temperature
// need rises. The game is saved on exit; the next run continues by the fire
// until it has burnt down.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/TimeSystem.h"
#include "core/temperature/ExternalTemperatureManager.h"
#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/bonfire/Bonfire.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/bonfire/BonfireSettings.h"
#include "player/needs/Need.h"
#include "player/needs/NeedController.h"
#include "player/needs/NeedType.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/building/BuildingHandler.h"

namespace {

using app::GameApp;
using app::GameState;

constexpr double kDt = 1.0 / 30.0;
constexpr const char* kCraftWindow = "UI/Inventory Window/Window/Craft";

std::string Line(double t, const std::string& rest) { return "{\"t\": " + std::to_string(t) + ", " + rest + "}\n"; }
std::string Place(double t, float x, float z, float yaw, float pitch) {
  return Line(t, "\"type\": \"place\", \"position\": [" + std::to_string(x) + ", 0.9, " + std::to_string(z) +
                     "], \"yaw\": " + std::to_string(yaw) + ", \"pitch\": " + std::to_string(pitch));
}
std::string Tap(double t, const std::string& widget) {
  return Line(t, std::string("\"type\": \"tap\", \"widget\": \"") + kCraftWindow + "/" + widget + "\"");
}
std::string Action(double t) {
  return Line(t, R"("type": "key_down", "key": "E")") + Line(t + 0.1, R"("type": "key_up", "key": "E")");
}

std::string Script() {
  return Place(0.5, -1.2f, 2.3f, 0, 42) +   // the path's branches
         Place(2.5, 1.4f, 3.3f, 0, 42) +    // its stone
         Place(4.5, 1.2f, 5.5f, 0, 42) +    // its firewood
         Place(6.5, -7.4f, -1.5f, 0, 42) +  // the camp's stones
         Place(8.5, -6.0f, 1.5f, 0, 30) + Action(9.0) +  // the workbench: the craft window
         Tap(10.0, "Build Tab") + Tap(10.5, "List/Content/Bonfire Receipt/Craft Button") +
         // Facing south, the view meets the ground 2.5 m ahead (eyes 1.6 m up), at the fire place.
         Place(11.0, -6.0f, 1.5f, 180, 32.62f) +
         Line(11.3, R"("type": "touch_down", "id": 1, "widget": "UI/Game UI/Building Controls/Rotate Button")") +
         Line(11.6, R"("type": "touch_up", "id": 1)") + Action(12.0) +  // turned and placed
         Line(24.0, R"("type": "key_up", "key": "E")");
}

int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

float Warmth(const GameState& s) { return s.needs.normalised[static_cast<size_t>(NeedType::Temperature)].value_or(-1.0f); }

TEST(BonfireScenarioTest, AGatheredAndCraftedFireWarmsTheChilledPlayerAndBurnsDownAfterARestart) {
  testsupport::TempFolder folder;
  std::ofstream(folder.Path() / "fire.jsonl", std::ios::binary) << Script();
  GameState built, warmed;
  {
    app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 11, kDt);
    o.newGame = true;
    o.script = folder.Path() / "fire.jsonl";
    o.saveOnExit = true;
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    const auto* settings = engine::DataLibrary::Current().FindAsset<BonfireSettings>("Bonfire Settings");
    ASSERT_NE(settings, nullptr);
    const auto runTo = [&](double seconds) {
      while (game.GameSceneFrames() < std::llround(seconds / kDt)) {
        if (!game.Step()) return false;
      }
      return true;
    };
    ASSERT_TRUE(runTo(0.3)) << err.str();
    for (NeedController* need : engine::FindAll<NeedController>()) {
      if (need->GetNeed()->Type() == NeedType::Temperature) need->GetNeed()->Set(0.5f);  // chilled
    }
    ASSERT_TRUE(runTo(8.4)) << err.str();
    const GameState gathered = app::CaptureState();
    EXPECT_EQ(CountOf(gathered, "Wood"), 3);
    EXPECT_EQ(CountOf(gathered, "Stone"), 3);
    EXPECT_TRUE(gathered.bonfires.empty());

    ASSERT_TRUE(runTo(16.0)) << err.str();
    built = app::CaptureState();
    ASSERT_EQ(built.bonfires.size(), 1u) << out.str();
    EXPECT_NEAR(built.bonfires[0].position.x, -6.0f, 0.2f);
    EXPECT_NEAR(built.bonfires[0].position.z, -1.0f, 0.2f);
    EXPECT_NEAR(built.bonfires[0].value, settings->StartTime, 5);
    const engine::SceneObject* fire = PlayerManager::Instance()->GetBuildingHandler()->LastBuilt();
    ASSERT_NE(fire, nullptr);
    EXPECT_NEAR(fire->transform().GetChild(0)->LocalEulerAngles().y, 72.0f, 8.0f + 1e-3f) << "turned by the held button";
    EXPECT_EQ(CountOf(built, "Stone"), 0);
    EXPECT_EQ(CountOf(built, "Wood"), 0);

    while (game.Step()) {
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    warmed = game.FinalState();
    ASSERT_TRUE(warmed.bodyTemperature);
    EXPECT_GT(*warmed.bodyTemperature, 18.0f) << "warmer by the fire than the body's normal";
    EXPECT_GT(Warmth(warmed), Warmth(built)) << "the temperature need rises by the fire";
  }

  // The next run continues by the fire, which burns on from its saved fuel until it is out.
  {
    app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 11, 1.0);
    o.minutes = warmed.bonfires.at(0).value + 5;
    o.stateOut = folder.Path() / "out.json";
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    while (game.GameSceneFrames() < 2) ASSERT_TRUE(game.Step()) << err.str();
    const GameState continued = app::CaptureState();
    ASSERT_EQ(continued.bonfires.size(), 1u);
    EXPECT_NEAR(continued.bonfires[0].position.x, built.bonfires[0].position.x, 1e-3f);
    EXPECT_NEAR(continued.bonfires[0].value, warmed.bonfires[0].value, 1);
    while (game.Step()) {
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(o.stateOut));
    ASSERT_EQ(file["bonfires"].size(), 1u) << "an out fire stays for a day";
    EXPECT_EQ(file["bonfires"][0]["fuel"], 0);
  }
}

// A whole first day and night by a fire kept fed: a new game's player puts a
// bonfire down in front of him at the spawn point and stays there; every
// game hour a log goes on it (and he steps back to it if something shoved him
// aside), and every four hours his hunger, thirst and energy are refilled, as
// eating, drinking and resting would. The cold,
// about -8 degrees at night, does not get to him: his temperature need
// stays high all night and he keeps all his health.
TEST(BonfireScenarioTest, APlayerWhoKeepsAFireFedSurvivesTheFirstNight) {
  testsupport::TempFolder folder;
  // Frames of 0.1 s with the clock ten times as fast: a game minute a frame.
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 12, 0.1);
  o.newGame = true;
  o.minutes = 24 * 60;
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  while (game.GameSceneFrames() < 2) ASSERT_TRUE(game.Step()) << err.str();
  TimeSystem::Instance()->SetTimeSpeed(10.0f);
  PlayerManager* player = PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  BuildingHandler* building = player->GetBuildingHandler();
  ASSERT_NE(building, nullptr);
  // Looking at the ground 2.5 m ahead, where the preview stands.
  player->Controller()->PlaceAt(player->transform().Position(), 0.0f, 32.62f);
  building->EnableBuildingMode(BuildingTypes::Bonfire);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Step());
  building->OnBuild();
  ASSERT_TRUE(game.Step());
  Bonfire* fire = building->LastBuilt() != nullptr ? building->LastBuilt()->GetComponent<Bonfire>() : nullptr;
  ASSERT_NE(fire, nullptr);
  const engine::Vec3 spot = player->transform().Position();
  NeedController* warmth = nullptr;
  for (NeedController* need : engine::FindAll<NeedController>()) {
    if (need->GetNeed()->Type() == NeedType::Temperature) warmth = need;
  }
  const auto* outside = engine::FindFirst<Systems::Temperature::ExternalTemperatureManager>();
  ASSERT_TRUE(warmth && outside);
  long long fed = 0, tended = 0;
  float coldest = 1.0f, coldestOutside = 0.0f;
  while (game.Step()) {
    if (game.MinutesPassed() - fed >= 60) {
      fed = game.MinutesPassed();
      fire->TryAddHealth(BonfireFuelTypes::Wood);
      // Shoved aside (a wolf comes to look at him now and then), he steps back to his fire.
      if (glm::distance(player->transform().Position(), spot) > 1.0f) player->Controller()->PlaceAt(spot, 0.0f, 0.0f);
    }
    if (game.MinutesPassed() - tended >= 4 * 60) {
      tended = game.MinutesPassed();
      for (NeedController* need : engine::FindAll<NeedController>()) {
        if (need->GetNeed()->Type() != NeedType::Temperature) need->Refill();
      }
    }
    coldest = std::min(coldest, warmth->Value());
    coldestOutside = std::min(coldestOutside, outside->CurrentTemperature());
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  const GameState end = game.FinalState();
  EXPECT_TRUE(end.alive);
  EXPECT_LT(coldestOutside, -7.0f) << "the night was cold";
  EXPECT_GT(coldest, 0.75f) << "the fire kept him warm all night";
  ASSERT_TRUE(end.health);
  EXPECT_FLOAT_EQ(*end.health, 1.0f);
  ASSERT_EQ(end.bonfires.size(), 1u);
  EXPECT_GT(end.bonfires[0].value, 0) << "still burning";
}

}  // namespace
