/*
 * The common ground of the UI tests: input is queued on `in`, then `Frames()` steps the engine so
 * that it takes effect.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "tests/support/UiScene.h"

namespace engine {

// An engine with the platform modules, an 800 x 600 screen and one canvas.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Screen::SetSize(800, 600);
    canvas = testsupport::MakeCanvas("Canvas");
  }
  // The cast is unchecked, so `o` must have a UI transform.
  UiRect& RectOf(SceneObject* o) { return static_cast<UiRect&>(o->transform()); }
  void Frames(int n) { run.StepFrames(n, 0.02f); }

  Engine engine;
  // Must stay after `engine`: members are initialised in this order.
  bool installed = (InstallPlatformModules(engine), true);
  ManualRunner run{engine};
  InputInjector in{engine};
  SceneObject* canvas = nullptr;
};

}  // namespace engine
