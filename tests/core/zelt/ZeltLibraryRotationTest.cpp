/*
 * Checks the ZeltLibrary routines that turn a transform: turns to given angles, timed spins, an
 * orbit and a look-at that follows its target. Start makes the first turn, and the frames after it
 * are compared with angles worked out from the frame time. That first turn uses the length of the
 * latest frame, so tests that need another step size run one such frame before Start. Since 0 and
 * 360 are the same direction, angles near that seam are compared by DeltaAngle or as whole
 * rotations and not as plain numbers.
 */
#include <vector>

#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "tests/core/zelt/ZeltFixture.h"
#include "tests/support/ExpectMath.h"

namespace zelttest {
namespace {

namespace math = engine::math;
using engine::Transform;
using engine::Vec3;

// Adds a recorder of y angles to the common fixture. It takes a routine that has been created but
// not yet started, so its first reading already includes the first step.
class ZeltRotationTest : public ZeltTest {
 protected:
  // The local y angle after each of five steps (the first inside the start).
  std::vector<float> YAngles(engine::Routine routine, Transform& t) {
    std::vector<float> seen;
    // The handle is dropped because the steps below drive the routine without it.
    Start(std::move(routine));
    seen.push_back(t.LocalEulerAngles().y);
    for (int i = 0; i < 4; ++i) {
      run.Step(kFrame);
      seen.push_back(t.LocalEulerAngles().y);
    }
    return seen;
  }
};

TEST_F(ZeltRotationTest, EulerTurnsTakeTheShorterArcAndNumberTurnsTheLongWay) {
  // From 350 to 10: 20 degrees forward through 0, against 340 degrees back
  // through 180 for the member that interpolates the numbers.
  Transform& arc = NewTransform("Dial");
  arc.SetLocalEulerAngles(Vec3(0, 350, 0));
  const std::vector<float> arcSeen =
      YAngles(ZeltLibrary::RotateLocalEuler(&arc, Vec3(0, 10, 0), 1.0f), arc);
  // Steps of 5 degrees, a quarter of the 20 degree arc, passing through 360, which is 0. The last
  // entry repeats 10 because the turn is complete after four.
  const float arcExpected[] = {355, 0, 5, 10, 10};
  for (size_t i = 0; i < arcSeen.size(); ++i) {
    // An angle of 359.99 would be almost 360 away from the expected 0 as a number; DeltaAngle sees
    // 0.01.
    EXPECT_NEAR(math::DeltaAngle(arcSeen[i], arcExpected[i]), 0.0f, 0.01f) << "step " << i;
  }

  Transform& numbers = NewTransform("Dial 2");
  numbers.SetLocalEulerAngles(Vec3(0, 350, 0));
  const std::vector<float> numberSeen =
      YAngles(ZeltLibrary::rotateLocalEulerByTime(&numbers, Vec3(0, 10, 0), 1.0f, 0.01f), numbers);
  // Steps of 340 / 4 = 85 degrees downwards. None of these values lies near 0 or 360, so plain
  // numbers can be compared.
  const float numberExpected[] = {265, 180, 95, 10, 10};
  for (size_t i = 0; i < numberSeen.size(); ++i) {
    EXPECT_NEAR(numberSeen[i], numberExpected[i], 0.01f) << "step " << i;
  }
}

TEST_F(ZeltRotationTest, WorldEulerTurnsReadAndWriteWorldAngles) {
  Transform& parent = NewTransform("Base");
  parent.SetLocalEulerAngles(Vec3(0, 90, 0));
  Transform& t = NewTransform("Arm", &parent);
  // The parent adds 90 degrees, so a world angle of 135 means a local one of 45. Treating 135 as a
  // local angle would end at 225 in the world.
  auto h = Start(ZeltLibrary::RotateEuler(&t, Vec3(0, 135, 0), 0.5f));
  EXPECT_GT(FramesToEnd(h), 0);
  EXPECT_NEAR(math::DeltaAngle(t.EulerAngles().y, 135.0f), 0.0f, 0.01f);
  EXPECT_NEAR(math::DeltaAngle(t.LocalEulerAngles().y, 45.0f), 0.0f, 0.01f);

  Transform& u = NewTransform("Arm 2", &parent);
  auto h2 = Start(ZeltLibrary::rotateByTime(&u, Vec3(0, 100, 0), 0.5f, 0.5f));
  EXPECT_GT(FramesToEnd(h2), 0);
  // The tolerance is the last argument of the call. The arm starts at 90 in the world, so the turn
  // is only 10 degrees.
  EXPECT_NEAR(u.EulerAngles().y, 100.0f, 0.5f);
}

TEST_F(ZeltRotationTest, SpinAroundZTurnsForItsTimeThenJumpsToStartPlusSpeed) {
  // The shop's flying icons: 360 degrees a second for 0.7 s turn about 252
  // degrees, then the last write puts them back where they began.
  Transform& t = NewTransform("Icon");
  t.SetLocalEulerAngles(Vec3(0, 0, 30));
  run.Step(0.1f);
  // The 0.1 s frame before this makes the first turn, inside the call, 36 degrees.
  auto h = Start(ZeltLibrary::RotateAroundZ(&t, 360.0f, 0.7f));
  float turned = 0.0f;
  float last = t.LocalEulerAngles().z;
  while (h.IsRunning()) {
    // Repeat keeps the difference positive when the angle wraps: from 350 to 26 is -324, which
    // becomes 36. The last write comes in the step that ends the routine, so the loop is left
    // before the jump can be counted.
    turned += math::Repeat(t.LocalEulerAngles().z - last, 360.0f);
    last = t.LocalEulerAngles().z;
    run.Step(0.1f);
  }
  turned += 36.0f;  // the first step, inside the start
  EXPECT_NEAR(turned, 252.0f, 0.1f) << turned;
  EXPECT_NEAR(math::DeltaAngle(t.LocalEulerAngles().z, 30.0f), 0.0f, 0.01f);

  // The y spin likewise, with a speed that does not come full circle.
  Transform& y = NewTransform("Coin");
  auto h2 = Start(ZeltLibrary::RotateAroundY(&y, 90.0f, 0.3f));
  EXPECT_GT(FramesToEnd(h2, 0.1f), 0);
  // At 90 degrees a second, 0.3 s turn about 27 degrees. The end at 90 comes from the last write,
  // the start angle of 0 plus the speed.
  EXPECT_NEAR(y.LocalEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(ZeltRotationTest, FullTurnSpinsTheXAngleOnceAndKeepsYAndZ) {
  Transform& t = NewTransform("Wheel");
  t.SetEulerAngles(Vec3(10, 40, 0));
  auto h = Start(ZeltLibrary::Rotate(&t, 1.0f));
  // A quarter turn per step added to the start angle of 10; the fourth gives 370, which is 10
  // again. Whole rotations are compared because an x angle beyond 90 can be read back as a
  // different set of three angles.
  const float expectedX[] = {100, 190, 280, 10};
  EXPECT_LT(math::Angle(t.Rotation(), math::Euler(expectedX[0], 40, 0)), 0.05f);
  for (int i = 1; i < 4; ++i) {
    run.Step(kFrame);
    EXPECT_LT(math::Angle(t.Rotation(), math::Euler(expectedX[i], 40, 0)), 0.05f) << i;
  }
  run.Step(kFrame);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(ZeltRotationTest, OrbitTurnsHalfARoundTheCentrePlusAFrameShare) {
  // At a 0.3 s frame over 1 s: four steps of 54 degrees before t > 1.
  Transform& centre = NewTransform("Centre");
  centre.SetPosition(Vec3(1, 0, 1));
  Transform& camera = NewTransform("Camera");
  camera.SetPosition(Vec3(1, 2, -9));
  camera.LookAt(centre);
  run.Step(0.3f);
  auto h = Start(ZeltLibrary::RotateAroundObject(&camera, &centre, 1.0f));
  // The starting call makes the first turn, three frames bring t to 1.2, and the fourth frame ends
  // the routine.
  EXPECT_EQ(FramesToEnd(h, 0.3f), 4);
  // Half a round is 180 degrees a second, so four steps of 0.3 s give 180 * 1.2 = 216.
  const engine::Quat turn = math::AngleAxis(216.0f, Vec3(0, 1, 0));
  // The orbit keeps the camera's height of 2, so its middle is the centre raised to that height,
  // and the offset of 10 is turned around y.
  testsupport::ExpectVecNear(camera.Position(), Vec3(1, 2, 1) + turn * Vec3(0, 0, -10), 1e-3f);
  // It still faces the centre's height line: its orientation turned too.
  const Vec3 toCentre = math::Normalized(Vec3(1, 2, 1) - camera.Position());
  // The camera also looks down at the centre, so the y part is dropped before comparing. A dot
  // product above 0.999 allows about 2.5 degrees.
  EXPECT_GT(glm::dot(math::Normalized(camera.Forward() * Vec3(1, 0, 1)), toCentre), 0.999f);
}

TEST_F(ZeltRotationTest, LookAtFollowsAMovingTarget) {
  Transform& looker = NewTransform("Eye");
  Transform& target = NewTransform("Bird");
  target.SetPosition(Vec3(0, 0, 5));
  auto h = Start(ZeltLibrary::LookAtUpdated(&looker, &target, Vec3(0, 0, 0), 1.0f));
  // Moved after the start, so a routine that had aimed only once would still face along z.
  target.SetPosition(Vec3(5, 0, 0));
  run.Step(kFrame);
  testsupport::ExpectVecNear(looker.Forward(), Vec3(1, 0, 0), 1e-4f);
  target.SetPosition(Vec3(0, 0, 5));
  run.Step(kFrame);
  testsupport::ExpectVecNear(looker.Forward(), Vec3(0, 0, 1), 1e-4f);
  EXPECT_GT(FramesToEnd(h), 0);
}

TEST_F(ZeltRotationTest, TurnsWhoseTargetIsDestroyedEndQuietly) {
  engine::LogCapture log;
  Transform& spun = NewTransform("Spun");
  auto spin = Start(ZeltLibrary::RotateAroundZ(&spun, 360.0f, 1.0f));
  Transform& orbiting = NewTransform("Orbiting");
  Transform& centre = NewTransform("Centre");
  auto orbit = Start(ZeltLibrary::RotateAroundObject(&orbiting, &centre, 1.0f));
  engine::Destroy(&spun.sceneObject());
  // Here the orbiting transform survives and its centre goes, which has to end the routine too.
  engine::Destroy(&centre.sceneObject());
  run.Step(kFrame);
  EXPECT_FALSE(spin.IsRunning());
  EXPECT_FALSE(orbit.IsRunning());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace zelttest
