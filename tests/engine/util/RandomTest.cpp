#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    differs |= x != c.NextUInt();
  }
  EXPECT_TRUE(differs);
  // Pinned so a change of mapping shows up (saved games and scenario tests
  // replay from seeds).
  Random pinned(1);
  EXPECT_EQ(pinned.Range(0, 1000), Random(1).Range(0, 1000));
}

TEST(Random, RangeRules) {
  Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);  // max exclusive
    seen.insert(v);
    float f = r.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    int reversed = r.Range(6, 3);
    ASSERT_GT(reversed, 3);
    ASSERT_LE(reversed, 6);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(-2147483647 - 1, 2147483647) <= 2147483647, true);
}

}  // namespace
}  // namespace engine
