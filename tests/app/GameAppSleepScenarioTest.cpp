// A night in the camp, through the executable's loop in process on the
// project's data: a new game idles to the evening and is saved; the next run
// continues it, puts the player before the camp's shelter by the input
// script, lies down with the action button, taps the sleep dialog's Sleep
// button, sleeps while the clock skips to the night and wakes saved; a third run continues from the waking to the
// next noon, when the day is light again and the day counter speaks.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/runtime/Engine.h"
#include "player/needs/NeedController.h"
#include "player/needs/NeedType.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "player/health/HealthView.h"

namespace {

using app::GameApp;
using app::GameState;

// Before the camp's lean-to at (-9, 0, -4), east of it and facing its bed
// (west, looking down at it), the action button: the tired player is
// offered the sleep; then the dialog's Sleep button.
constexpr const char* kToBed =
    "{\"t\": 0.5, \"type\": \"place\", \"position\": [-7.4, 0.9, -4], \"yaw\": 270, \"pitch\": 45}\n"
    "{\"t\": 1.5, \"type\": \"key_down\", \"key\": \"E\"}\n"
    "{\"t\": 1.6, \"type\": \"key_up\", \"key\": \"E\"}\n"
    "{\"t\": 2.5, \"type\": \"tap\", \"widget\": \"UI/Sleep UI/Panel/Sleep Button\"}\n"
    "{\"t\": 13.5, \"type\": \"key_up\", \"key\": \"W\"}\n";

constexpr long long kEveningMinutes = 12 * 60;  // 08:00 to 20:00

struct Output {
  std::ostringstream out;
  std::ostringstream err;
};

int Minutes(const GameState& s) { return (s.day * 24 + s.hour) * 60 + s.minute; }

class GameAppSleepScenarioTest : public testing::Test {
 protected:
  app::Options Options() const {
    app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 7, 0.1);
    return o;
  }

  testsupport::TempFolder folder;
};

TEST_F(GameAppSleepScenarioTest, ThePlayerSleepsInTheCampShelterAndWakesSaved) {
  // A new game idles to 20:00, a game minute a frame. He grows tired; every
  // four hours the other needs are refilled, as the rewarded refill would,
  // so that the cold does not take him first.
  {
    app::Options o = Options();
    o.newGame = true;
    o.dt = 1.0;
    o.minutes = kEveningMinutes;
    o.saveOnExit = true;
    Output io;
    GameApp game(o, io.out, io.err);
    ASSERT_TRUE(game.Start()) << io.err.str();
    long long tended = 0;
    while (game.Step()) {
      if (game.MinutesPassed() - tended >= 4 * 60) {
        tended = game.MinutesPassed();
        for (NeedController* need : engine::FindAll<NeedController>()) {
          if (need->GetNeed()->Type() != NeedType::Energy) need->Refill();
        }
      }
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
    EXPECT_EQ(game.FinalState().hour, 20);
    ASSERT_TRUE(game.FinalState().needs.normalised[1]);
    EXPECT_LT(*game.FinalState().needs.normalised[1], 0.6f) << "tired";
  }

  // The evening continues: to bed by the script.
  std::ofstream(folder.Path() / "bed.jsonl", std::ios::binary) << kToBed;
  int fellAsleepAt = -1, wokeAt = -1;
  const auto clockNow = [] {
    const TimeSystem* c = TimeSystem::Instance();
    return (c->ActiveDay() * 24 + c->ActiveHour()) * 60 + c->ActiveMinute();
  };
  SleepHandler::OnSleep.Listen(this, [&](bool asleep) { (asleep ? fellAsleepAt : wokeAt) = clockNow(); });
  GameState evening, woken;
  {
    app::Options o = Options();
    o.script = folder.Path() / "bed.jsonl";
    o.stateOut = folder.Path() / "state.json";
    Output io;
    GameApp game(o, io.out, io.err);
    ASSERT_TRUE(game.Start()) << io.err.str();
    while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
    evening = app::CaptureState();
    bool sawAsleep = false;
    while (game.Step()) {
      sawAsleep = sawAsleep || app::CaptureState().asleep;
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
    woken = game.FinalState();
    EXPECT_TRUE(sawAsleep) << io.out.str();
  }
  SleepHandler::OnSleep.RemoveAll(this);
  EXPECT_EQ(evening.hour, 20);
  ASSERT_GE(fellAsleepAt, 0) << "the player never lay down";
  ASSERT_GT(wokeAt, fellAsleepAt);
  // He slept until rested: hours of sleep, energy full again, awake at the end.
  EXPECT_GT(wokeAt - fellAsleepAt, 2 * 60);
  EXPECT_GE(Minutes(woken), wokeAt);
  EXPECT_LT(Minutes(woken), wokeAt + 10) << "a few seconds of play after waking";
  ASSERT_TRUE(woken.needs.normalised[1]);
  EXPECT_GT(*woken.needs.normalised[1], 0.98f);
  EXPECT_FALSE(woken.asleep);
  EXPECT_TRUE(woken.alive);
  ASSERT_TRUE(woken.position);
  EXPECT_NEAR(woken.position->x, -7.4f, 0.5f);
  EXPECT_NEAR(woken.position->z, -4.0f, 0.5f);
  // The state file says so too.
  {
    std::ifstream in(folder.Path() / "state.json");
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["asleep"], false);
    ASSERT_TRUE(state["outside_temperature"].is_number());
    EXPECT_LT(state["outside_temperature"].get<double>(), 0.0);
  }

  // The game was saved on waking: the next run continues from then, by the
  // bed, and plays on to the next noon: the day comes up (the light of the
  // state file) and the day counter tells the player how many of the fifty
  // days he has lived.
  ASSERT_TRUE(woken.light);
  {
    constexpr int kNextNoonEnd = (24 + 13) * 60;  // day 1, 13:00
    app::Options o = Options();
    o.dt = 1.0;
    o.minutes = kNextNoonEnd - wokeAt;
    o.stateOut = folder.Path() / "noon.json";
    Output io;
    GameApp game(o, io.out, io.err);
    ASSERT_TRUE(game.Start()) << io.err.str();
    while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
    const GameState continued = app::CaptureState();
    long long tended = 0;
    while (game.Step()) {
      if (game.MinutesPassed() - tended >= 60) {
        tended = game.MinutesPassed();
        for (NeedController* need : engine::FindAll<NeedController>()) need->Refill();
        // And his health, as the rewarded refill would: a death would stop the clock under the
        // game-over window.
        HealthView::OnRVRefillHealth.Invoke();
      }
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
    EXPECT_EQ(Minutes(continued), wokeAt);
    ASSERT_TRUE(continued.position);
    EXPECT_NEAR(continued.position->x, woken.position->x, 0.5f);
    EXPECT_NEAR(continued.position->z, woken.position->z, 0.5f);

    std::ifstream in(folder.Path() / "noon.json");
    const nlohmann::json noon = nlohmann::json::parse(in);
    EXPECT_EQ(noon["day"], 1);
    EXPECT_EQ(noon["hour"], 13);
    ASSERT_TRUE(noon["light"].is_number());
    EXPECT_GT(noon["light"].get<double>(), *woken.light + 0.4) << "the day is brighter than the night";
    EXPECT_TRUE(noon["snow"].is_string());
    const std::string said = io.out.str();
    EXPECT_NE(said.find("Day 1 12:00"), std::string::npos) << said;
    // "Days survived: 1", a dash, "I must hold out another 49 d".
    const size_t counted = said.find("Days survived: 1 ");
    ASSERT_NE(counted, std::string::npos) << said;
    EXPECT_EQ(said.find("I must hold out another 49 d", counted), counted + 21) << said;
  }
}

}  // namespace
