/*
 * Checks how the game leaves the Boot scene: which scene the router picks from the tutorial and
 * save records, and how the ads consent panel holds that choice back. Device is a whole game over
 * its own temporary folder, with fake device services. Tests that need earlier state write it
 * through Device before Boot(), then step game time with Run() and read the active scene. The
 * first test instead boots once and calls SceneToLoad directly on edited data.
 */
#include "core/FirstRunRouter.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GameController.h"
#include "core/GeneralGameSettings.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "engine/input/InputInjector.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/FakeServices.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kFrame = 0.02f;

// A player's device: the game over a save folder of its own, with fake device services.
struct Device {
  Device() : world({folder.Path()}) { fakes = engine::FakeServices::Install(world.Engine()); }

  void Boot() { world.LoadScene("Boot", kFrame); }
  static FirstRunRouter* Router() { return engine::FindFirst<FirstRunRouter>(true); }
  static engine::SceneObject* Panel() {
    engine::SceneObject* root = engine::Engine::Current().FindObject("Boot UI");
    return root != nullptr ? root->FindChild("Consent Panel") : nullptr;
  }
  static std::string Active() { return engine::SceneLoader::Current().ActiveSceneName(); }
  // Runs frames for `seconds` of game time.
  void Run(double seconds) {
    // 0.02f is a little under 0.02, so ten frames add up to just under 0.2, and Run(0.2) could
    // take an eleventh without the 1e-6 of slack.
    const double end = engine::Time::TimeSinceStart() + seconds;
    while (engine::Time::TimeSinceStart() < end - 1e-6) world.Run().Step(kFrame);
  }
  // A saved game's location record, as a save writes it.
  void WriteSave() {
    SaveSystem::PlayerLocationData location;
    location.CurrentScene = "SCENE_05";
    world.Saves().Save(SaveSystem::PlayerLocaltionDataFilename, location);
  }
  void WriteTutorial(bool passed) {
    SaveSystem::TutorialData tutorial;
    tutorial.IsBaseTutorialPassed = passed;
    world.Saves().Save(SaveSystem::TutorialDataFilename, tutorial);
  }
  static engine::SettingsStore& Store() { return engine::Storage::Current().Settings(); }

  // Keep folder declared before world: members are built in this order and destroyed in reverse,
  // so the path exists for world's constructor and the folder outlives the game using it.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::FakeServices fakes;
};

TEST(FirstRunRouterTest, TheRouteFollowsTheTutorialAndTheSave) {
  Device d;
  d.Boot();
  SaveSystem& save = *SaveSystem::Instance();
  const Settings& settings = *Settings::Instance();
  // Two tutorial scenes, so that the second one can be routed to.
  auto* general = const_cast<GeneralGameSettings*>(settings.CurrentSettings());
  ASSERT_NE(general, nullptr);
  // The settings are edited in place, so the authored list is copied here and put back at the end.
  const std::vector<std::string> authored = general->TutorialScenesName;
  general->TutorialScenesName = {"Tutorial", "PlayerTestFlat"};
  struct Case {
    const char* name;
    bool passed;
    bool saved;
    int number;
    std::string scene;
  };
  // The number indexes the scene list while the tutorial is unpassed: 1 gives PlayerTestFlat, and
  // 7, past the two entries, falls back to the first. A save counts only once the tutorial is
  // passed, where it picks the menu over the game scene.
  const Case cases[] = {
      {"first launch", false, false, 0, "Tutorial"},
      {"in the first tutorial scene, a game saved", false, true, 0, "Tutorial"},
      {"in the second tutorial scene", false, false, 1, "PlayerTestFlat"},
      {"tutorial passed, a game saved", true, true, 1, "Main Menu"},
      {"tutorial passed, the save cleared", true, false, 0, "SCENE_05"},
      {"a damaged tutorial number", false, false, 7, "Tutorial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save.Tutorial().IsBaseTutorialPassed = c.passed;
    save.Tutorial().CurrentTutorialNumber = c.number;
    if (c.saved) {
      d.WriteSave();
    } else {
      // Removes what an earlier row wrote; the third row would otherwise still see the second
      // row's save.
      d.world.Saves().Delete(SaveSystem::PlayerLocaltionDataFilename);
    }
    EXPECT_EQ(FirstRunRouter::SceneToLoad(save, settings), c.scene);
  }
  general->TutorialScenesName = {};
  save.Tutorial().IsBaseTutorialPassed = false;
  EXPECT_EQ(FirstRunRouter::SceneToLoad(save, settings), "SCENE_05") << "no tutorial to play";
  general->TutorialScenesName = authored;
}

TEST(FirstRunRouterTest, TheFirstLaunchAsksAndEachAnswerIsStoredThenTheTutorialLoads) {
  struct Case {
    const char* name;
    const char* button;  // null: the back key
    int stored;
  };
  const Case cases[] = {
      {"accept", "Accept Button", 1}, {"decline", "Decline Button", -1}, {"Escape", nullptr, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device d;
    d.Boot();
    FirstRunRouter* router = Device::Router();
    engine::SceneObject* panel = Device::Panel();
    ASSERT_NE(router, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_TRUE(router->IsAsking());
    EXPECT_EQ(panel->FindChild("Header")->GetComponent<engine::Text>()->GetText(), "Personalised ads");
    EXPECT_EQ(panel->FindChild("Decline Button/Text")->GetComponent<engine::Text>()->GetText(), "Decline");
    EXPECT_FALSE(AdsSystem::Instance()->IsInitialized()) << "the tutorial starts the ads after an answer";
    // Longer than the 0.34 s the route needs after an answer, so a router that didn't wait would
    // have left by now.
    d.Run(1.0);
    EXPECT_EQ(Device::Active(), "Boot") << "the panel waits for the player";

    if (c.button != nullptr) {
      // In the decline row the Accept click that follows is the real check: the stored answer must
      // stay -1.
      ASSERT_TRUE(panel->FindChild(c.button)->GetComponent<engine::Button>()->Click());
      // A second answer while the panel shrinks changes nothing.
      panel->FindChild("Accept Button")->GetComponent<engine::Button>()->Click();
    } else {
      engine::InputInjector input(d.world.Engine());
      input.KeyDown(engine::Key::Escape);
      d.world.Run().Step(kFrame);
      input.KeyUp(engine::Key::Escape);
    }
    EXPECT_EQ(Device::Store().GetInt(AdsSystem::AcceptAdsKey, 0), c.stored);
    EXPECT_FALSE(router->IsAsking());
    // Eleven frames shrink the panel to nothing with Boot still active; six more, 0.34 s in all,
    // bring the tutorial. The scene change therefore comes after the shrink, not with the answer.
    d.Run(0.22);
    EXPECT_NEAR(panel->transform().LocalScale().x, 0.0f, 1e-3f);
    EXPECT_EQ(Device::Active(), "Boot");
    d.Run(0.12);
    EXPECT_EQ(Device::Active(), "Tutorial");
  }
}

TEST(FirstRunRouterTest, AStoredAnswerStartsTheAdsAndRoutesWithoutThePanel) {
  Device d;
  // The answer and the records must be in place before Boot(), which has already started the ads
  // and skipped the panel when it returns.
  Device::Store().SetInt(AdsSystem::AcceptAdsKey, -1);
  d.WriteTutorial(true);
  d.WriteSave();
  d.Boot();
  EXPECT_FALSE(Device::Panel()->ActiveInHierarchy());
  EXPECT_FALSE(Device::Router()->IsAsking());
  EXPECT_TRUE(AdsSystem::Instance()->IsInitialized());
  EXPECT_EQ(d.fakes.ads->Gdpr(), engine::GdprConsent::NonPersonalized);
  d.Run(0.2);
  EXPECT_EQ(Device::Active(), "Main Menu");
}

TEST(FirstRunRouterTest, NothingIsRoutedOnceAnotherSceneChangeStarted) {
  Device d;
  Device::Store().SetInt(AdsSystem::AcceptAdsKey, 1);
  d.WriteTutorial(true);
  d.Boot();
  // What a run that goes straight to a scene does after the first frame.
  ASSERT_TRUE(GameController::OnTransiteScene("PlayerTestFlat"));
  // With the tutorial passed and no save, the router would pick SCENE_05 in this time.
  // OnTransiteScene itself starts no load, so leaving Boot would be the router's doing.
  d.Run(0.2);
  EXPECT_EQ(Device::Active(), "Boot") << "the router left the scene change alone";
  EXPECT_FALSE(engine::SceneLoader::Current().IsLoading());
}

}  // namespace
