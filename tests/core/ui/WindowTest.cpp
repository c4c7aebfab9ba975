/*
 * Checks a window's opening and closing on a small hierarchy built from JSON. Init pauses the game
 * and starts the background fade and the panel pop; Hide undoes this within the call. A counting
 * listener elsewhere in the scene records the pauses and resumes.
 */
#include "core/ui/Window.h"

#include <gtest/gtest.h>

#include "core/IPausable.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/core/ui/UiFixture.h"

namespace {

// Counts the calls it gets. The tests never hand it to the window, so a count shows that the
// window reached it by itself.
struct Pausable : engine::Component, IPausable {
  int pauses = 0, resumes = 0;
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
};

class WindowTest : public uitest::UiTest {
 protected:
  // The background image starts disabled and the panel inactive, so a test that finds them on
  // knows that Init did it. The ids bind the two window fields to these children.
  WindowTest() {
    root = world.Build(R"({"name": "Journal", "ui": {}, "components": [
      {"type": "Window", "fields": {"_background": "background", "_panel": "panel"}}],
     "children": [
      {"name": "Background", "ui": {}, "components": [
        {"type": "Image", "id": "background", "enabled": false}]},
      {"id": "panel", "name": "Panel", "active": false, "ui": {}}]})");
    window = root->GetComponent<Window>();
    background = window->Background();
    panel = window->Panel();
    listener = engine::SceneObject::Create("Listener")->AddComponent<Pausable>();
  }

  engine::SceneObject* root = nullptr;
  Window* window = nullptr;
  engine::Image* background = nullptr;
  engine::SceneObject* panel = nullptr;
  Pausable* listener = nullptr;
};

TEST_F(WindowTest, InitPausesAndFadesTheBackgroundAndPopsThePanel) {
  window->Init();
  // Everything before RunUntil is read without a frame in between, so it is the state Init leaves:
  // effects begun but not finished.
  EXPECT_EQ(listener->pauses, 1);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  EXPECT_TRUE(background->Enabled());
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FLOAT_EQ(background->GetColor().r, 0.0f);
  EXPECT_LT(background->Alpha(), 0.8f);
  EXPECT_LT(panel->transform().LocalScale().x, 1.0f);

  const double start = Now();
  RunUntil(start, Window::AnimationTime + 0.1);
  EXPECT_FLOAT_EQ(background->Alpha(), Window::BackAlpha);
  EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 1.0f);
}

TEST_F(WindowTest, HideClosesAtOnceAndResumes) {
  window->Init();
  Step(2);  // halfway through the effects
  window->Hide();
  EXPECT_FALSE(background->Enabled());
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(listener->resumes, 1);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  // The stopped fade does not go on writing.
  const float alpha = background->Alpha();
  // Ten frames are 0.5 s, in which a fade still running would change the alpha.
  Step(10);
  EXPECT_FLOAT_EQ(background->Alpha(), alpha);
}

TEST_F(WindowTest, SurvivesItsContentBeingDestroyedWhileShowing) {
  window->Init();
  // Both targets vanish while their effects run. The later Hide and Init then work without
  // content, yet still resume and pause the game.
  engine::Destroy(panel);
  engine::Destroy(&background->sceneObject());
  Step(10);
  window->Hide();
  window->Init();
  Step(10);
  EXPECT_EQ(listener->pauses, 2);
  EXPECT_EQ(listener->resumes, 1);
}

}  // namespace
