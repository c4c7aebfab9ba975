#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/FakeServices.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/ui/MainMenuUI.h"
#include "progression/ui/SettingsUI.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace menutest {

// The game booted (English texts, fake device services) and then in the main menu, over a
// save folder whose tutorial is passed; frames of kFrame seconds.
class MenuWorld {
 public:
  static constexpr float kFrame = 0.02f;

  explicit MenuWorld(bool saved) : world({folder.Path()}) {
    SaveSystem::TutorialData tutorial;
    tutorial.IsBaseTutorialPassed = true;
    tutorial.IsContextTutorialPassed = true;
    world.Saves().Save(SaveSystem::TutorialDataFilename, tutorial);
    if (saved) WriteSave("SCENE_05");
    Start();
    OpenMenu();
  }

  // The location record of a saved game in `scene`.
  void WriteSave(const std::string& scene) {
    SaveSystem::PlayerLocationData location;
    location.CurrentScene = scene;
    world.Saves().Save(SaveSystem::PlayerLocaltionDataFilename, location);
  }
  // Ends the engine and boots again into the menu, as a relaunch does.
  void Restart() {
    world.Restart();
    Start();
    OpenMenu();
  }

  MainMenuUI& Menu() { return *engine::FindFirst<MainMenuUI>(true); }
  SettingsUI& Settings() { return *engine::FindFirst<SettingsUI>(true); }
  static engine::SceneObject* Object(const std::string& path) {
    engine::SceneObject* root = engine::Engine::Current().FindObject("Main Menu UI");
    engine::SceneObject* o = root != nullptr ? root->FindChild(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // A tap on the button at `path` (under the menu's canvas): false when it took none.
  static bool Tap(const std::string& path) {
    engine::SceneObject* o = Object(path);
    engine::Button* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    return b != nullptr && b->Click();
  }
  static std::string TextOf(const std::string& path) {
    engine::SceneObject* o = Object(path);
    engine::Text* t = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
    return t != nullptr ? t->GetText() : std::string();
  }
  void Press(engine::Key key) {
    engine::InputInjector input(world.Engine());
    input.KeyDown(key);
    world.Run().Step(kFrame);
    input.KeyUp(key);
    world.Run().Step(kFrame);
  }
  // Runs frames for `seconds` of game time.
  void Run(double seconds) {
    const double end = engine::Time::TimeSinceStart() + seconds;
    while (engine::Time::TimeSinceStart() < end - 1e-6) world.Run().Step(kFrame);
  }
  static std::string Active() { return engine::SceneLoader::Current().ActiveSceneName(); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::FakeServices fakes;

 private:
  void Start() {
    fakes = engine::FakeServices::Install(world.Engine());
    world.LoadScene("Boot", kFrame);
  }
  void OpenMenu() {
    world.LoadScene("Main Menu", kFrame);
    // The slides in and the menu opening.
    Run(0.8);
  }
};

}  // namespace menutest
