/*
 * Raises the static days-gone event and checks that the window opens, pauses the game and closes
 * again on its button. The fixture lets one frame pass before it subscribes the window, and its
 * destructor unsubscribes it, since the event outlives the scene object.
 */
#include "core/ui/DaysGoneWindow.h"

#include <gtest/gtest.h>

#include "core/NewDayInformer.h"
#include "engine/input/InputInjector.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "tests/core/ui/UiFixture.h"

namespace {

class DaysGoneWindowTest : public uitest::UiTest {
 protected:
  DaysGoneWindowTest() {
    root = Spawn("DaysGoneWindow");
    window = root->GetComponent<DaysGoneWindow>();
    panel = root->FindChild("Panel");
    Step();
    window->SetEvents();
  }
  ~DaysGoneWindowTest() override { window->ClearEvents(); }

  std::string TextAt(const std::string& path) { return On<engine::Text>(root, path)->GetText(); }

  engine::SceneObject* root = nullptr;
  DaysGoneWindow* window = nullptr;
  engine::SceneObject* panel = nullptr;
};

TEST_F(DaysGoneWindowTest, TheFiftiethDayOpensItAndOkClosesIt) {
  EXPECT_FALSE(panel->ActiveSelf());
  NewDayInformer::OnDaysGone.Invoke();
  EXPECT_TRUE(window->IsShown());
  EXPECT_TRUE(panel->ActiveSelf());
  // The target frame rate serves as the visible sign of the pause: 30 while the window is open, 60
  // again after it closes.
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);  // the game is paused
  EXPECT_EQ(TextAt("Panel/Header"), "50 days survived!");
  EXPECT_EQ(TextAt("Panel/OK Button/Text"), "Great!");
  EXPECT_FALSE(TextAt("Panel/Description").empty());

  // The tap needs the button at its final size, so the opening animation is left to finish.
  RunUntil(Now(), DaysGoneWindow::AnimationTime + 0.1);
  engine::InputInjector in{world.Engine()};
  ASSERT_TRUE(in.Tap(*root->FindChild("Panel/OK Button")));
  Step(3);
  EXPECT_FALSE(window->IsShown());
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST_F(DaysGoneWindowTest, ClearedEventsLeaveItShut) {
  window->ClearEvents();
  NewDayInformer::OnDaysGone.Invoke();
  EXPECT_FALSE(window->IsShown());
  // Subscribing again gives the ClearEvents in the fixture's destructor something to undo.
  window->SetEvents();
}

}  // namespace
