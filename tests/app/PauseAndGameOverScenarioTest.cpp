// The pause and game-over windows in play, through the executable's loop and its input script.
// A player taps the HUD's pause button, saves once (a second tap on the place of Save does
// nothing), turns the sound off and continues; later Escape frees the cursor and a second
// Escape opens the window again and its exit, after the question, leaves for the main menu without saving. A
// player past the tutorial who dies sees the game-over window, taps revive, watches the stand-in
// video and plays on with full health and needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/SaveSystem.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/needs/NeedController.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/AdsRecord.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ScriptKey;
using testsupport::ScriptLine;

constexpr double kFrame = 0.1;

std::string Tap(double t, const std::string& widget) { return testsupport::ScriptTouch(t, "tap", widget); }
std::string WaitFor(double t, const std::string& pointer, const std::string& equals) {
  return ScriptLine(t, "\"type\": \"wait\", \"state\": \"" + pointer + "\", \"equals\": " + equals);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

class PauseAndGameOverScenarioTest : public testing::Test {
 protected:
  app::Options Options(const std::string& script) {
    app::Options o = testsupport::ScriptedNewGame(folder.Path(), "run", script, 11, kFrame);
    return o;
  }
  testsupport::TempFolder folder;
  std::ostringstream out, err;
};

TEST_F(PauseAndGameOverScenarioTest, PauseSaveSoundContinueThenEscapeAndExitToTheMenu) {
  const std::string window = "UI/Pause UI/Window/";
  std::string s = Tap(2.0, "UI/Game UI/Pause Button");
  s += WaitFor(2.1, "/screen", "\"pause\"");
  s += Tap(3.0, window + "Save Button");
  s += Tap(3.3, window + "Save Button");  // nothing more: Save works once per opening
  s += Tap(3.5, window + "Sound/Switch");
  s += Tap(4.0, window + "Continue Button");
  s += WaitFor(4.1, "/screen", "null");
  // Play locked the cursor again: the first Escape frees it, the second is the pause key.
  s += ScriptKey(5.0, "Escape");
  s += ScriptKey(5.6, "Escape");
  s += WaitFor(5.8, "/screen", "\"pause\"");
  s += ScriptLine(5.9, "\"type\": \"wait\", \"widget\": \"" + window + "Exit Button\"");  // slid in
  s += Tap(6.5, window + "Exit Button");
  s += Tap(7.0, "UI/Pause UI/Exit Confirmation/Panel/Yes");
  s += WaitFor(7.1, "/scene", "\"Main Menu\"");

  // The state at the first pause, for the checks below.
  app::Options o = Options(s);
  app::GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  nlohmann::ordered_json paused, resumed;
  int saves = 0;
  SaveSystem::OnSave.Listen(this, [&] { ++saves; });
  while (game.Step()) {
    const app::GameState now = app::CaptureState();
    if (paused.is_null() && now.pause && now.pause->saved) paused = app::ToJson(now);
    if (!paused.is_null() && resumed.is_null() && now.scene == "SCENE_05" && !now.screen) {
      resumed = app::ToJson(now);
    }
  }
  SaveSystem::OnSave.RemoveAll(this);
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();

  ASSERT_FALSE(paused.is_null()) << err.str();
  EXPECT_EQ(paused["screen"], "pause");
  EXPECT_EQ(paused["hud"]["canvas"], false);
  EXPECT_EQ(paused["pause"]["message"], "Game saved");
  EXPECT_EQ(saves, 1) << "one save in the first opening, none on leaving";
  ASSERT_FALSE(resumed.is_null());
  EXPECT_EQ(resumed["pause"]["sound"], false) << "the switch turned the sound off";
  EXPECT_EQ(resumed["hud"]["canvas"], true);
  EXPECT_EQ(resumed["hud"]["pause_button"], true);
  const nlohmann::json end = ReadJson(folder.Path() / "run.json");
  EXPECT_EQ(end["scene"], "Main Menu");
  EXPECT_EQ(end["screen"], "menu");
}

TEST_F(PauseAndGameOverScenarioTest, ADeadPlayerRevivedByAVideoPlaysOnWithFullHealth) {
  AdsSystem::AdsData ads;
  ads.IsAdsDisabledOnTutorial = false;
  testsupport::StoreAdsRecord(folder.Path() / "save", ads);
  std::string s = WaitFor(1.0, "/screen", "\"game_over\"");
  s += Tap(2.0, "UI/Game Over UI/Window/Revive Button");
  s += WaitFor(2.1, "/screen", "null");
  s += ScriptLine(3.0, "\"type\": \"key_down\", \"key\": \"W\"");
  s += ScriptLine(5.0, "\"type\": \"key_up\", \"key\": \"W\"");
  app::Options o = Options(s);
  app::GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  nlohmann::ordered_json dead;
  bool killed = false;
  while (game.Step()) {
    if (!killed && game.GameSceneFrames() >= 5) {
      killed = true;
      for (NeedController* need : engine::FindAll<NeedController>()) need->GetNeed()->Set(0.05f);
      HealthController* health = PlayerManager::Instance()->Health();
      health->DecreaseHealth(health->CurrentValue() + 1.0f);
    }
    const app::GameState now = app::CaptureState();
    if (dead.is_null() && now.screen == "game_over") dead = app::ToJson(now);
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  ASSERT_FALSE(dead.is_null());
  EXPECT_EQ(dead["alive"], false);
  EXPECT_EQ(dead["game_over"]["open"], true);
  EXPECT_EQ(dead["game_over"]["survived"], "You survived: 00d 08h 00m");
  const nlohmann::json end = ReadJson(folder.Path() / "run.json");
  EXPECT_EQ(end["screen"], nullptr);
  EXPECT_EQ(end["alive"], true);
  EXPECT_GT(end["health"].get<double>(), 0.99);
  EXPECT_GT(end["needs"]["Thirst"].get<double>(), 0.9);
  EXPECT_EQ(end["ads"]["shown_rewarded"], 1);
  EXPECT_GT(end["position"][2].get<double>(), dead["position"][2].get<double>() + 1.0) << "he walks again";
}

}  // namespace
