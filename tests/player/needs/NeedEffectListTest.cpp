/*
 * Reads effect lists from JSON and checks that an entry with a threshold and a known effect loads,
 * finds its effect and starts out not applied, while an entry that names no effect is refused.
 */
#include "player/needs/NeedEffectList.h"

#include <gtest/gtest.h>

#include "tests/support/FieldReading.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(NeedEffectList, EveryEntryNamesAnEffectAndANumber) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  testsupport::FieldReading reading;
  NeedEffectList good;
  EXPECT_TRUE(reading.Read(good, R"({"Effects": [{"NormalizedValue": 0.4, "Effect": "Tired Legs"}]})").empty());
  ASSERT_EQ(good.Effects.size(), 1u);
  EXPECT_NE(good.Effects[0].Effect.Get(), nullptr);
  EXPECT_FALSE(good.Effects[0].IsApplied);
  NeedEffectList empty;
  EXPECT_FALSE(reading.Read(empty, R"({"Effects": [{"NormalizedValue": 0.4}]})").empty());
}

}  // namespace
