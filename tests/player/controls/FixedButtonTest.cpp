/*
 * Follows the button's Pressed flag through injected touches: it is set by a finger going down on
 * the widget, outlasts a drag off it and clears when that finger lifts.
 */
#include "player/controls/FixedButton.h"

#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "tests/support/UiScene.h"

namespace {

TEST(FixedButtonTest, IsPressedOnlyWhileAPointerHoldsIt) {
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::ManualRunner run(engine);
  engine::Screen::SetSize(800, 600);
  engine::SceneObject* canvas = testsupport::MakeCanvas("Controls");
  engine::SceneObject* widget =
      testsupport::MakeWidget("Jump", canvas, engine::Rect{100.0f, 100.0f, 80.0f, 80.0f});
  auto* button = widget->AddComponent<FixedButton>();
  engine::InputInjector in(engine);

  in.TouchDown(2, engine::Vec2(140.0f, 140.0f));
  // The flag is read only after some frames, which give the engine time to deliver the injected
  // touch.
  run.StepFrames(2, 0.02f);
  EXPECT_TRUE(button->Pressed);
  in.TouchMove(2, engine::Vec2(300.0f, 300.0f));  // dragged off, still held
  run.StepFrames(2, 0.02f);
  EXPECT_TRUE(button->Pressed);
  in.TouchUp(2);
  run.StepFrames(2, 0.02f);
  EXPECT_FALSE(button->Pressed);

  // The widget spans 100 to 180 on both axes, so this touch misses it and must not set the flag.
  in.TouchDown(3, engine::Vec2(500.0f, 500.0f));  // elsewhere
  run.StepFrames(2, 0.02f);
  EXPECT_FALSE(button->Pressed);
  in.TouchUp(3);
  run.StepFrames(1, 0.02f);
}

}  // namespace
