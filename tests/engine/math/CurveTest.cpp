#include "engine/math/Curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Curve, HermiteBetweenKeysClampedOutside) {
  Curve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat tangents: a smoothstep
  EXPECT_FLOAT_EQ(flat.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
  EXPECT_FLOAT_EQ(flat.Evaluate(7), 1);

  Curve line = Curve::Linear(0, 10, 2, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 17.5f);

  // Keys given out of order are sorted; a time span other than 1 scales the
  // tangents.
  Curve scaled({{4, 8, 2, 2}, {0, 0, 2, 2}});
  EXPECT_FLOAT_EQ(scaled.Evaluate(1), 2);
}

TEST(Curve, StepsEmptyAndSingleKey) {
  const float inf = std::numeric_limits<float>::infinity();
  Curve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(Curve().Evaluate(3), 0);
  EXPECT_FLOAT_EQ(Curve::Constant(4).Evaluate(-3), 4);
}

}  // namespace
}  // namespace engine
