#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/Transform.h"
#include "engine/window/FlyCamera.h"
#include "tests/support/ExpectMath.h"

namespace engine {
namespace {

using testsupport::ExpectVecNear;

class FlyCameraTest : public ::testing::Test {
 protected:
  FlyCameraTest() {
    object = SceneObject::Create("camera");
    fly = object->AddComponent<FlyCamera>();
    fly->SetSpeed(2.0f);
    fly->SetSensitivity(0.5f);
    run.Step(0.5f);  // Start
  }
  Transform& T() { return object->transform(); }
  Engine engine;
  bool installed = (InstallPlatformModules(engine), true);
  ManualRunner run{engine};
  InputInjector in{engine};
  SceneObject* object;
  FlyCamera* fly;
};

TEST_F(FlyCameraTest, NothingMovesUntilAClickLocksTheCursor) {
  in.KeyDown(Key::W);
  in.MouseMove(Vec2(100, 0));
  run.StepFrames(3, 0.5f);
  ExpectVecNear(T().Position(), Vec3(0));
  in.Click(Vec2(100, 0));
  run.StepFrames(2, 0.5f);
  EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
  EXPECT_FALSE(Cursor::Visible());
  // Forward at 2 m/s for half a second, from the frame the cursor locked.
  ExpectVecNear(T().Position(), Vec3(0, 0, 1), 1e-3f);
  in.KeyDown(Key::LeftShift);
  run.Step(0.5f);
  ExpectVecNear(T().Position(), Vec3(0, 0, 4), 1e-3f);  // three times as fast
}

TEST_F(FlyCameraTest, TheLockedMouseTurnsAndWasdMovesAlongTheView) {
  in.Click(Vec2(0, 0));
  run.StepFrames(2, 0.5f);
  in.MouseMove(Vec2(180, 0));  // 90 degrees right
  run.Step(0.5f);
  ExpectVecNear(T().Forward(), Vec3(1, 0, 0), 1e-4f);
  in.MouseMove(Vec2(180, 400));  // up by far more than the pitch allows
  run.Step(0.5f);
  EXPECT_NEAR(T().Forward().y, std::sin(89.0f * math::kDeg2Rad), 1e-3f);
  in.MouseMove(Vec2(180, 222));  // back to level
  run.Step(0.5f);
  in.KeyDown(Key::D);
  run.Step(0.5f);
  // Right of a camera looking along +X is -Z.
  ExpectVecNear(T().Position(), Vec3(0, 0, -1), 1e-3f);
  in.KeyPress(Key::Escape);
  run.StepFrames(3, 0.5f);
  EXPECT_EQ(Cursor::LockState(), CursorLockMode::None);
  const Vec3 stopped = T().Position();
  run.Step(0.5f);
  ExpectVecNear(T().Position(), stopped);
}

}  // namespace
}  // namespace engine
