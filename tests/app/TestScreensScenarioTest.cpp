// The test build's screens in play, through the game executable's loop and
// its input script: in the test build type the HUD's developer buttons are
// up and work (the clock's speed, the stand-in ad and its reward, the save,
// the shader test scene and back); in the release build type, the shipped
// one, none of them shows and none of their actions does anything.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "progression/debug/DebugADUI.h"
#include "progression/debug/ShaderTestSceneUI.h"
#include "progression/debug/TestUIButtons.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestBuildData.h"

namespace {

using app::GameApp;
using testsupport::ScriptLine;

// Both the game's frame step and the unit of the tests' times: seconds divided by it give frames,
// so 9.0 s is 270 frames.
constexpr double kDt = 1.0 / 30.0;
// The same node twice: script widgets are named from the root "UI", while InUi searches below it.
// A change of the panel's place has to reach both.
constexpr const char* kButtons = "UI/Information UI/Test Panels/Buttons";
constexpr const char* kButtonsInUi = "Information UI/Test Panels/Buttons";

// The raw string ends inside the widget's value, so the closing quote is appended. The path goes
// in unescaped and must hold no quotes itself.
std::string Tap(double t, const std::string& widget) {
  return ScriptLine(t, R"("type": "tap", "widget": ")" + widget + "\"");
}

// An object of the HUD by its path under the hub's "UI", shown or hidden.
engine::SceneObject* InUi(GameApp& game, const std::string& path) {
  // Null comes back both when the hub has no "UI" and when the path leads nowhere, so callers test
  // one pointer.
  engine::SceneObject* ui = game.Engine().FindObject("UI");
  engine::Transform* found = ui != nullptr ? ui->transform().Find(path) : nullptr;
  return found != nullptr ? &found->sceneObject() : nullptr;
}

class TestScreensScenarioTest : public testing::Test {
 protected:
  app::Options Options(const std::string& script, long long frames) {
    // The counter is raised before use, so two runs of one test get the names test-screens-1 and
    // test-screens-2 in the shared folder.
    app::Options o = testsupport::ScriptedNewGame(folder.Path(), "test-screens-" + std::to_string(++runs_), script, 3, kDt);
    o.frames = frames;
    return o;
  }

  testsupport::TempFolder folder;
  int runs_ = 0;
};

TEST_F(TestScreensScenarioTest, TheTestBuildsButtonsWork) {
  // The taps fall between the RunTo stops below: the one at 1.0 lies between 0.5 and 1.2, the one
  // at 4.5 between 4.0 and 5.0. Moving a tap means moving the stops around it.
  const std::string script = Tap(1.0, std::string(kButtons) + "/Time x10") +
                             Tap(2.0, std::string(kButtons) + "/Time x1") +
                             Tap(3.5, std::string(kButtons) + "/Test Ad") + Tap(4.5, "Test Ad Panel/Panel") +
                             Tap(5.5, std::string(kButtons) + "/Save") +
                             Tap(6.5, std::string(kButtons) + "/Shaders");
  app::Options o = Options(script, std::llround(9.0 / kDt));
  // This data folder is what sets the run apart from the release one, which keeps the default.
  o.dataDir = testsupport::TestBuildData(folder.Path());
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  ASSERT_TRUE(testsupport::RunTo(game, 0.5, kDt)) << err.str();
  engine::SceneObject* buttons = InUi(game, kButtonsInUi);
  ASSERT_NE(buttons, nullptr);
  // Takes the parents into account, so a hidden panel above the buttons would fail this too.
  EXPECT_TRUE(buttons->ActiveInHierarchy()) << "the test build shows its buttons";
  const engine::Transform* label = buttons->transform().Find("Time x10/Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->sceneObject().GetComponent<engine::Text>()->GetText(), "Time x10") << "its label, in English";
  // A game minute lasts a real second: ten of them pass in a second at ten times the speed.
  auto minutes = [] { return TimeSystem::Instance()->GetMinutesSinceDayStart(); };
  ASSERT_TRUE(testsupport::RunTo(game, 1.2, kDt)) << err.str();
  // Read 0.2 s after the tap, with the new speed already set. From 1.2 to 1.7 is half a second, at
  // ten times the speed 5 minutes; whole minutes can be one off.
  const int fastFrom = minutes();
  ASSERT_TRUE(testsupport::RunTo(game, 1.7, kDt)) << err.str();
  EXPECT_NEAR(minutes() - fastFrom, 5, 1);
  ASSERT_TRUE(testsupport::RunTo(game, 2.2, kDt)) << err.str();
  // One second at normal speed gives 1 minute. Had the clock stayed fast it would give about 10,
  // far outside the tolerance.
  const int slowFrom = minutes();
  ASSERT_TRUE(testsupport::RunTo(game, 3.2, kDt)) << err.str();
  EXPECT_NEAR(minutes() - slowFrom, 1, 1);
  ASSERT_TRUE(testsupport::RunTo(game, 4.0, kDt)) << err.str();
  const DebugADUI* ad = engine::FindFirst<DebugADUI>();
  ASSERT_NE(ad, nullptr) << "the stand-in ad is up";
  ASSERT_NE(ad->DebugText(), nullptr);
  EXPECT_EQ(ad->DebugText()->GetText(), "Type: RewardedVideo\nPlacement: Test");
  // Read while the ad is still up, before the tap at 4.5, so the difference is the reward alone.
  const int coins = SaveSystem::Instance()->GetMoney();
  ASSERT_TRUE(testsupport::RunTo(game, 5.0, kDt)) << err.str();
  EXPECT_EQ(engine::FindFirst<DebugADUI>(), nullptr) << "a tap takes it away";
  EXPECT_EQ(SaveSystem::Instance()->GetMoney(), coins + 25) << "and grants its reward";
  int saves = 0;
  // Listens only from 5.0 to 6.0, around the tap at 5.5, so saves made before it or during the
  // later scene change don't count.
  const auto listening = SaveSystem::OnSave.Listen(&saves, [&saves] { ++saves; });
  ASSERT_TRUE(testsupport::RunTo(game, 6.0, kDt)) << err.str();
  SaveSystem::OnSave.Remove(listening);
  EXPECT_EQ(saves, 1) << "the save button saved";
  // The tap comes at 6.5, about 15 steps in, which leaves some 45 of the 60 for the scene to load.
  for (int i = 0; i < 60 && game.Engine().ActiveScene().Name() != "Shader Test"; ++i) ASSERT_TRUE(game.Step());
  ASSERT_EQ(game.Engine().ActiveScene().Name(), "Shader Test");
  ShaderTestSceneUI* shaders = engine::FindFirst<ShaderTestSceneUI>();
  ASSERT_NE(shaders, nullptr) << "its panel is up in the test build";
  shaders->OnSceneClick();
  for (int i = 0; i < 5; ++i) game.Step();
  EXPECT_EQ(game.Engine().ActiveScene().Name(), "SCENE_05") << "its button goes back to the game";
  game.Finish();
}

TEST_F(TestScreensScenarioTest, TheReleaseBuildShowsNoneOfThem) {
  {
    app::Options o = Options("", std::llround(2.0 / kDt));
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    ASSERT_TRUE(testsupport::RunTo(game, 1.0, kDt)) << err.str();
    engine::SceneObject* panels = InUi(game, "Information UI/Test Panels");
    ASSERT_NE(panels, nullptr);
    EXPECT_FALSE(panels->ActiveSelf());
    EXPECT_FALSE(InUi(game, kButtonsInUi)->ActiveSelf());
    TestUIButtons* buttons = engine::FindFirst<TestUIButtons>(true);
    ASSERT_NE(buttons, nullptr);
    // Reached some other way, the actions still do nothing.
    const int from = TimeSystem::Instance()->GetMinutesSinceDayStart();
    // Were the speed taken, the half second up to 1.5 would pass 5 minutes; at normal speed it
    // crosses one minute at most.
    buttons->SpeedUpTime(10.0f);
    ASSERT_TRUE(testsupport::RunTo(game, 1.5, kDt)) << err.str();
    EXPECT_LE(TimeSystem::Instance()->GetMinutesSinceDayStart() - from, 1) << "the clock kept its speed";
    int saves = 0;
    const auto listening = SaveSystem::OnSave.Listen(&saves, [&saves] { ++saves; });
    buttons->ShowTestAd();
    buttons->SaveButton();
    buttons->OpenShaderTestScene();
    // One frame lets a scene change or an ad that was asked for appear before the checks.
    game.Step();
    SaveSystem::OnSave.Remove(listening);
    // The search takes in hidden objects, so an ad created but not shown would be found as well.
    EXPECT_EQ(engine::FindFirst<DebugADUI>(true), nullptr);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(game.Engine().ActiveScene().Name(), "SCENE_05");
    game.Finish();
  }
  {
    // The shader test scene opened straight: its panel hides, its button loads nothing.
    app::Options o = Options("", std::llround(1.0 / kDt));
    o.scene = "Shader Test";
    // The options come set up for a new game, which has to be turned off to start in the named
    // scene.
    o.newGame = false;
    std::ostringstream out, err;
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    ASSERT_TRUE(testsupport::RunTo(game, 0.3, kDt)) << err.str();
    // Found although hidden, thanks to the true argument; the click is then called directly, since
    // a hidden button can't be tapped.
    ShaderTestSceneUI* shaders = engine::FindFirst<ShaderTestSceneUI>(true);
    ASSERT_NE(shaders, nullptr);
    EXPECT_FALSE(shaders->sceneObject().ActiveSelf());
    shaders->OnSceneClick();
    game.Step();
    EXPECT_EQ(game.Engine().ActiveScene().Name(), "Shader Test");
    game.Finish();
  }
}

}  // namespace
