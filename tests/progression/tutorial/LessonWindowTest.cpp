/*
 * Checks three pieces of the tutorial's interface: the lesson card with its hold-to-confirm
 * button, the dark images that frame a touch hole, and the task panel that slides in and out. The
 * fixture builds a lesson window in a booted world and records the actions it reports. Tests press
 * and release by calling the window's methods directly, while frames of 0.05 s carry its countdown
 * on. The touch window and the task panel are built inside their own test and leave the lesson
 * window alone.
 */
#include "progression/tutorial/LessonWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/SaveSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tutorial/TutorialTaskPanel.h"
#include "progression/tutorial/TutorialTouchWindow.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

class LessonWindowTest : public ::testing::Test {
 protected:
  LessonWindowTest() : world({.saveFolder = folder.Path()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    world.LoadScene("PlayerTestFlat");
    engine::SceneObject* root = world.Build(R"({"name": "Lesson", "components": [
        {"type": "Image", "id": "back", "enabled": false},
        {"type": "LessonWindow", "id": "lesson", "fields": {"_background": "back", "_panel": "panel",
          "_headerText": "header", "_descriptionText": "desc", "_button": "button",
          "_buttonText": "buttonText", "_buttonFiller": "filler"}}],
      "children": [{"id": "panel", "name": "Panel", "active": false, "children": [
        {"name": "Header", "components": [{"type": "Text", "id": "header"}]},
        {"name": "Description", "components": [{"type": "Text", "id": "desc"}]},
        {"id": "button", "name": "Button", "children": [
          {"name": "Filler", "components": [{"type": "Image", "id": "filler"}]},
          {"name": "Text", "components": [{"type": "Text", "id": "buttonText"}]}]}]}]})");
    window = root != nullptr ? root->GetComponent<LessonWindow>() : nullptr;
    world.Run().Step(0.05f);
    closed = window->OnOKButtonClick.Listen(this, [this](PlayerActionsTypes a) { reports.push_back(a); });
  }

  // Seconds until the window closes (at 0.05 s frames), or -1.
  double RunUntilClosed(double limit) {
    // The window is tested before a frame is stepped, so one that is already closed gives 0, and
    // other results are whole numbers of frames.
    double t = 0.0;
    while (window->IsOpen() && t < limit) {
      world.Run().Step(0.05f);
      t += 0.05;
    }
    return window->IsOpen() ? -1.0 : t;
  }

  engine::Text* TextNamed(const char* name) {
    // The argument takes in inactive children: the first test reads the button's label while the
    // panel is still off.
    for (engine::Text* t : window->GetComponentsInChildren<engine::Text>(true)) {
      if (t->sceneObject().Name() == name) return t;
    }
    return nullptr;
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  LessonWindow* window = nullptr;
  std::vector<PlayerActionsTypes> reports;
  // The id of the listener on the window's OK event, not a flag or a count.
  engine::Event<PlayerActionsTypes>::Id closed = 0;
};

TEST_F(LessonWindowTest, HeldFromTheStartAFourSecondLessonClosesAfterOneSecondAndUnheldItWaitsForAPress) {
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TextNamed("Text")->GetText(), "Got it");
  TutorialUI::TutorialStateSetting step;
  step.State = TutorialStates::Info_GetAxe;
  // With 4 s authored, the card is ready after 4 s unheld, but closes after about 1 s when held
  // from the start.
  step.Info.HoldingTime = 4;
  int shown = 0;
  // The event is static and the listener writes to a local by reference, so it has to be removed
  // before this test returns.
  const auto id = LessonWindow::OnShowLessondWindow.Listen(this, [&] { ++shown; });
  window->Init(step);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(window->Panel()->ActiveSelf());
  EXPECT_EQ(TextNamed("Header")->GetText(), "The axe");
  window->OnOKPressedDown();
  const double held = RunUntilClosed(10.0);
  // Two frames of 0.05 s plus rounding are allowed around the second.
  EXPECT_NEAR(held, 1.0, 0.11);
  EXPECT_EQ(reports, std::vector<PlayerActionsTypes>{PlayerActionsTypes::OnLessonClick});
  EXPECT_FALSE(window->Panel()->ActiveSelf());
  // Released before the next Init, so that the second showing counts down unheld.
  window->OnOKPressedUp();

  // Never held: ready after 4 s; nothing closes it until a press, which
  // does on the next frame. A second Init while it is up is ignored.
  window->Init(step);
  window->Init(step);
  // Three calls of Init so far, but two showings: the first, the reopening, and one ignored.
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(RunUntilClosed(4.5), -1.0);
  EXPECT_TRUE(window->IsReady());
  window->OnOKPressedDown();
  EXPECT_NEAR(RunUntilClosed(1.0), 0.05, 1e-6);
  window->OnOKPressedUp();
  EXPECT_EQ(reports.size(), 2u);
  // A press on a closed window reports nothing.
  window->OnOKButtonClicked();
  EXPECT_EQ(reports.size(), 2u);
  LessonWindow::OnShowLessondWindow.Remove(id);
}

TEST_F(LessonWindowTest, TheTouchWindowFramesItsHoleAndTheTaskPanelSlidesInAndAway) {
  engine::SceneObject* touchRoot = world.Build(R"({"name": "Touch", "ui": {}, "components": [
      {"type": "TutorialTouchWindow", "fields": {"_blackImages": ["l", "r", "t", "b"], "_center": "hole",
        "_left": "left", "_right": "right", "_top": "top", "_bottom": "bottom"}}],
    "children": [{"id": "hole", "name": "Hole", "ui": {}},
      {"id": "left", "name": "Left", "ui": {"anchoredPosition": [0, 7]}, "components": [{"type": "Image", "id": "l"}]},
      {"id": "right", "name": "Right", "ui": {}, "components": [{"type": "Image", "id": "r"}]},
      {"id": "top", "name": "Top", "ui": {"sizeDelta": [10, 2000]}, "components": [{"type": "Image", "id": "t"}]},
      {"id": "bottom", "name": "Bottom", "ui": {}, "components": [{"type": "Image", "id": "b"}]}]})");
  ASSERT_NE(touchRoot, nullptr);
  world.Run().Step(0.05f);
  auto* touch = touchRoot->GetComponent<TutorialTouchWindow>();
  // The cast is sound because the children were authored with a "ui" block and so have a UiRect as
  // their transform.
  auto rect = [&](const char* name) {
    for (int i = 0; i < touchRoot->transform().ChildCount(); ++i) {
      engine::Transform* child = touchRoot->transform().GetChild(i);
      if (child->sceneObject().Name() == name) return static_cast<engine::UiRect*>(child);
    }
    // The cast gives both returns one type, which the lambda's deduced return type requires.
    return static_cast<engine::UiRect*>(nullptr);
  };
  touch->SetSize(200);
  EXPECT_EQ(rect("Hole")->SizeDelta(), engine::Vec2(200, 200));
  // Only x is placed here; the authored y of 7 must survive.
  EXPECT_EQ(rect("Left")->AnchoredPosition(), engine::Vec2(-1600, 7));
  EXPECT_EQ(rect("Right")->AnchoredPosition().x, 1600);
  // 1100 equals half of Top's height of 2000 plus half of the hole's 200. Top's width follows the
  // hole (10 becomes 200) while its height stays 2000.
  EXPECT_EQ(rect("Top")->AnchoredPosition().y, 1100);
  EXPECT_EQ(rect("Top")->SizeDelta(), engine::Vec2(200, 2000));
  EXPECT_EQ(rect("Bottom")->AnchoredPosition().y, -1100);
  touch->ShowWindow(0.7f);
  world.Run().StepSeconds(0.4, 0.05f);
  engine::Image* dark = rect("Left")->sceneObject().GetComponent<engine::Image>();
  EXPECT_NEAR(dark->GetColor().a, 0.7f, 1e-3);
  touch->HideWindow();
  world.Run().StepSeconds(0.5, 0.05f);
  // Hiding ends with the object switched off, not merely with a clear image.
  EXPECT_FALSE(dark->sceneObject().ActiveSelf());

  engine::SceneObject* panelRoot = world.Build(R"({"name": "Task", "position": [0, 10, 0], "components": [
      {"type": "TutorialTaskPanel", "fields": {"_mark": "mark", "_tutorialText": "words"}}],
    "children": [{"id": "mark", "name": "Mark"}, {"name": "Words", "components": [{"type": "Text", "id": "words"}]}]})");
  ASSERT_NE(panelRoot, nullptr);
  auto* panel = panelRoot->GetComponent<TutorialTaskPanel>();
  const engine::Vec3 home = panel->HomePosition();
  // No frame has been stepped since the build, so the panel must already wait 500 above its home.
  // The authored y of 10 keeps home apart from the origin, which would hide a mix-up of offset and
  // position.
  EXPECT_EQ(panelRoot->transform().LocalPosition(), home + engine::Vec3(0, 500, 0));
  panel->ShowDelay("Chop the pine");
  world.Run().StepSeconds(0.6, 0.05f);
  EXPECT_NE(panelRoot->transform().LocalPosition(), home);  // 0.7 s after the ask it starts
  world.Run().StepSeconds(0.4, 0.05f);
  // 1.0 s after the ask: the 0.7 s wait and the slide both fit in.
  EXPECT_EQ(panelRoot->transform().LocalPosition(), home);
  panel->Done();
  world.Run().StepSeconds(0.4, 0.05f);
  // Done also waits before it moves the panel: still at home after 0.4 s, away by 0.9 s.
  EXPECT_EQ(panelRoot->transform().LocalPosition(), home);
  world.Run().StepSeconds(0.5, 0.05f);
  EXPECT_EQ(panelRoot->transform().LocalPosition(), home + engine::Vec3(0, 500, 0));
}

}  // namespace
