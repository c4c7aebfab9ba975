/*
 * Checks the interpolation helpers at, between and beyond the ends of their input range against
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include "core/zelt/ZeltMath.h"

namespace {

TEST(ZeltMathTest, LerpClipsAndLandsExactlyOnTheEnd) {
  // Compared exactly, since from + (to - from) * 1 can miss the end by a float rounding step.
  EXPECT_EQ(zelt::Lerp(0.1f, 0.7f, 1.0f), 0.7f);
  EXPECT_EQ(zelt::Lerp(0.1f, 0.7f, 3.0f), 0.7f);
  EXPECT_EQ(zelt::Lerp(0.1f, 0.7f, -1.0f), 0.1f);
  EXPECT_FLOAT_EQ(zelt::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_EQ(zelt::Lerp(engine::Color(0, 0, 0, 0), engine::Color(1, 0.5f, 0.2f, 1), 0.5f),
            engine::Color(0.5f, 0.25f, 0.1f, 0.5f));
}

TEST(ZeltMathTest, EaseIsSmoothstepTwice) {
  struct Case {
    float x, eased;
  };
  // At 0.25 one smoothstep gives 0.15625 and the second 0.0656.
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.0656f}, Case{0.5f, 0.5f},
                        Case{0.75f, 0.9344f}, Case{1, 1}, Case{2, 1}}) {
    EXPECT_NEAR(zelt::Ease(c.x), c.eased, 1e-4f) << c.x;
  }
  EXPECT_EQ(zelt::Ease(1.0f), 1.0f);
}

TEST(ZeltMathTest, ArcLerpTakesTheShorterWay) {
  struct Case {
    float from, to, x, angle;
  };
  // From 0 to 190 the shorter way is 190 - 360 = -170, and the result is not wrapped into 0..360.
  for (const Case& c : {Case{350, 10, 0.5f, 360}, Case{10, 350, 0.5f, 0}, Case{0, 180, 0.5f, 90},
                        Case{0, 190, 1, -170}, Case{90, 90, 0.5f, 90}, Case{0, 720, 1, 0}}) {
    EXPECT_NEAR(zelt::ArcLerp(c.from, c.to, c.x), c.angle, 1e-4f) << c.from << " -> " << c.to;
  }
}

}  // namespace
