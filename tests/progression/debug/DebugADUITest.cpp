#include "progression/debug/DebugADUI.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Initializer.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// The stand-in ad panel of the data (template DebugAdPanel) under a start-up
// of the build type `build`.
class DebugADUITest : public ::testing::TestWithParam<const char*> {
 protected:
  DebugADUITest() : world({folder.Path()}) {
    world.Boot();
    // The Initializer is a single instance, so an earlier one is cleared before the one with this
    // build type is built. The destructor clears it again for the next test.
    Initializer::ClearInstance();
    engine::LogCapture quiet;  // the start-up's missing system templates are no concern here
    EXPECT_NE(world.Build(std::string(R"({"name": "Start-up", "components": [{"type": "Initializer",
        "fields": {"_buildType": ")") + GetParam() + R"("}}]})"),
              nullptr);
    const engine::Template* panel = engine::DataLibrary::Current().FindTemplate("DebugAdPanel");
    EXPECT_NE(panel, nullptr);
    // A failed EXPECT does not stop the constructor, hence the null checks here. The test asserts
    // on `ad` before using it.
    if (panel != nullptr) root = engine::Instantiate(*panel);
    ad = root != nullptr ? root->GetComponentInChildren<DebugADUI>(true) : nullptr;
  }
  ~DebugADUITest() override { Initializer::ClearInstance(); }

  // Compared as a std::string, since comparing two char pointers would compare addresses.
  bool IsTest() const { return std::string(GetParam()) == "Test"; }
  void Frame() { world.Run().StepFrames(1, 1.0f / 60.0f); }

  // Declared before the world, which takes the folder's path when it is constructed.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::SceneObject* root = nullptr;
  DebugADUI* ad = nullptr;
};

TEST_P(DebugADUITest, ItNamesTheAdAndATapGrantsTheRewardOnceOnlyInTheTestBuild) {
  ASSERT_NE(ad, nullptr);
  // Tests as false once the object is destroyed, so it can still be asked after the panel and `ad`
  // are gone.
  engine::Ref<engine::SceneObject> panel(&ad->sceneObject());
  int rewards = 0;
  engine::LogCapture log;
  ad->Show([&rewards] { ++rewards; }, "RewardedVideo", "DoubleMoney");
  if (!IsTest()) {
    Frame();
    EXPECT_FALSE(panel) << "the release build shows no stand-in ad";
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The stand-in ad panel shows only in the test build"));
    return;
  }
  EXPECT_EQ(ad->DebugText()->GetText(), "Type: RewardedVideo\nPlacement: DoubleMoney");
  ad->OnClick();
  ad->OnClick();  // a second tap before the panel is gone grants nothing more
  EXPECT_EQ(rewards, 1);
  Frame();
  EXPECT_FALSE(panel);
}

INSTANTIATE_TEST_SUITE_P(BuildTypes, DebugADUITest, ::testing::Values("Test", "Release"));

}  // namespace
