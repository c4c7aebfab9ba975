// The context lessons in the forest scene, through the executable's loop and its input script,
// for a player who has passed the base tutorial and not seen them yet (as the tutorial leaves
// him): the launch's router sends him, without a saved game, into "SCENE_05"; opening the daily
// chest there brings up its lesson card over the inventory, which a finger holds closed; the
// game saved on exit and continued, the chest opens without it. A need that runs low by the
// clock brings up its own card once, Enter closes it, and the player walks on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/SaveSystem.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "player/needs/Need.h"
#include "player/needs/NeedController.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/GameEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameState;
using testsupport::ScriptKey;
using testsupport::ScriptLine;
using testsupport::ScriptTouch;

constexpr double kDt = 1.0 / 30.0;
constexpr uint64_t kSeed = 13;
constexpr const char* kLessonPanel = "Context Lessons/Lesson Canvas/Lesson Window/Panel";
constexpr const char* kChestHeader = "ContextTutorial_RandomChest_Header";

std::string Wait(double t, const std::string& pointer, const std::string& json, double timeout = 30.0) {
  return ScriptLine(t, R"("type": "wait", "state": ")" + pointer + R"(", "equals": )" + json +
                           ", \"timeout\": " + std::to_string(timeout));
}

// Before the daily chest's lock, where it stands until its first new day (Spot 1), facing it.
std::string OpenTheChest(double t) {
  return testsupport::ScriptLook(t, engine::Vec3(32.46f, 2.4f, 11.37f), engine::Vec3(33.78f, 1.72f, 11.83f)) +
         ScriptKey(t + 0.7, "E");
}

class ContextLessonsScenarioTest : public testing::Test {
 protected:
  // The save folder as the tutorial's end leaves it: the base tutorial passed, no context
  // lesson seen, no game saved; the advertising question answered.
  void TutorialJustPassed() {
    testsupport::GameEngine store({.saveFolder = Saves()});
    SaveSystem::TutorialData record;
    record.IsBaseTutorialPassed = true;
    record.CurrentTutorialNumber = 1;
    ASSERT_TRUE(store.Saves().Save(SaveSystem::TutorialDataFilename, record));
    engine::Storage::Current().Settings().SetInt(AdsSystem::AcceptAdsKey, 1);
    ASSERT_TRUE(engine::Storage::Current().Settings().Flush());
  }

  std::filesystem::path Saves() const { return folder.Path() / "save"; }

  app::Options Run(const std::string& name, const std::string& script) {
    app::Options o = testsupport::ScriptedNewGame(folder.Path(), name, script, kSeed, kDt);
    o.newGame = false;
    o.saveOnExit = true;
    return o;
  }

  testsupport::TempFolder folder;
};

TEST_F(ContextLessonsScenarioTest, TheDailyChestTeachesOnceAndTheLessonIsKeptAcrossASaveAndAContinue) {
  TutorialJustPassed();
  const std::string ok = std::string(kLessonPanel) + "/OK Button";
  // The player's launch: with the tutorial passed and no game saved the router loads the forest.
  app::Options first = Run("first", Wait(0.1, "/scene", "\"SCENE_05\"") + OpenTheChest(1.5) +
                                        Wait(2.4, "/tutorial/lesson/header", std::string("\"") + kChestHeader + "\"") +
                                        ScriptTouch(2.6, "touch_down", ok) +
                                        Wait(2.7, "/tutorial/context/random_chest", "true") +
                                        ScriptLine(2.8, R"("type": "touch_up", "id": 0)") +
                                        ScriptLine(4.0, R"("type": "mouse_move", "x": 640, "y": 360)"));
  first.scene = "Boot";
  {
    std::ostringstream out, err;
    app::GameApp game(first, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    ASSERT_TRUE(game.PlayersLaunch());
    // The card, once it is up: drawn over the inventory on its own canvas, in the player's
    // language, the game paused behind it.
    bool seen = false;
    for (int frame = 0; frame < 3000 && !seen; ++frame) {
      ASSERT_TRUE(game.Step()) << err.str();
      const GameState now = app::CaptureState();
      if (!now.tutorial.lesson) continue;
      seen = true;
      EXPECT_EQ(now.scene, "SCENE_05");
      EXPECT_EQ(now.tutorial.lesson->header, kChestHeader);
      EXPECT_EQ(now.screen, "lesson");
      engine::SceneObject* panel = engine::Engine::Current().FindObject(kLessonPanel);
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->ActiveInHierarchy());
      const engine::Transform* header = panel->transform().Find("Header");
      ASSERT_NE(header, nullptr);
      EXPECT_EQ(header->sceneObject().GetComponent<engine::Text>()->GetText(),
                engine::Localization::Shared().Get(kChestHeader));
    }
    ASSERT_TRUE(seen) << "no lesson card came up" << err.str();
    while (game.Step()) {
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    const GameState end = game.FinalState();
    EXPECT_FALSE(end.tutorial.lesson.has_value());
    EXPECT_FALSE(end.screen.has_value()) << *end.screen;
    EXPECT_TRUE(end.tutorial.context.randomChest);
    EXPECT_FALSE(end.tutorial.context.passed) << "the chest's lesson does not end the context lessons";
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(first.stateOut));
    EXPECT_EQ(file["tutorial"]["context"]["random_chest"], true) << file["tutorial"].dump();
    EXPECT_TRUE(file["tutorial"]["lesson"].is_null());
  }

  // Continued: the chest opens beside the inventory, and no card comes up again.
  app::Options again = Run("again", OpenTheChest(1.0) +
                                        ScriptLine(2.2, R"("type": "wait", "widget": "UI/Inventory Window/Window/Container")") +
                                        ScriptLine(4.0, R"("type": "mouse_move", "x": 640, "y": 360)"));
  {
    std::ostringstream out, err;
    app::GameApp game(again, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    bool lessonShown = false;
    while (game.Step()) lessonShown = lessonShown || app::CaptureState().tutorial.lesson.has_value();
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    EXPECT_FALSE(lessonShown);
    EXPECT_TRUE(game.FinalState().tutorial.context.randomChest);
  }
}

// The need of that kind among the scene's need controllers.
Need* TheNeed(NeedType type) {
  for (NeedController* controller : engine::FindAll<NeedController>()) {
    Need* need = controller->GetNeed();
    if (need != nullptr && need->Type() == type) return need;
  }
  return nullptr;
}

// Thirst, then hunger, put just above the lessons' limit: the clock takes each below in about
// ten game minutes (a bar redraws, and tells, at each change of a hundredth). Thirst's card is
// held closed with the mouse on its OK button, hunger's with Enter; then the player walks.
TEST_F(ContextLessonsScenarioTest, NeedsRunningLowTeachOnceEachAndTheCardsAnswerMouseAndKeys) {
  TutorialJustPassed();
  // The OK button (380 x 100 units, 200 below the centre) on the run's 1920 x 1080 screen, in
  // pixels from the lower left.
  const std::string script =
      Wait(0.5, "/tutorial/lesson/header", "\"ContextTutorial_Thirst_Header\"", 120.0) +
      ScriptLine(0.6, R"("type": "mouse_move", "x": 960, "y": 340)") +
      ScriptLine(0.61, R"("type": "mouse_down", "button": "left")") +
      Wait(0.7, "/tutorial/context/needs/Thirst", "true") +
      ScriptLine(0.8, R"("type": "mouse_up", "button": "left")") +
      Wait(1.0, "/tutorial/lesson/header", "\"ContextTutorial_Hunger_Header\"", 120.0) +
      ScriptLine(1.1, R"("type": "key_down", "key": "Enter")") + Wait(1.2, "/tutorial/context/needs/Hunger", "true") +
      ScriptLine(1.3, R"("type": "key_up", "key": "Enter")") + ScriptLine(2.0, R"("type": "key_down", "key": "W")") +
      ScriptLine(4.0, R"("type": "key_up", "key": "W")") +
      ScriptLine(8.0, R"("type": "mouse_move", "x": 640, "y": 360)");
  app::Options o = Run("needs", script);
  std::ostringstream out, err;
  app::GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  ASSERT_TRUE(testsupport::RunTo(game, 1.0, kDt)) << err.str();
  Need* thirst = TheNeed(NeedType::Thirst);
  Need* hunger = TheNeed(NeedType::Hunger);
  ASSERT_NE(thirst, nullptr);
  ASSERT_NE(hunger, nullptr);
  thirst->Set(0.2085f * thirst->MaxValue());
  EXPECT_FALSE(app::CaptureState().tutorial.lesson.has_value()) << "not below the limit yet";
  std::vector<std::string> cards;
  bool hungerLow = false;
  while (game.Step()) {
    const GameState now = app::CaptureState();
    if (now.tutorial.lesson && (cards.empty() || cards.back() != now.tutorial.lesson->header)) {
      cards.push_back(now.tutorial.lesson->header);
    }
    if (!hungerLow && now.tutorial.context.needs[2] && !now.tutorial.lesson) {
      hungerLow = true;
      hunger->Set(0.2085f * hunger->MaxValue());
    }
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  // Each once, though both stay low to the end.
  EXPECT_EQ(cards, (std::vector<std::string>{"ContextTutorial_Thirst_Header", "ContextTutorial_Hunger_Header"}));
  const GameState end = game.FinalState();
  EXPECT_EQ(end.tutorial.context.needs, (std::array<bool, 4>{false, false, true, true}));
  EXPECT_FALSE(end.tutorial.context.passed);
  EXPECT_FALSE(end.tutorial.lesson.has_value());
  ASSERT_TRUE(end.needs.normalised[2].has_value() && end.needs.normalised[3].has_value());
  EXPECT_LT(*end.needs.normalised[2], 0.2f);
  EXPECT_LT(*end.needs.normalised[3], 0.2f);
  ASSERT_TRUE(end.position.has_value());
  EXPECT_GT(std::hypot(end.position->x, end.position->z), 1.0f) << "the cards closed, he walks off the spawn point";
}

}  // namespace
