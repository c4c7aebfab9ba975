// Scene changes through the loading screen: a scene exit's whole way (save,
// blackout, loading screen, progress, continue, the next scene), the
// progress in order, second clicks and taps, and scene names that are not
// scenes of the game.

#include "core/SceneTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/TransitionObject.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "player/sensor/CollisionHandler.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class SceneTransitionTest : public ::testing::Test {
 protected:
  SceneTransitionTest() : world({folder.Path()}) {
    world.Boot();
    saved = SaveSystem::OnSave.Listen(this, [this] { events.push_back("save"); });
    blackout = GameController::OnTransite.Listen(this, [this] { events.push_back("blackout"); });
  }
  ~SceneTransitionTest() override {
    SaveSystem::OnSave.Remove(saved);
    GameController::OnTransite.Remove(blackout);
  }

  std::string Active() { return world.Engine().ActiveScene().Name(); }

  // The game scene, started (its events set 0.2 s in).
  void EnterGame() {
    world.LoadScene("SCENE_05");
    world.Run().StepSeconds(0.5, kDt);
    ASSERT_NE(PlayerManager::Instance(), nullptr);
    events.clear();
  }

  // The player walks into the exit's volume (the sensor's report).
  void WalkInto(TransitionObject& exit) {
    engine::Collider* volume = exit.sceneObject().GetComponent<engine::Collider>();
    ASSERT_NE(volume, nullptr);
    CollisionHandler::Instance()->OnCollisionEnter.Invoke(*volume);
  }

  TransitionObject* EastExit() {
    engine::SceneObject* gate = world.Engine().FindObject("Scene Exit East");
    return gate ? gate->GetComponent<TransitionObject>() : nullptr;
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  std::vector<std::string> events;
  engine::Event<>::Id saved = 0;
  engine::Event<>::Id blackout = 0;
};

TEST_F(SceneTransitionTest, AnExitSavesFadesShowsTheLoadingScreenAndEntersItsSceneOnTheTap) {
  EnterGame();
  TransitionObject* exit = EastExit();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->TargetScene(), "Main Menu");
  ConfirmationWindow* dialog = exit->Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->sceneObject().Name(), "Exit Confirmation");
  int sceneChanges = 0;
  engine::SceneLoader::Current().OnBeforeSceneChange.Listen(
      this, std::function<void(const std::string&)>([&](const std::string&) { ++sceneChanges; }));

  WalkInto(*exit);
  ASSERT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->Type(), ConfirmationTypes::SceneTransition);
  EXPECT_TRUE(dialog->sceneObject().ActiveInHierarchy());
  EXPECT_TRUE(events.empty());  // asking saves nothing
  dialog->YesButtonClick();
  dialog->YesButtonClick();  // a second click answers nothing
  GameController::OnTransiteScene("SCENE_05");  // nor does a second change from here
  ASSERT_EQ(events, (std::vector<std::string>{"save", "blackout"}));
  EXPECT_EQ(SaveSystem::TransitionData.From, "SCENE_05");
  EXPECT_EQ(SaveSystem::TransitionData.To, "Main Menu");
  const SaveSystem::PlayerLocationData location =
      world.Saves().Load<SaveSystem::PlayerLocationData>("PlayerLocaltionData", {});
  EXPECT_EQ(location.CurrentScene, "SCENE_05");
  EXPECT_TRUE(location.IsSaveOnTransitionScene);

  // The game scene stays for the fade (TransiteTime), then the loading screen.
  std::vector<float> progress;
  bool tapped = false;
  for (int frame = 0; frame < 600 && Active() != "Main Menu"; ++frame) {
    world.Run().Step(kDt);
    SceneTransition* screen = SceneTransition::Find();
    if (screen == nullptr) continue;
    if (events.back() == "blackout") events.push_back("loading screen");
    if (screen->IsLoadStarted() && !tapped) progress.push_back(screen->Progress());
    if (screen->IsContinueShown() && !tapped) {
      events.push_back("continue shown");
      screen->OnContinueButtonClick();
      screen->OnContinueButtonClick();  // one fade, one activation
      tapped = true;
      events.push_back("tap");
    }
  }
  ASSERT_EQ(Active(), "Main Menu");
  events.push_back("new scene");
  EXPECT_EQ(events, (std::vector<std::string>{"save", "blackout", "loading screen",
                                              "continue shown", "tap", "new scene"}));
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), SceneTransition::ReadyProgress);
  EXPECT_EQ(sceneChanges, 2);  // into the loading screen, then the menu
  engine::SceneLoader::Current().OnBeforeSceneChange.RemoveAll(this);
}

TEST_F(SceneTransitionTest, TheWayIntoTheGameSceneReportsItsProgressInOrderUpToOne) {
  engine::SceneLoader::Current().SetUnitsPerFrame(64);  // a longer way, to see it move
  ASSERT_TRUE(GameController::OnTransiteScene("SCENE_05"));
  GameController::LoadSceneDelay();  // the boot scene has no controller: no fade to wait for
  std::shared_ptr<engine::SceneLoadOperation> op;
  std::vector<float> shown;
  SceneTransition* screen = nullptr;
  engine::SceneObject* bar = nullptr;
  engine::Text* counter = nullptr;
  engine::Image* filler = nullptr;
  float seen = -1.0f;  // the progress as the screen read it, in its frame's step
  for (int frame = 0; frame < 2000 && !(screen && screen->IsContinueShown()); ++frame) {
    world.Run().Step(kDt);
    screen = SceneTransition::Find();
    if (screen == nullptr || !screen->IsLoadStarted()) continue;
    if (bar == nullptr) {
      bar = world.Engine().FindObject("Progress Bar");
      counter = world.Engine().FindObject("Counter")->GetComponent<engine::Text>();
      filler = world.Engine().FindObject("Filler")->GetComponent<engine::Image>();
    }
    op = screen->LoadOperation();
    if (!screen->IsContinueShown()) {
      if (seen >= 0.0f) {
        shown.push_back(seen);
        // "Loading... " and the whole per cent with two decimals.
        const int percent = static_cast<int>(std::trunc(seen * 100.0f));
        EXPECT_EQ(counter->GetText(), Localize(LocalizationIDs::Menu_Loading) +
                                          std::to_string(percent) + ".00%");
        EXPECT_FLOAT_EQ(filler->FillAmount(), seen);
      }
    } else {
      // The step that reads 0.9: counter empty, filler full, bar gone, continue shown.
      EXPECT_FLOAT_EQ(seen, SceneTransition::ReadyProgress);
      EXPECT_EQ(counter->GetText(), "");
      EXPECT_FLOAT_EQ(filler->FillAmount(), 1.0f);
      EXPECT_FALSE(bar->ActiveSelf());
    }
    seen = screen->Progress();  // the load moves on at the frame's end
  }
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsContinueShown());
  EXPECT_EQ(screen->FromSceneName(), "Boot");
  EXPECT_EQ(screen->ToSceneName(), "SCENE_05");
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GE(std::unique(shown.begin(), shown.end()) - shown.begin(), 5);
  EXPECT_EQ(Active(), "Transition Scene");  // held until the tap

  // The hint is one of the seventeen, never the bow's.
  const auto& keys = SceneTransition::HintKeys();
  EXPECT_EQ(std::find(keys.begin(), keys.end(), LocalizationIDs::Hints_Bow), keys.end());
  ASSERT_GE(screen->HintIndex(), 0);
  EXPECT_EQ(screen->HintText(), Localize(keys[screen->HintIndex()]));
  EXPECT_EQ(world.Engine().FindObject("Hint")->GetComponent<engine::Text>()->GetText(),
            screen->HintText());

  screen->OnContinueButtonClick();
  world.Run().StepSeconds(SceneTransition::FadeTime - 0.05, kDt);
  EXPECT_EQ(Active(), "Transition Scene");  // the fade to black comes first
  world.Run().StepSeconds(0.1, kDt);
  EXPECT_EQ(Active(), "SCENE_05");
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(op->Progress(), 1.0f);
  world.Run().StepSeconds(0.5, kDt);
  EXPECT_NE(PlayerManager::Instance(), nullptr);  // the game scene runs
}

TEST_F(SceneTransitionTest, ANameThatIsNoSceneOfTheGameIsRefusedWithoutSavingOrLeaving) {
  EnterGame();
  GameController* controller = GameController::Instance();
  const SaveSystem::TransitionSceneData before = SaveSystem::TransitionData;
  {
    engine::LogCapture log;
    EXPECT_FALSE(GameController::OnTransiteScene("Nowhere"));
    EXPECT_FALSE(GameController::OnTransiteScene(GameController::TransitionSceneName));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  }
  EXPECT_EQ(GameController::Instance(), controller);  // the scene was not cleared
  EXPECT_EQ(SaveSystem::TransitionData.To, before.To);
  EXPECT_TRUE(events.empty());

  // An exit authored with a wrong target asks, but approving only closes it.
  engine::SceneObject* bad = world.Build(R"({"name": "Bad Exit", "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
      {"type": "TransitionObject", "fields": {"_sceneNameLoad": "Nowhere",
        "_confirmationCanvasObject": "dialog", "_confirmationWindow": "dialog"}}],
    "children": [{"id": "dialog", "template": "ConfirmationWindow", "name": "Bad Dialog", "active": false}]})");
  ASSERT_NE(bad, nullptr);
  auto* exit = bad->GetComponent<TransitionObject>();
  exit->SetEvents();
  WalkInto(*exit);
  ConfirmationWindow* dialog = exit->Dialog();
  ASSERT_TRUE(dialog != nullptr && dialog->IsShown());
  {
    engine::LogCapture log;
    dialog->YesButtonClick();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  }
  EXPECT_TRUE(events.empty());  // no save, no blackout
  EXPECT_FALSE(exit->IsLeaving());
  EXPECT_FALSE(dialog->sceneObject().ActiveSelf());
  world.Run().StepSeconds(1.0, kDt);
  EXPECT_EQ(Active(), "SCENE_05");
  exit->ClearEvents();
}

TEST_F(SceneTransitionTest, ALoadingScreenAskedForNoSceneGoesBackToTheSceneItCameFrom) {
  SaveSystem::TransitionData = {"Main Menu", "Nowhere"};
  engine::LogCapture log;
  world.LoadScene(GameController::TransitionSceneName);
  SceneTransition* screen = SceneTransition::Find();
  ASSERT_NE(screen, nullptr);
  for (int frame = 0; frame < 300 && !screen->IsContinueShown(); ++frame) world.Run().Step(kDt);
  ASSERT_TRUE(screen->IsContinueShown());
  EXPECT_EQ(screen->LoadingSceneName(), "Main Menu");
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
  screen->OnContinueButtonClick();
  world.Run().StepSeconds(SceneTransition::FadeTime + 0.1, kDt);
  EXPECT_EQ(Active(), "Main Menu");
}

TEST_F(SceneTransitionTest, CancellingAnExitGivesThePlayerBackHisMovementAndAsksAgainNextTime) {
  EnterGame();
  TransitionObject* exit = EastExit();
  ASSERT_NE(exit, nullptr);
  ConfirmationWindow* dialog = exit->Dialog();
  WalkInto(*exit);
  ASSERT_TRUE(dialog->IsShown());
  dialog->NoButtonClick();
  EXPECT_FALSE(dialog->sceneObject().ActiveSelf());
  EXPECT_FALSE(exit->IsLeaving());
  world.Run().StepSeconds(0.5, kDt);
  WalkInto(*exit);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Active(), "SCENE_05");
}

}  // namespace
