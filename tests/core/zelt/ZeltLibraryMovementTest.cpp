#include <functional>
#include <string>
#include <vector>

#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "tests/core/zelt/ZeltFixture.h"
#include "tests/support/ExpectMath.h"

namespace zelttest {
namespace {

using engine::Routine;
using engine::Transform;
using engine::Vec3;

class ZeltMovementTest : public ZeltTest {};

TEST_F(ZeltMovementTest, SmoothMoveStepsThroughTheEasedCurveAndEndsOneStepAfterTheEnd) {
  // One-second move at 0.25 s frames: eased shares of about 0.066, 0.5,
  // 0.934 and 1 (the first written by the starting call), then a last step
  // that only ends the routine.
  Transform& t = NewTransform("Panel");
  auto h = Start(ZeltLibrary::LocalSmoothMovement(&t, Vec3(0, 100, 0), 1.0f));
  EXPECT_NEAR(t.LocalPosition().y, 6.56f, 0.01f);
  for (float expected : {50.0f, 93.44f, 100.0f}) {
    run.Step(kFrame);
    EXPECT_NEAR(t.LocalPosition().y, expected, 0.01f);
  }
  EXPECT_EQ(t.LocalPosition().y, 100.0f);
  EXPECT_TRUE(h.IsRunning());
  t.SetLocalPosition(Vec3(7, 7, 7));  // a write in the last step would undo this
  run.Step(kFrame);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(t.LocalPosition(), Vec3(7, 7, 7));
}

// Every member that moves a transform to a fixed point ends exactly on it,
// whatever the frame times; delayed members (even with a delay of 0) do not
// move inside the starting call.
struct FixedMove {
  std::string name;
  std::function<Routine(Transform*, Vec3, float)> start;  // target, to, time
  bool world;
  bool delayed;
};

TEST_F(ZeltMovementTest, MovesToAFixedPointEndExactlyOnIt) {
  using Z = ZeltLibrary;
  const std::vector<FixedMove> moves = {
      {"LinearMovement", [](Transform* t, Vec3 to, float s) { return Z::LinearMovement(t, to, s); },
       true, false},
      {"LinearMovementWithDelay",
       [](Transform* t, Vec3 to, float s) { return Z::LinearMovementWithDelay(t, to, s, 0.0f); },
       true, true},
      {"LocalLinearMovement",
       [](Transform* t, Vec3 to, float s) { return Z::LocalLinearMovement(t, to, s); }, false,
       false},
      {"LocalLinearMovement accuracy",
       [](Transform* t, Vec3 to, float s) { return Z::LocalLinearMovement(t, to, s, 5.0f); }, false,
       false},
      {"LocalLinearMovementWithDelay",
       [](Transform* t, Vec3 to, float s) {
         return Z::LocalLinearMovementWithDelay(t, to, s, 0.0f);
       },
       false, true},
      {"LocalSmoothMovement",
       [](Transform* t, Vec3 to, float s) { return Z::LocalSmoothMovement(t, to, s); }, false,
       false},
      {"LocalSmoothMovementWithDelay",
       [](Transform* t, Vec3 to, float s) {
         return Z::LocalSmoothMovementWithDelay(0.0f, t, to, s);
       },
       false, true},
      {"SmoothMovement", [](Transform* t, Vec3 to, float s) { return Z::SmoothMovement(t, to, s); },
       true, false},
      {"SmoothMovementDelay",
       [](Transform* t, Vec3 to, float s) { return Z::SmoothMovementDelay(t, to, s, 0.0f); }, true,
       true},
      {"Throw", [](Transform* t, Vec3 to, float s) { return Z::Throw(t, to, s); }, true, false},
      {"lerpByTimeNotLocal",
       [](Transform* t, Vec3 to, float s) { return Z::lerpByTimeNotLocal(t, to, s, 0.0f); }, true,
       false},
  };
  Transform& parent = NewTransform("Parent");
  parent.SetLocalPosition(Vec3(10, 0, 0));
  parent.SetLocalScale(Vec3(2.0f));
  const Vec3 to(1.5f, -2.0f, 3.25f);
  for (const FixedMove& m : moves) {
    SCOPED_TRACE(m.name);
    Transform& t = NewTransform(m.name, &parent);
    auto read = [&] { return m.world ? t.Position() : t.LocalPosition(); };
    const Vec3 before = read();
    auto h = Start(m.start(&t, to, 0.3f));
    if (m.delayed) {
      EXPECT_EQ(read(), before);
    } else {
      EXPECT_NE(read(), before);
    }
    EXPECT_GT(FramesToEnd(h, 0.07f), 0);
    if (m.world) {
      testsupport::ExpectVecNear(read(), to, 1e-5f);
    } else {
      EXPECT_EQ(read(), to);
    }
  }
}

TEST_F(ZeltMovementTest, AStoppedMoveLeavesTheTargetWhereItsLastStepPutIt) {
  Transform& t = NewTransform("Box");
  auto h = Start(ZeltLibrary::LinearMovement(&t, Vec3(4, 0, 0), 1.0f));
  run.Step(kFrame);  // halfway
  host->StopRoutine(h);
  run.StepFrames(6, kFrame);
  EXPECT_EQ(t.Position(), Vec3(2, 0, 0));
}

TEST_F(ZeltMovementTest, AMoveWhoseTargetIsDestroyedEndsQuietly) {
  // Also the members that leave the target's lifetime to their callers.
  engine::LogCapture log;
  for (bool local : {true, false}) {
    Transform& t = NewTransform("Doomed");
    auto h = Start(local ? ZeltLibrary::LocalLinearMovement(&t, Vec3(1, 0, 0), 1.0f)
                         : ZeltLibrary::LinearMovement(&t, Vec3(1, 0, 0), 1.0f));
    engine::Destroy(&t.sceneObject());
    run.Step(kFrame);
    EXPECT_FALSE(h.IsRunning());
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ZeltMovementTest, FollowingMovesEndOnTheTargetsCurrentPosition) {
  Transform& mover = NewTransform("Icon");
  Transform& goal = NewTransform("Slot");
  auto smooth = Start(ZeltLibrary::SmoothMovementUpdated(&mover, &goal, 1.0f));
  Transform& linearMover = NewTransform("Icon 2");
  auto linear = Start(ZeltLibrary::LinearMovementUpdated(&linearMover, &goal, Vec3(0, 1, 0), 1.0f));
  run.Step(kFrame);
  goal.SetPosition(Vec3(8, 0, 0));  // the goal moves while they fly
  EXPECT_GT(FramesToEnd(smooth), 0);
  EXPECT_FALSE(linear.IsRunning());
  EXPECT_EQ(mover.Position(), Vec3(8, 0, 0));
  EXPECT_EQ(linearMover.Position(), Vec3(8, 1, 0));

  // A goal that goes away ends the move where it is.
  Transform& other = NewTransform("Icon 3");
  auto orphan = Start(ZeltLibrary::SmoothMovementUpdated(&other, &goal, 1.0f));
  engine::Destroy(&goal.sceneObject());
  run.Step(kFrame);
  EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(ZeltMovementTest, ScreenRelativeMoveGoesToItsShareOfTheScreenHeight) {
  // 0.25 of a 1920-pixel-high screen, less half the height: 480 - 960.
  engine.AddModule<engine::ScreenState>().SetSize(1080, 1920);
  Transform& t = NewTransform("Banner");
  t.SetLocalPosition(Vec3(5, 7, 9));
  auto h = Start(ZeltLibrary::SmoothMovementRelativeToScreenResolution(&t, 0.5f, 0.0f, 0.25f));
  EXPECT_EQ(t.LocalPosition(), Vec3(5, 7, 9));  // after its delay
  EXPECT_GT(FramesToEnd(h), 0);
  EXPECT_EQ(t.LocalPosition(), Vec3(5, -480, 9));
}

TEST_F(ZeltMovementTest, ShareMovesCoverAFixedFractionOfWhatRemains) {
  Transform& t = NewTransform("Card");
  auto h = Start(ZeltLibrary::smoothMove(&t, Vec3(16, 0, 0), 0.5f, 0.1f));
  EXPECT_EQ(t.LocalPosition().x, 8.0f);
  run.Step(kFrame);
  EXPECT_EQ(t.LocalPosition().x, 12.0f);
  EXPECT_GT(FramesToEnd(h), 0);
  EXPECT_LE(16.0f - t.LocalPosition().x, 0.1f);
  EXPECT_GT(16.0f - t.LocalPosition().x, 0.0f);  // no last write onto the point
}

TEST_F(ZeltMovementTest, ClockTimedMoveStopsWhenTheTimeIsUpWithoutALastWrite) {
  // On the game clock: the activation step writes the start, later steps
  // a quarter more each; at 1 s it ends, one frame short of the end.
  Transform& t = NewTransform("Lid");
  auto h = Start(ZeltLibrary::smoothMoveByTime(&t, Vec3(0, 0, 4), 1.0f));
  EXPECT_EQ(t.LocalPosition().z, 0.0f);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    run.Step(kFrame);
    seen.push_back(t.LocalPosition().z);
  }
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 3}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(ZeltMovementTest, HiddenDetailLosesItsColliderAndSinksAfterItsDelay) {
  Transform& t = NewTransform("Plank");
  t.SetPosition(Vec3(1, 2, 3));
  auto* collider = t.sceneObject().AddComponent<engine::BoxCollider>();
  auto* body = t.sceneObject().AddComponent<engine::Rigidbody>();
  auto h = Start(ZeltLibrary::HideDetailWithDelay(&t.sceneObject(), -1.5f, 0.3f, 0.5f));
  run.Step(kFrame);
  EXPECT_TRUE(collider->Enabled());
  EXPECT_FALSE(body->IsKinematic());
  run.Step(kFrame);  // the delay is over
  EXPECT_FALSE(collider->Enabled());
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_GT(FramesToEnd(h, 0.07f), 0);
  EXPECT_EQ(t.Position(), Vec3(1, 0.5f, 3));

  // A detail without collider or body sinks all the same.
  Transform& bare = NewTransform("Bare");
  auto h2 = Start(ZeltLibrary::HideDetailWithDelay(&bare.sceneObject(), 2.0f, 0.2f, 0.0f));
  EXPECT_GT(FramesToEnd(h2), 0);
  EXPECT_EQ(bare.Position(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace zelttest
