/*
 * Pins down the conventions of the math helpers: which way positive angles turn, the order in
 * which Euler angles apply, the range they are read back in, and what the scalar helpers do at
 * their limits. Most rotations are compared by what they do to a vector, because a quaternion and
 * its negative are the same rotation with different components.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include "tests/support/ExpectMath.h"

namespace engine {
namespace {

using testsupport::ExpectVecNear;

TEST(Rotation, AxisConventionYawRightPitchDown) {
  ExpectVecNear(math::Euler(0, 90, 0) * vec3::forward, vec3::right);   // positive yaw turns right
  ExpectVecNear(math::Euler(90, 0, 0) * vec3::forward, vec3::down);    // positive pitch looks down
  ExpectVecNear(math::Euler(0, 0, 90) * vec3::right, vec3::up);
  // Z first, then X, then Y.
  Quat combined = math::Euler(30, 40, 50);
  // A quaternion product applies its rightmost factor first, so the 50 degrees about forward come
  // before the 30 and the 40.
  Quat manual = math::AngleAxis(40, vec3::up) * math::AngleAxis(30, vec3::right) *
                math::AngleAxis(50, vec3::forward);
  ExpectVecNear(combined * Vec3(1, 2, 3), manual * Vec3(1, 2, 3));
}

TEST(Rotation, EulerAnglesReadBackInRange) {
  struct Case {
    Vec3 in;
    Vec3 out;
  };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 370, 0}, {0, 10, 0}},
      {{0, 360, 0}, {0, 0, 0}},
      {{80, 190, 5}, {80, 190, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    Vec3 e = math::EulerAngles(math::Euler(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      // Comparing through DeltaAngle lets a rounded 359.999 match an expected 0, which a plain
      // difference would not.
      EXPECT_NEAR(math::DeltaAngle(e[i], c.out[i]), 0.0f, 1e-2f);
    }
  }
  // Straight down: the gimbal case still reproduces the rotation.
  Quat down = math::Euler(90, 30, 0);
  // At a pitch of 90, yaw and roll turn about the same axis, so the angles need not read back as
  // 90, 30, 0; only the rotation is compared.
  Quat back = math::Euler(math::EulerAngles(down));
  ExpectVecNear(back * Vec3(1, 2, 3), down * Vec3(1, 2, 3), 1e-3f);
}

TEST(Rotation, LookRotationFacesForwardWithUpKept) {
  Quat q = math::LookRotation(Vec3(1, 0, 1));
  ExpectVecNear(q * vec3::forward, math::Normalized(Vec3(1, 0, 1)));
  ExpectVecNear(q * vec3::up, vec3::up);
  // Looking straight up or at nothing must not produce NaN.
  Quat up = math::LookRotation(vec3::up);
  ExpectVecNear(up * vec3::forward, vec3::up);
  EXPECT_EQ(math::LookRotation(Vec3(0.0f)), IdentityQuat());
}

TEST(Scalar, HelpersFollowTheEngineRules) {
  EXPECT_FLOAT_EQ(math::Lerp(2, 4, 1.5f), 4);  // clipped
  EXPECT_FLOAT_EQ(math::LerpUnclamped(2, 4, 1.5f), 5);
  // Equal ends leave no span to divide by, and the answer is 0.
  EXPECT_FLOAT_EQ(math::InverseLerp(2, 2, 3), 0);
  // The shorter way round, with its sign: 350 to 10 passes through zero and gives 20, not -340.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(math::WrapAngle(-90), 270);
  EXPECT_FLOAT_EQ(math::WrapAngle(720), 0);
  EXPECT_FLOAT_EQ(math::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(math::MoveTowards(9, 10, 3), 10);
  EXPECT_GT(math::kEpsilon, 0.0f);
  EXPECT_LT(math::kEpsilon, 1e-44f);  // the smallest subnormal, not the machine epsilon
  // The sum rounds to the next float above 1, so the two values differ by a single float step.
  EXPECT_TRUE(math::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(math::Approximately(1.0f, 1.001f));
  EXPECT_EQ(math::Normalized(Vec3(0.0f)), Vec3(0.0f));
}

}  // namespace
}  // namespace engine
