// A tutorial of two scenes: the first scene's last step saves and moves on
// through the loading screen to the scene the tutorial scene list names
// next, where the tutorial starts again at its first step; the last scene's
// last step passes the base tutorial for good and stays. The game's data is
// copied with the two scenes added and the list naming them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/SceneTransition.h"
#include "core/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "player/look/MouseLook.h"
#include "progression/tutorial/TutorialUI.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
const char* const kFirst = "Tutorial Shore";
const char* const kSecond = "Tutorial Woods";

// A flat ground with the player and a tutorial of two steps (look, then the
// OK), moving on to `next` when it is not empty.
std::string TutorialScene(const std::string& next) {
  nlohmann::json tutorial = {
      {"_loadNextLocationOnFinish", !next.empty()},
      {"_nextLocationName", next},
      {"_tutorialStates", {{{"State", "ControlRotation"}, {"WaitingAction", "Rotate"}},
                           {{"State", "Info_FinishTutorial"}, {"WaitingAction", "InfoOK"}}}}};
  nlohmann::json scene = {{"objects", {
      {{"name", "Game Controller"}, {"components", {{{"type", "GameController"}}}}},
      {{"template", "Player"}, {"position", {0, 0.9, 0}}},
      {{"name", "Ground"}, {"layer", 13}, {"position", {0, -0.5, 0}},
       {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {100, 1, 100}}}}}}}},
      {{"name", "Tutorial"}, {"components", {{{"type", "TutorialUI"}, {"fields", tutorial}}}}}}}};
  return scene.dump(1);
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc);
  out << text;
}

// The game's data with the two tutorial scenes registered and named as the
// tutorial scene list.
struct TwoTutorialData {
  TwoTutorialData() {
    std::filesystem::copy(FROSTBOUND_DATA_DIR, Root(), std::filesystem::copy_options::recursive);
    std::ifstream in(Root() / "scenes.json");
    nlohmann::json list = nlohmann::json::parse(in);
    list["scenes"].push_back(kFirst);
    list["scenes"].push_back(kSecond);
    Write(Root() / "scenes.json", list.dump());
    Write(Root() / "scenes" / (std::string(kFirst) + ".json"), TutorialScene(kSecond));
    Write(Root() / "scenes" / (std::string(kSecond) + ".json"), TutorialScene(""));
    nlohmann::json settings = {{"type", "GeneralGameSettings"},
                               {"name", "GeneralGameSettings"},
                               {"fields", {{"TutorialScenesName", {kFirst, kSecond}},
                                           {"DefaultGameSceneName", "SCENE_05"},
                                           {"MainMenuSceneName", "Main Menu"}}}};
    Write(Root() / "assets" / "settings" / "GeneralGameSettings.json", settings.dump(1));
  }
  std::filesystem::path Root() const { return folder.Path() / "data"; }
  testsupport::TempFolder folder;
};

class TutorialScenesTest : public ::testing::Test {
 protected:
  TutorialScenesTest() : world({.saveFolder = saves.Path(), .dataFolder = data.Root()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    SaveSystem::Instance()->ClearSave();
  }

  std::string Active() { return world.Engine().ActiveScene().Name(); }
  void Seconds(double s) { world.Run().StepSeconds(s, kDt); }
  // The tutorial record as the save store holds it.
  SaveSystem::TutorialData Stored() { return world.Saves().Load<SaveSystem::TutorialData>("TutorialData", {}); }
  TutorialUI* Tutorial() { return engine::FindFirst<TutorialUI>(true); }

  // Plays the scene's two steps as their sources raise them.
  void PlayBothSteps(TutorialUI& tutorial) {
    ASSERT_TRUE(tutorial.IsActive());
    ASSERT_EQ(tutorial.CurrentStep(), 0);
    MouseLook::OnRotate.Invoke(PlayerActionsTypes::Rotate);
    ASSERT_EQ(tutorial.CurrentStep(), 1);
    Seconds(0.3);
    tutorial.OnInfoPanelOKPressed();
  }

  TwoTutorialData data;
  testsupport::TempFolder saves;
  testsupport::GameWorld world;
};

TEST_F(TutorialScenesTest, TheFirstSceneMovesOnThroughTheLoadingScreenAndTheLastPassesTheBaseTutorial) {
  const std::vector<std::string> scenes = Settings::Instance()->TutorialScenesName();
  ASSERT_EQ(scenes, (std::vector<std::string>{kFirst, kSecond}));
  world.LoadScene(kFirst);
  Seconds(0.3);
  TutorialUI* first = Tutorial();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(GameController::Instance()->IsTutorial);
  PlayBothSteps(*first);
  ASSERT_TRUE(first->IsFinished());
  // Saved before moving on, the base tutorial not passed; the count names
  // the next scene of the list.
  SaveSystem::TutorialData stored = Stored();
  EXPECT_FALSE(stored.IsBaseTutorialPassed);
  EXPECT_EQ(stored.CurrentTutorialNumber, 1);
  EXPECT_EQ(SaveSystem::TransitionData.From, kFirst);
  EXPECT_EQ(SaveSystem::TransitionData.To, scenes[stored.CurrentTutorialNumber]);

  // The loading screen, its continue, then the next tutorial scene.
  bool loadingShown = false;
  for (int frame = 0; frame < 900 && Active() != kSecond; ++frame) {
    world.Run().Step(kDt);
    SceneTransition* screen = SceneTransition::Find();
    if (screen == nullptr) continue;
    loadingShown = true;
    if (screen->IsContinueShown() && !screen->IsContinueClicked()) screen->OnContinueButtonClick();
  }
  EXPECT_TRUE(loadingShown);
  ASSERT_EQ(Active(), kSecond);
  Seconds(0.4);
  TutorialUI* second = Tutorial();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_TRUE(GameController::Instance()->IsTutorial);
  // It starts at its own first step; one look completes one step, so nothing
  // of the first scene's tutorial still listens.
  PlayBothSteps(*second);
  ASSERT_TRUE(second->IsFinished());
  stored = Stored();
  EXPECT_TRUE(stored.IsBaseTutorialPassed);
  EXPECT_EQ(stored.CurrentTutorialNumber, 2);
  EXPECT_FALSE(GameController::Instance()->IsTutorial);
  EXPECT_FALSE(second->sceneObject().ActiveInHierarchy());
  // The last scene stays: no further change of scene.
  Seconds(2.0);
  EXPECT_EQ(Active(), kSecond);
  EXPECT_EQ(SceneTransition::Find(), nullptr);
}

}  // namespace
