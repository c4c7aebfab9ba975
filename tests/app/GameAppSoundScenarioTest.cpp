// What sounds in the forest, as the state file tells it: a new game in
// "SCENE_05" through the executable's loop in process, walking, standing,
// eating or drinking by an input script.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

struct Output {
  std::ostringstream out;
  std::ostringstream err;
};

class GameAppSoundScenarioTest : public testing::Test {
 protected:
  // A new game run by `script` for `minutes` game minutes (a minute is a
  // second of play); the state file it writes.
  nlohmann::json Run(const std::string& name, const std::string& script, long long minutes) {
    std::ofstream(folder.Path() / (name + ".jsonl"), std::ios::binary) << script;
    app::Options o = testsupport::HeadlessGame(folder.Path() / name, 5, 0.05);
    o.newGame = true;
    o.script = folder.Path() / (name + ".jsonl");
    o.minutes = minutes;
    o.stateOut = folder.Path() / (name + "-state.json");
    Output io;
    app::GameApp game(o, io.out, io.err);
    EXPECT_EQ(game.Run(), 0) << io.err.str();
    std::ifstream in(o.stateOut);
    return nlohmann::json::parse(in, nullptr, false);
  }
  static int Footsteps(const nlohmann::json& sounds) {
    int n = 0;
    for (const auto& clip : sounds) n += clip.get<std::string>().starts_with("Footstep Snow ") ? 1 : 0;
    return n;
  }

  testsupport::TempFolder folder;
};

TEST_F(GameAppSoundScenarioTest, WalkingSoundsFootstepsInTheLastMinuteAndStandingDoesNot) {
  // Walking north until the run ends, 4 game minutes in.
  const nlohmann::json walking =
      Run("walk", "{\"t\": 0.5, \"type\": \"key_down\", \"key\": \"W\"}\n", 4);
  ASSERT_TRUE(walking.contains("sounds")) << walking.dump();
  ASSERT_TRUE(walking["sounds"].is_array());
  // About 4 m/s with a step every 2.45 m: one to two seconds hold one or more steps.
  EXPECT_GE(Footsteps(walking["sounds"]), 1) << walking["sounds"].dump();
  for (const auto& clip : walking["sounds"]) {
    // The ambience loop started with the scene, minutes before the last one.
    EXPECT_NE(clip, "Ambience Loop");
  }

  // Walking 2 s, then standing still until the end, 5 game minutes in.
  const nlohmann::json standing = Run("stand",
                                      "{\"t\": 0.5, \"type\": \"key_down\", \"key\": \"W\"}\n"
                                      "{\"t\": 2.5, \"type\": \"key_up\", \"key\": \"W\"}\n",
                                      5);
  EXPECT_EQ(Footsteps(standing["sounds"]), 0) << standing["sounds"].dump();
}

std::string Key(double t, const char* key) {
  return "{\"t\": " + std::to_string(t) + ", \"type\": \"key_down\", \"key\": \"" + key + "\"}\n" +
         "{\"t\": " + std::to_string(t + 0.2) + ", \"type\": \"key_up\", \"key\": \"" + key + "\"}\n";
}

// Half an hour into a new game the needs have room: the bread on hotbar key 4
// is eaten, or a water double-tapped in the inventory window is drunk, in the run's
// last game minute, and the state file names that clip and not the other.
TEST_F(GameAppSoundScenarioTest, EatingFromTheHotbarAndDrinkingInTheWindowSoundTheirClips) {
  constexpr long long kMinutes = 30;
  const double last = kMinutes - 0.8;  // inside the last game minute
  const nlohmann::json ate = Run("eat", Key(last, "Alpha4"), kMinutes);
  auto tapWater = [](double t) {
    return "{\"t\": " + std::to_string(t) +
           ", \"type\": \"tap\", \"widget\": \"UI/Inventory Window/Window/Backpack Panel/Backpack/"
           "Backpack Slot 4\"}\n";
  };
  // A double tap drinks at once (a single tap would open the water's menu).
  const nlohmann::json drank =
      Run("drink", Key(kMinutes - 3.0, "Tab") + tapWater(last) + tapWater(last + 0.15), kMinutes);
  auto has = [](const nlohmann::json& state, const char* clip) {
    for (const auto& played : state["sounds"]) {
      if (played == clip) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(ate, "Consume Food")) << ate["sounds"].dump();
  EXPECT_FALSE(has(ate, "Consume Drink")) << ate["sounds"].dump();
  EXPECT_TRUE(has(drank, "Consume Drink")) << drank["sounds"].dump();
  EXPECT_FALSE(has(drank, "Consume Food")) << drank["sounds"].dump();
}

}  // namespace
