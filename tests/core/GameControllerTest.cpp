/*
 * Checks what a scene's GameController sends out: the delayed SetEvents call, pause and resume,
 * the minimised event, and how one controller takes over from another at a scene change. The
 * fixture boots a game and records each OnGameMinimized value in raised, while Listener components
 * count the calls that reach them. Controllers survive scene loads, so the later tests enter a
 * scene twice and check that the newly registered one takes over. OnGameMinimized and OnStart are
 * static events, so listeners have to be removed by hand.
 */
#include "core/GameController.h"

#include <gtest/gtest.h>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/SaveSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoader.h"
#include "player/PlayerManager.h"
#include "progression/ui/GameUI.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

struct Listener : engine::Component, IEventable, IPausable {
  int setEvents = 0, clearEvents = 0, pauses = 0, resumes = 0;
  double setAt = -1;
  void SetEvents() override {
    ++setEvents;
    setAt = engine::Time::TimeSinceStart();
  }
  void ClearEvents() override { ++clearEvents; }
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
};

class GameControllerTest : public ::testing::Test {
 protected:
  GameControllerTest() : world({folder.Path()}) {
    world.Boot();
    minimized = GameController::OnGameMinimized.Listen(this, [this](bool m) {
      raised.push_back(m);
    });
  }
  // The event outlives the fixture and its callback holds this, so it must be removed before the
  // fixture goes.
  ~GameControllerTest() override { GameController::OnGameMinimized.Remove(minimized); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  std::vector<bool> raised;
  engine::Event<bool>::Id minimized = 0;
};

TEST_F(GameControllerTest, EventsAreSetAFifthOfASecondAfterTheSceneStarts) {
  engine::SceneLoader::Current().LoadScene("SCENE_05");
  world.Run().Step(0.05f);  // the scene is built at the end of this frame
  auto* early = engine::SceneObject::Create("Early")->AddComponent<Listener>();
  const double start = engine::Time::TimeSinceStart();
  world.Run().StepSeconds(0.5, 0.05f);
  EXPECT_EQ(early->setEvents, 1);
  // The call can land only on a frame, so one 0.05 s frame of error is allowed, plus a little for
  // rounding: about 0.15 to 0.25 s passes.
  EXPECT_NEAR(early->setAt - start, 0.2, 0.051);
  // A component made after the broadcast gets no call.
  auto* late = engine::SceneObject::Create("Late")->AddComponent<Listener>();
  world.Run().StepSeconds(0.5, 0.05f);
  EXPECT_EQ(late->setEvents, 0);
}

TEST_F(GameControllerTest, PauseAndResumeReachActiveComponentsAndSetTheFrameRate) {
  world.LoadScene("SCENE_05");
  auto* active = engine::SceneObject::Create("A")->AddComponent<Listener>();
  engine::SceneObject* hidden = engine::SceneObject::Create("B");
  auto* inactive = hidden->AddComponent<Listener>();
  hidden->SetActive(false);
  GameController::Pause();
  GameController::Pause();  // a dialog over a window
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  // Pauses aren't nested: after two of them a single Resume brings back 60 frames a second, and
  // the active listener has heard two pauses and one resume.
  GameController::Resume();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_EQ(active->pauses, 2);
  EXPECT_EQ(active->resumes, 1);
  EXPECT_EQ(inactive->pauses, 0);
}

TEST_F(GameControllerTest, MinimiseIsRaisedOnlyInTheGameSceneOutsideTutorialAndShop) {
  world.Boot();  // the boot scene has no controller: nothing happens
  world.Engine().SendApplicationFocus(false);
  EXPECT_TRUE(raised.empty());

  world.LoadScene("SCENE_05");
  GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  world.Engine().SendApplicationFocus(false);
  world.Engine().SendApplicationFocus(true);
  world.Engine().SendApplicationPause(true);
  // The value says minimised, so it is the inverse of focus: losing focus gives true, regaining it
  // false, and an application pause true.
  EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
  raised.clear();
  controller->IsTutorial = true;
  world.Engine().SendApplicationFocus(false);
  controller->IsTutorial = false;
  controller->OnOpenShop();
  world.Engine().SendApplicationPause(true);
  EXPECT_TRUE(raised.empty());
  world.Engine().Quit();  // quitting raises whatever the state
  EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(GameControllerTest, AControllerOutsideTheGameSceneRaisesOnlyOnQuit) {
  // A scene with its own controller and player that is not "SCENE_05".
  world.LoadScene("PlayerTestFlat");
  // Without a controller the silence below would prove nothing, as in the boot scene.
  ASSERT_NE(GameController::Instance(), nullptr);
  world.Engine().SendApplicationFocus(false);
  world.Engine().SendApplicationFocus(true);
  world.Engine().SendApplicationPause(true);
  world.Engine().SendApplicationPause(false);
  EXPECT_TRUE(raised.empty());
  world.Engine().Quit();
  EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(GameControllerTest, TheNewScenesControllerReplacesTheOldOneWhichFallsSilent) {
  world.LoadScene("SCENE_05");
  GameController* first = GameController::Instance();
  GameController::OnTransiteScene("SCENE_05");
  // OnTransiteScene records the target and clears the registered controller; the load is a
  // separate step.
  EXPECT_EQ(SaveSystem::TransitionData.To, "SCENE_05");
  EXPECT_EQ(GameController::Instance(), nullptr);
  world.LoadScene("SCENE_05");
  GameController* second = GameController::Instance();
  ASSERT_NE(second, nullptr);
  // Comparing addresses works because the first controller is still alive, so its memory can't
  // have been reused for the second.
  EXPECT_NE(second, first);
  // Both controllers live on (kept across loads); only the registered one
  // reports focus changes.
  world.Engine().SendApplicationFocus(false);
  EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(GameControllerTest, ASceneEnteredWithoutAnExplicitClearStillStartsWithItsOwnController) {
  int starts = 0;
  GameController::OnStart.Listen(this, [&starts] { ++starts; });
  world.LoadScene("SCENE_05");
  world.Run().StepSeconds(0.3, 0.05f);
  GameController* first = GameController::Instance();
  ASSERT_EQ(starts, 1);
  // Straight into the scene again, as a reload or a start-up path may go.
  ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("SCENE_05"));
  // There was no OnTransiteScene this time, so the old controller was still registered when the
  // reload was asked for and has to be replaced along the way.
  world.Run().StepSeconds(0.3, 0.05f);
  GameController* second = GameController::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(starts, 2);
  // The new scene's own singletons took their places too.
  EXPECT_TRUE(PlayerManager::Instance() != nullptr &&
              PlayerManager::Instance()->sceneObject().GetScene() == &world.Engine().ActiveScene());
  // The callback writes to the local starts, so it must be gone before the test returns.
  GameController::OnStart.RemoveAll(this);
}

TEST_F(GameControllerTest, OnlyTheRegisteredControllerSubscribesThePauseButton) {
  world.LoadScene("SCENE_05");
  world.Run().StepSeconds(0.3, 0.05f);  // events set
  GameController::OnTransiteScene("SCENE_05");
  world.LoadScene("SCENE_05");
  world.Run().StepSeconds(0.3, 0.05f);
  auto* probe = engine::SceneObject::Create("Probe")->AddComponent<Listener>();
  // The first controller had subscribed before the change, since 0.3 s covers the 0.2 s delay;
  // were it still listening, the probe would count two pauses.
  GameUI::OnPauseClick.Invoke();
  EXPECT_EQ(probe->pauses, 1);
}

}  // namespace
