// The tutorial played through the executable's loop by its input script, from
// the opening cutscene to its end: the cutscene skipped with its two buttons,
// every lesson card held until it closes, the look and the walk, the shore's
// trigger, the axe picked up by looking at it and dragged onto the character,
// the pine felled, the bonfire fed, the OK by the fire, the shore left, the
// beans taken, water and beans dragged onto the character, the tutorial box
// opened and its shirt put on, the bed and its Sleep button, the yard, the
// bow picked up and taken in hand (tests/app/fixtures/tutorial-playthrough.jsonl);
// then the aim taken with the right mouse button, the sight swept up onto the
// rabbit, the shot with the left button, aim left with the right one, the
// meat the rabbit leaves looked at to take it, and the last lesson card;
// then the way on: the gate north of the yard, beyond the cage's wall that
// goes with the tutorial, walked into, its question approved, the loading
// screen tapped through into the forest (SCENE_05), a continued game with what
// the player carried. The main menu's Continue of that save (made in the
// tutorial scene) goes on in the forest, not back into the finished tutorial.
// Where the meat comes to rest is learnt from a first run of the same seed
// and script up to the step that waits for it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/math/Math.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Item.h"
#include "progression/tutorial/TutorialUI.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/persistence/CollectableResource.h"

namespace {

using engine::Vec3;
using testsupport::ScriptLine;
using testsupport::ScriptLook;

constexpr double kFrame = 1.0 / 30.0;
constexpr uint64_t kSeed = 7;
// The fixture plays up to the OK of the lesson before the meat; the meat is
// looked at from kLook for kLookTime, the last lesson card's OK held from kLastOK.
constexpr double kLook = 125.0;
constexpr double kLookTime = 1.6;
constexpr double kLastOK = 128.5;

std::string Fixture() {
  std::ifstream in(std::filesystem::path(FROSTBOUND_SOURCE_DIR) / "tests/app/fixtures/tutorial-playthrough.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// From `t`: placed in the yard 5 m south of the gate's volume (z 69..71),
// facing north, a walk of 2 s across where the cage's north wall stood, the
// question approved, the loading screen tapped, the forest waited for.
std::string WalkThroughTheGate(double t) {
  return ScriptLine(t, R"("type": "place", "position": [0, 0.9, 64], "yaw": 0, "pitch": 0)") +
         ScriptLine(t + 0.3, R"("type": "key_down", "key": "W")") +
         ScriptLine(t + 2.3, R"("type": "key_up", "key": "W")") +
         ScriptLine(t + 2.5, R"("type": "wait", "widget": "Exit Confirmation/Panel/Yes", "timeout": 3)") +
         ScriptLine(t + 3.0, R"("type": "tap", "widget": "Exit Confirmation/Panel/Yes")") +
         ScriptLine(t + 6.5, R"("type": "tap", "widget": "Transition UI/Continue Button")") +
         ScriptLine(t + 7.0, R"("type": "wait", "state": "/scene", "equals": "SCENE_05", "timeout": 5)") +
         ScriptLine(t + 8.0, R"("type": "mouse_move", "x": 1000, "y": 526)");
}

int CountOf(const app::GameState& s, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : s.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

struct Played {
  app::GameState end;
  std::optional<Vec3> meat;  // where the meat lay once the tutorial waited for it
  int exitCode = -1;
  std::string err;
};

// Runs `script` in the tutorial scene of a new game. With `untilMeat`, stops
// two seconds into the step that waits for the meat and notes where it lies.
Played Play(const std::filesystem::path& folder, const std::string& name, const std::string& script,
            bool untilMeat) {
  Played r;
  std::filesystem::create_directories(folder);
  app::Options o = testsupport::ScriptedNewGame(folder, name, script, kSeed, kFrame);
  o.scene = "Tutorial";
  std::ostringstream out, err;
  app::GameApp game(o, out, err);
  if (!game.Start()) {
    r.err = err.str();
    return r;
  }
  long long waitingSince = -1;
  while (game.Step()) {
    if (!untilMeat) continue;
    const TutorialUI* tutorial = game.Engine().FindFirst<TutorialUI>(true);
    const TutorialUI::TutorialStateSetting* step = tutorial != nullptr ? tutorial->CurrentState() : nullptr;
    if (step == nullptr || step->State != TutorialStates::CollectResourceFromAnimal) continue;
    if (waitingSince < 0) waitingSince = game.GameSceneFrames();
    if ((game.GameSceneFrames() - waitingSince) * kFrame < 2.0) continue;
    for (CollectableResource* c : game.Engine().FindAll<CollectableResource>()) {
      const Item* item = c->CollectableItem.Get();
      if (item != nullptr && item->Name() == "RawMeat" && !c->IsCollected()) r.meat = c->transform().Position();
    }
    break;
  }
  game.Finish();
  r.exitCode = game.ExitCode();
  r.err = err.str();
  r.end = game.FinalState();
  return r;
}

TEST(TutorialScenarioTest, TheScriptPlaysTheTutorialFromTheCutsceneToItsEndAndPassesIt) {
  testsupport::TempFolder folder;
  // The mouse stays where the fixture left it: the run goes on until the meat is read.
  const std::string stay = ScriptLine(kLook + kLookTime, "\"type\": \"mouse_move\", \"x\": 1100, \"y\": 526");
  const Played first = Play(folder.Path() / "first", "first", Fixture() + stay, true);
  ASSERT_TRUE(first.meat) << "the tutorial never waited for the meat, or the rabbit left none:\n" << first.err;
  ASSERT_GT(first.meat->y, -1.0f) << "the meat fell through the ground";
  // Up to here: the pine is down, the beans and one water are gone, the
  // shirt is worn, the bow in hand beside the axe, one arrow shot.
  const app::GameState& mid = first.end;
  ASSERT_TRUE(mid.tutorial.state);
  EXPECT_EQ(*mid.tutorial.state, "CollectResourceFromAnimal");
  ASSERT_TRUE(mid.breakables);
  EXPECT_EQ(mid.breakables->broken, 1);
  EXPECT_EQ(CountOf(mid, "Beans"), 0);
  EXPECT_EQ(CountOf(mid, "Water"), 1);
  ASSERT_TRUE(mid.worn[1]);
  EXPECT_EQ(mid.worn[1]->item, "Shirt1");
  ASSERT_GE(mid.hotbar.size(), 3u);
  ASSERT_TRUE(mid.hotbar[1]);
  EXPECT_EQ(mid.hotbar[1]->item, "Axe");
  ASSERT_EQ(mid.bonfires.size(), 1u);
  EXPECT_GT(mid.bonfires[0].value, 0);
  EXPECT_EQ(mid.held, "Bow");
  EXPECT_EQ(mid.hands, "Bow");
  ASSERT_TRUE(mid.aim);
  EXPECT_FALSE(mid.aim->aiming);
  EXPECT_EQ(mid.aim->ammunition, 4);
  bool rabbitDead = false;
  for (const app::GameState::CreatureReading& c : mid.creatures) rabbitDead |= c.species == "Rabbit" && !c.alive;
  EXPECT_TRUE(rabbitDead);

  const std::string script =
      Fixture() + ScriptLook(kLook, Vec3(first.meat->x, 0.9f, first.meat->z - 0.8f), *first.meat) +
      ScriptLine(kLastOK, "\"type\": \"key_down\", \"key\": \"Enter\"") +
      ScriptLine(kLastOK + 1.2, "\"type\": \"key_up\", \"key\": \"Enter\"") +
      ScriptLine(kLastOK + 1.5, "\"type\": \"wait\", \"state\": \"/tutorial/passed\", \"equals\": true, \"timeout\": 5") +
      ScriptLine(kLastOK + 2.5, "\"type\": \"mouse_move\", \"x\": 1100, \"y\": 526") +
      WalkThroughTheGate(kLastOK + 3.0);
  static_assert(kLook + kLookTime < kLastOK);
  const Played whole = Play(folder.Path() / "whole", "whole", script, false);
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  const app::GameState& end = whole.end;
  // In the forest, the tutorial passed and not begun again, carrying what it gave.
  EXPECT_EQ(end.scene, "SCENE_05");
  EXPECT_FALSE(end.tutorial.state);
  EXPECT_TRUE(end.tutorial.passed);
  EXPECT_EQ(CountOf(end, "RawMeat"), 1);
  EXPECT_EQ(CountOf(end, "Water"), 1);
  EXPECT_EQ(CountOf(end, "Beans"), 0);
  ASSERT_GE(end.hotbar.size(), 3u);
  ASSERT_TRUE(end.hotbar[1]);
  EXPECT_EQ(end.hotbar[1]->item, "Axe");
  ASSERT_TRUE(end.worn[1]);
  EXPECT_EQ(end.worn[1]->item, "Shirt1");
  // The state file says the same.
  std::ifstream in(folder.Path() / "whole" / "whole.json");
  const nlohmann::json file = nlohmann::json::parse(in);
  EXPECT_EQ(file["scene"], "SCENE_05");
  EXPECT_TRUE(file["tutorial"]["state"].is_null());
  EXPECT_EQ(file["tutorial"]["passed"], true);

  // The save the gate wrote names the tutorial scene, passed: the main menu's
  // Continue goes on in the forest, with what the player carried.
  std::filesystem::path again = folder.Path() / "whole";
  app::Options o = testsupport::ScriptedNewGame(
      again, "again",
      ScriptLine(0.1, R"("type": "wait", "state": "/screen", "equals": "menu")") +
          ScriptLine(0.9, R"("type": "tap", "widget": "Main Menu UI/Buttons/Continue Button")") +
          ScriptLine(1.0, R"("type": "wait", "widget": "Transition UI/Continue Button", "timeout": 10)") +
          ScriptLine(1.1, R"("type": "tap", "widget": "Transition UI/Continue Button")") +
          ScriptLine(1.2, R"("type": "wait", "state": "/scene", "equals": "SCENE_05", "timeout": 5)") +
          ScriptLine(2.0, R"("type": "mouse_move", "x": 1000, "y": 526)"),
      kSeed, kFrame);
  o.newGame = false;
  o.scene = "Main Menu";
  const app::GameState continued = testsupport::RunGameToEnd(o);
  EXPECT_EQ(continued.scene, "SCENE_05");
  EXPECT_TRUE(continued.tutorial.passed);
  EXPECT_EQ(CountOf(continued, "RawMeat"), 1);
}

}  // namespace
