/*
 * Runs one test body over two label toggles, the version text and the frame-rate counter, both
 * built from the same inline scene. Each parameter supplies object paths, a key and two callables,
 * so the body never names a component's own methods. Direct presses come first and leave the label
 * hidden; the key presses continue from that state.
 */
#include "progression/ui/VisibilityToggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/InputInjector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/FakeServices.h"
#include "engine/ui/Text.h"
#include "progression/ui/HideFPSCounter.h"
#include "progression/ui/HideGameVersion.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// The version label and the frame-rate counter with their toggle buttons, each toggle also on
// a key.
constexpr const char* kFrameInfo = R"({"name": "Frame Info", "ui": {}, "children": [
  {"name": "Version Button", "ui": {},
   "components": [{"type": "HideGameVersion", "fields": {"_hideVersion": "view", "_toggleKey": "F2"}}],
   "children": [{"name": "Version", "ui": {}, "components": [
     {"type": "Text", "id": "versionText"},
     {"type": "GameVersionView", "id": "view", "fields": {"_versionText": "versionText"}}]}]},
  {"name": "FPS Button", "ui": {},
   "components": [{"type": "HideFPSCounter", "fields": {"_hideFps": "fps", "_toggleKey": "F3"}}],
   "children": [{"id": "fps", "name": "FPS Counter", "ui": {}}]}]})";

// One test case. The paths in button and label are looked up from the scene's root, and press and
// hidden both receive the button's object, which carries the component, not the label's.
struct Toggle {
  const char* name;
  const char* button;
  const char* label;
  engine::Key key;
  std::function<void(engine::SceneObject&)> press;
  std::function<bool(engine::SceneObject&)> hidden;
};

class VisibilityToggleTest : public testing::TestWithParam<Toggle> {};

TEST_P(VisibilityToggleTest, TheFirstPressHidesTheLabelTheSecondShowsItAndTheKeyPressesToo) {
  // Declared before the world so that it is destroyed after it: the engine's save folder exists
  // for as long as the engine does.
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  engine::FakeServices::Install(world.Engine());
  engine::SceneObject* root = world.Build(kFrameInfo);
  ASSERT_NE(root, nullptr);
  world.Run().StepFrames(2, 0.1f);
  engine::SceneObject& button = root->transform().Find(GetParam().button)->sceneObject();
  engine::SceneObject& label = root->transform().Find(GetParam().label)->sceneObject();
  // Checked in both cases, whichever label is under test, after the two frames stepped above.
  EXPECT_EQ(root->transform().Find("Version Button/Version")->sceneObject().GetComponent<engine::Text>()->GetText(),
            "v. 0.0.0-test");

  ASSERT_TRUE(label.ActiveSelf()) << "shown until the first press";
  EXPECT_FALSE(GetParam().hidden(button));
  // An odd number of presses, so the label ends hidden and the key loop below has to begin by
  // showing it.
  for (const bool hiddenAfter : {true, false, true}) {
    GetParam().press(button);
    EXPECT_EQ(label.ActiveSelf(), !hiddenAfter);
    EXPECT_EQ(GetParam().hidden(button), hiddenAfter);
  }

  // Hidden now; its key shows it again, and hides it once more.
  engine::InputInjector in{world.Engine()};
  for (const bool shownAfter : {true, false}) {
    in.KeyPress(GetParam().key);
    // The key press is followed by frames before the check, unlike the direct calls above, whose
    // effect is expected immediately.
    world.Run().StepFrames(3, 0.1f);
    EXPECT_EQ(label.ActiveSelf(), shownAfter);
  }
  // Wrapping the literal in std::string makes this compare text, not pointers. The label under
  // test is hidden by now, so a toggle that also drove the other label would be caught here.
  EXPECT_TRUE(root->transform().Find(GetParam().name == std::string("version") ? "FPS Button/FPS Counter"
                                                                                 : "Version Button/Version")
                  ->sceneObject()
                  .ActiveSelf())
      << "the other label is left alone";
}

// The last argument names each case after its parameter, so test output ends in "version" or "fps"
// instead of an index. GoogleTest requires these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Labels, VisibilityToggleTest,
    testing::Values(
        Toggle{"version", "Version Button", "Version Button/Version", engine::Key::F2,
               [](engine::SceneObject& b) { b.GetComponent<HideGameVersion>()->ChangeVisibilityVersion(); },
               [](engine::SceneObject& b) { return b.GetComponent<HideGameVersion>()->IsVersionHidden(); }},
        Toggle{"fps", "FPS Button", "FPS Button/FPS Counter", engine::Key::F3,
               [](engine::SceneObject& b) { b.GetComponent<HideFPSCounter>()->ChangeVisibilityFPS(); },
               [](engine::SceneObject& b) { return b.GetComponent<HideFPSCounter>()->IsFpsHidden(); }}),
    [](const testing::TestParamInfo<Toggle>& info) { return std::string(info.param.name); });

}  // namespace
