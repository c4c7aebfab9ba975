/*
 * Steps a cutscene frame by frame in a booted test world and checks when its clips start, when it
 * hands play over and what skipping changes. A test builds the cutscene from JSON, steps one frame
 * to start it and takes the beginning of that frame as time zero. RunTo then steps on from there
 * and notes the moments the clip count changed, which the tests compare with the authored delays.
 * The last test leaves the references out and watches the player's own hands instead.
 */
#include "progression/tutorial/CutsceneController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/hands/PlayerHandsView.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

class CutsceneTest : public ::testing::Test {
 protected:
  CutsceneTest() : world({.saveFolder = folder.Path()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    world.LoadScene("PlayerTestFlat");
  }

  // A cutscene of `seconds` with three clips 1, 2 and 3 s apart; the
  // moments (since its start) each clip started are kept.
  CutsceneController* Build(float seconds) {
    // A PlayDelay counts from the start of the clip before, so 1, 2 and 3 put the starts at 1, 1 +
    // 2 = 3 and 3 + 3 = 6 s. The active flags are authored the opposite way from what the running
    // cutscene sets, so the checks after its start can't pass on an untouched hierarchy.
    root = world.Build(R"({"name": "Cutscene", "components": [
        {"type": "AudioSource", "id": "source"},
        {"type": "CutsceneController", "fields": {"_source": "source", "_cutsceneObject": "rig",
          "_playCamera": "camera", "_hands": "hands", "_skipCanvas": "skip", "_tutorialObject": "tutorial",
          "_cutsceneTime": )" + std::to_string(seconds) + R"(,
          "_audio": [{"Clip": "Wind 1", "PlayDelay": 1}, {"Clip": "Owl Hoot", "PlayDelay": 2},
                     {"Clip": "Wolf Howl", "PlayDelay": 3}],
          "_skipBackground": "flash", "_firstSkipButton": "first", "_secondSkipButton": "second"}}],
      "children": [{"id": "rig", "name": "Rig", "active": false}, {"id": "camera", "name": "Camera"},
        {"id": "hands", "name": "Hands"}, {"id": "tutorial", "name": "Tutorial"},
        {"id": "skip", "name": "Skip", "active": false, "children": [
          {"name": "Flash", "components": [{"type": "Image", "id": "flash"}]},
          {"id": "first", "name": "First"}, {"id": "second", "name": "Second"}]}]})");
    return root != nullptr ? root->GetComponent<CutsceneController>() : nullptr;
  }

  // Searches direct children, inactive ones included, so "First" and "Second" have to be reached
  // through "Skip". Returns null when no name matches.
  engine::SceneObject* Child(const char* name) {
    for (int i = 0; i < root->transform().ChildCount(); ++i) {
      if (root->transform().GetChild(i)->sceneObject().Name() == name) return &root->transform().GetChild(i)->sceneObject();
    }
    return nullptr;
  }

  // Steps frames of 0.05 s until `until` seconds since `start`, noting when
  // the clip count of the cutscene went up.
  void RunTo(CutsceneController& cutscene, double start, double until, std::vector<double>& started) {
    // The small margin keeps rounding in the summed frame times from adding a whole extra frame
    // when the clock is a hair short of `until`.
    while (engine::Time::TimeSinceStart() - start < until - 1e-6) {
      const int before = cutscene.CurrentAudioTrack();
      world.Run().Step(0.05f);
      // The moment is read after the frame, so a clip due at 1.0 s may be noted up to one frame of
      // 0.05 s late; the 0.06 tolerance in the tests covers that.
      if (cutscene.CurrentAudioTrack() != before) started.push_back(engine::Time::TimeSinceStart() - start);
    }
  }

  // Must stay above world, whose constructor takes this folder's path: members are built in this
  // order and destroyed in reverse.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::SceneObject* root = nullptr;
};

TEST_F(CutsceneTest, ClipsFollowEachOtherByTheirDelaysAndPlayHandsOverAtTheCutscenesEnd) {
  CutsceneController* cutscene = Build(7.0f);
  ASSERT_NE(cutscene, nullptr);
  world.Run().Step(0.05f);  // its start
  const double start = engine::Time::TimeSinceStart() - 0.05;
  EXPECT_TRUE(Child("Rig")->ActiveSelf());
  EXPECT_FALSE(Child("Camera")->ActiveSelf());
  EXPECT_FALSE(Child("Hands")->ActiveSelf());
  EXPECT_FALSE(Child("Tutorial")->ActiveSelf());
  EXPECT_TRUE(Child("Skip")->ActiveSelf());
  std::vector<double> started;
  RunTo(*cutscene, start, 6.9, started);
  ASSERT_EQ(started.size(), 3u);
  EXPECT_NEAR(started[0], 1.0, 0.06);
  EXPECT_NEAR(started[1], 3.0, 0.06);
  EXPECT_NEAR(started[2], 6.0, 0.06);
  EXPECT_TRUE(cutscene->IsCutsceneActive());
  RunTo(*cutscene, start, 7.1, started);
  EXPECT_FALSE(cutscene->IsCutsceneActive());
  EXPECT_FALSE(Child("Rig")->ActiveSelf());
  EXPECT_TRUE(Child("Camera")->ActiveSelf());
  EXPECT_TRUE(Child("Hands")->ActiveSelf());
  EXPECT_TRUE(Child("Tutorial")->ActiveSelf());
  EXPECT_FALSE(Child("Skip")->ActiveSelf());
  // A late hand-over does nothing more.
  Child("Tutorial")->SetActive(false);
  // The tutorial object has just been switched off by hand, so a second run of the hand-over would
  // show by switching it on again.
  cutscene->DisableCutscene();
  EXPECT_FALSE(Child("Tutorial")->ActiveSelf());
}

TEST_F(CutsceneTest, TheSecondSkipButtonHandsOverATenthOfASecondLaterAndNoClipPlaysAfterIt) {
  // At 20 s the natural end lies beyond the last moment this test runs to (12 s), so the hand-over
  // can come from the skip alone.
  CutsceneController* cutscene = Build(20.0f);
  ASSERT_NE(cutscene, nullptr);
  world.Run().Step(0.05f);
  const double start = engine::Time::TimeSinceStart() - 0.05;
  std::vector<double> started;
  RunTo(*cutscene, start, 2.0, started);
  EXPECT_EQ(started.size(), 1u);
  // Index 2 follows the order of the children in Build: Flash, First, Second.
  engine::SceneObject* second = Child("Skip")->transform().GetChild(2) ? &Child("Skip")->transform().GetChild(2)->sceneObject() : nullptr;
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->ActiveSelf());
  // Read before the click, which moves the button 1000 units down to begin its slide back to this
  // place.
  const engine::Vec3 place = second->transform().LocalPosition();
  cutscene->OnFirstSkipButtonClicked();
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_NEAR(second->transform().LocalPosition().y, place.y - 1000.0f, 1.0f);  // its slide has begun
  RunTo(*cutscene, start, 3.2, started);
  EXPECT_NEAR(second->transform().LocalPosition().y, place.y, 1e-3);
  EXPECT_TRUE(cutscene->IsCutsceneActive());
  cutscene->OnSecondSkipButtonClicked();
  world.Run().Step(0.05f);
  EXPECT_TRUE(cutscene->IsCutsceneActive());
  world.Run().Step(0.05f);
  // The frames since the click add up to 0.05 + 0.05 + 0.01 = 0.11 s, so rounding at exactly 0.1 s
  // doesn't decide the result.
  world.Run().Step(0.01f);
  EXPECT_FALSE(cutscene->IsCutsceneActive());
  EXPECT_TRUE(Child("Tutorial")->ActiveSelf());
  const int played = cutscene->CurrentAudioTrack();
  // Runs well past 6 s, when the third clip would have been due.
  RunTo(*cutscene, start, 12.0, started);
  EXPECT_EQ(cutscene->CurrentAudioTrack(), played);
}

// The cutscene holds the player's own camera and hands off through the game
// start (their authored fields left empty: the scene's player's are taken);
// once it hands over, the hands take up what the player takes into them.
TEST_F(CutsceneTest, ThePlayersHandsHeldOffThroughTheGameStartShowWhatIsTakenAfterTheHandOver) {
  root = world.Build(R"({"name": "Cutscene", "components": [
      {"type": "CutsceneController", "fields": {"_cutsceneTime": 1.0}}]})");
  ASSERT_NE(root, nullptr);
  PlayerHandsView* hands = PlayerManager::Instance()->GetHandsView();
  ASSERT_NE(hands, nullptr);
  world.Run().Step(0.05f);
  ASSERT_FALSE(hands->sceneObject().ActiveInHierarchy());
  world.Run().StepSeconds(1.2, 0.05f);  // the game start (0.2 s) and the hand-over (1 s)
  ASSERT_TRUE(hands->sceneObject().ActiveInHierarchy());
  for (Tool::ToolTypes tool : {Tool::ToolTypes::Axe, Tool::ToolTypes::Torch}) {
    InventoryManager::OnGettingTool.Invoke(tool);
    world.Run().StepSeconds(1.0, 0.05f);
    engine::SceneObject* model = hands->CurrentObjectInHands();
    ASSERT_NE(model, nullptr) << engine::NameOf(tool);
    EXPECT_EQ(model->Name(), engine::NameOf(tool));
    EXPECT_TRUE(model->ActiveInHierarchy()) << engine::NameOf(tool);
  }
}

}  // namespace
