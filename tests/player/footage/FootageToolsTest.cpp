/*
 * Drives the footage recording scene with injected keys, mouse moves and touches, then reads the
 * result off the camera, the marker, the path and the follower. The fixture loads the scene once
 * per test and looks the four components up afterwards. Input is injected first and then frames of
 * a fixed length are stepped, so an expected distance or angle is a rate times a frame count times
 * that length. The path is shared state: dragging the marker adds points to it, and the follower
 * travels along it with the camera attached.
 */
#include "player/footage/CreativeCameraHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SplineFollower.h"
#include "engine/render/SplinePath.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/FakeServices.h"
#include "player/footage/SplineTouchPoint.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The footage recording scene of the data, loaded with its physics on an
// 800 x 600 screen.
class FootageToolsTest : public ::testing::Test {
 protected:
  FootageToolsTest() : world({.saveFolder = folder.Path(), .physics = true}) {
    engine::Screen::SetSize(800, 600);
    fakes = engine::FakeServices::Install(world.Engine());
    // This is the centre of the 800 x 600 screen. The mouse test measures from here, so its move
    // to x = 500 is an offset of 100 px.
    in.MouseMove(engine::Vec2(400, 300));  // where the mouse rests when the scene starts
    world.Boot();
    world.LoadScene("Footage Recording", kFrame);
    camera = engine::FindFirst<CreativeCameraHandler>();
    marker = engine::FindFirst<SplineTouchPoint>();
    path = engine::FindFirst<engine::SplinePath>();
    follower = engine::FindFirst<engine::SplineFollower>();
  }

  void SetUp() override {
    // Fatal assertions need a function that returns void, so the pointers are checked here and not
    // in the constructor. A failure here keeps the test body from running on a null pointer.
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(path, nullptr);
    ASSERT_NE(follower, nullptr);
    Frames(2);
  }

  void Frames(int n) { world.Run().StepFrames(n, kFrame); }
  // Gives touches their pixel position and drops the depth. Inside this function the parameter
  // hides the fixture's world member.
  engine::Vec2 OnScreen(const engine::Vec3& world) const {
    const engine::Vec3 p = camera->GetComponent<engine::Camera>()->WorldToScreenPoint(world);
    return engine::Vec2(p.x, p.y);
  }

  // Members are built in the order declared: world takes the folder's path and in takes the
  // world's engine, so neither may move above what it uses. Teardown runs in reverse, so the
  // folder outlasts the world.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::FakeServices fakes;
  engine::InputInjector in{world.Engine()};
  CreativeCameraHandler* camera = nullptr;
  SplineTouchPoint* marker = nullptr;
  engine::SplinePath* path = nullptr;
  engine::SplineFollower* follower = nullptr;
};

TEST_F(FootageToolsTest, KeysFlyTheCameraAlongItsViewAndSideways) {
  const engine::Vec3 start = camera->transform().Position();
  in.KeyDown(engine::Key::W);
  Frames(30);
  in.KeyUp(engine::Key::W);
  in.KeyDown(engine::Key::D);
  Frames(15);
  in.KeyUp(engine::Key::D);
  Frames(1);
  const engine::Vec3 moved = camera->transform().Position() - start;
  // 30 frames are 0.5 s, which gives 2 m. One frame covers about 0.067 m, so the tolerance allows
  // a little over two frames.
  EXPECT_NEAR(moved.z, 4.0f * 0.5f, 0.15f) << "forward, at 4 m a second";
  EXPECT_NEAR(moved.x, 4.0f * 0.25f, 0.15f) << "right";
  EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
}

TEST_F(FootageToolsTest, AMouseOffsetTurnsTheViewEverSlowerUntilTheReferenceCatchesUp) {
  const float yaw0 = camera->transform().EulerAngles().y;
  in.MouseMove(engine::Vec2(500, 300));
  Frames(2);
  const float early = camera->transform().EulerAngles().y - yaw0;
  Frames(60);
  const float late = camera->transform().EulerAngles().y - yaw0;
  Frames(30);
  EXPECT_GT(early, 0.0f) << "a move to the right turns right";
  EXPECT_GT(late, early);
  // The offset's sum decays by a fifth each frame: 100 px x 5 frames, at 3 degrees a second per pixel.
  EXPECT_NEAR(late, 100.0f * 5.0f * kFrame * 3.0f, 1.5f);
  // After 62 frames about 0.0001 px of the 100 px offset is left (100 x 0.8^62), so 30 more frames
  // must not turn the view noticeably. The whole turn is 500 px / 60 x 3 = 25 degrees.
  EXPECT_NEAR(camera->transform().EulerAngles().y - yaw0, late, 0.01f) << "it has come to rest";
  EXPECT_NEAR(camera->ReferenceMousePosition().x, 500.0f, 0.01f);
}

// With a finger: the mouse would turn the camera as it goes.
TEST_F(FootageToolsTest, DraggingTheMarkerLaysPathPointsAQuarterMetreApart) {
  const engine::Vec3 home = marker->transform().Position();
  const engine::Vec2 at = OnScreen(home);
  const size_t before = path->Points().size();
  // A press beside the marker does not take it.
  in.TouchDown(0, at + engine::Vec2(150, 0));
  Frames(2);
  in.TouchUp(0);
  Frames(2);
  EXPECT_FALSE(marker->IsDragged());
  in.TouchDown(0, at);
  Frames(1);
  EXPECT_TRUE(marker->IsDragged());
  for (int i = 1; i <= 20; ++i) {
    in.TouchMove(0, at + engine::Vec2(10.0f * i, 4.0f * i));
    Frames(1);
  }
  in.TouchUp(0);
  Frames(1);
  EXPECT_FALSE(marker->IsDragged());
  const std::vector<engine::Vec3>& points = path->Points();
  ASSERT_GT(points.size(), before + 2);
  // The first pair compared is points[before] and points[before + 1], both laid by this drag. The
  // gap between the scene's own last point and the first new one is not checked.
  for (size_t i = before + 1; i < points.size(); ++i) {
    const engine::Vec3 step = points[i] - points[i - 1];
    EXPECT_GT(step.x * step.x + step.y * step.y + step.z * step.z, SplineTouchPoint::DistanceToCreatePoint);
  }
  // Plain z serves as the depth before the camera, which holds only while the view looks along +z.
  const engine::Vec3 d = marker->transform().Position() - camera->transform().Position();
  EXPECT_NEAR(d.z, 5.0f, 0.05f) << "dragged 5 m before the camera";
  EXPECT_GT(marker->transform().Position().x, home.x + 1.0f) << "to the right, as the finger went";
  const engine::Vec3 dropped = marker->transform().Position();
  in.TouchDown(0, engine::Vec2(100, 100));
  Frames(1);
  in.TouchMove(0, engine::Vec2(150, 150));
  Frames(2);
  in.TouchUp(0);
  Frames(1);
  EXPECT_NEAR(marker->transform().Position().x, dropped.x, 1e-4f) << "let go, it stays";
}

TEST_F(FootageToolsTest, FollowingTheSplineHangsTheCameraOnTheFollower) {
  // The first leg runs 8 m along z. At 4 m a second, 60 frames carry the camera 4 m, from z = -3
  // to about z = 1.
  path->SetPoints({engine::Vec3(0, 2, -3), engine::Vec3(0, 2, 5), engine::Vec3(6, 3, 10)});
  camera->StartFollowSpline();
  EXPECT_TRUE(camera->IsFollowing());
  EXPECT_EQ(camera->transform().Parent(), &follower->transform());
  EXPECT_FLOAT_EQ(follower->Speed(), 4.0f);
  Frames(60);
  EXPECT_NEAR(follower->Distance(), 4.0f, 0.2f);
  const engine::Vec3 p = camera->transform().Position();
  EXPECT_NEAR(p.z, 1.0f, 0.4f) << "carried 4 m along the path";
  EXPECT_EQ(follower->transform().Rotation(), engine::IdentityQuat()) << "the camera's own turn decides the view";
}

}  // namespace
