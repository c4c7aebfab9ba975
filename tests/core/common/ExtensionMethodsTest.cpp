/*
 * Checks random picks from vectors, lists and sets: the value an empty collection gives, the
 * repeatability of a seeded sequence, and the order in which a set is read. The picks share one
 * static generator, so a test whose result depends on the draw seeds it first.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/common/ExtensionMethods.h"
#include "engine/util/Random.h"

namespace {

using Common::ExtensionMethods;

TEST(ExtensionMethodsTest, EmptyCollectionsGiveTheEmptyValueAndSingletonsTheirElement) {
  EXPECT_EQ(ExtensionMethods::PickRandom(std::vector<std::shared_ptr<int>>{}), nullptr);
  EXPECT_EQ(ExtensionMethods::PickRandom(std::vector<std::string>{}), "");
  EXPECT_EQ(ExtensionMethods::PickRandom(std::set<int>{}), 0);
  const std::list<std::string> one{"Clip A"};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ExtensionMethods::PickRandom(one), "Clip A");
}

TEST(ExtensionMethodsTest, OneSeedGivesOnePickSequenceApartFromTheEngineNumbers) {
  const std::vector<int> routes{0, 1, 2, 3, 4, 5, 6, 7};
  auto picks = [&] {
    std::vector<int> out;
    for (int i = 0; i < 32; ++i) out.push_back(ExtensionMethods::PickRandom(routes));
    return out;
  };
  engine::Random::Shared().Seed(99);
  // A separate generator with the same seed foretells the shared one's first number, so a pick
  // that drew from the shared one would make the last check fail.
  const uint32_t engineNext = engine::Random(99).NextUInt();
  ExtensionMethods::Seed(7);
  const std::vector<int> first = picks();
  ExtensionMethods::Seed(7);
  EXPECT_EQ(picks(), first);
  ExtensionMethods::Seed(8);
  // Both seeds are fixed, so this result does not vary from run to run.
  EXPECT_NE(picks(), first);
  // Every element can come out; the engine's own generator did not move.
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), routes.size());
  EXPECT_EQ(engine::Random::Shared().NextUInt(), engineNext);
}

TEST(ExtensionMethodsTest, SetsArePickedInTheirEnumerationOrder) {
  // The same draw picks the same position, in a vector or in a set.
  const std::set<std::string> set{"c", "a", "b"};
  const std::vector<std::string> ordered{"a", "b", "c"};
  for (int i = 0; i < 10; ++i) {
    ExtensionMethods::Seed(100 + i);
    const std::string fromSet = ExtensionMethods::PickRandom(set);
    // Seeded again so that the second pick gets the same draw; without this it would take the next
    // number of the sequence.
    ExtensionMethods::Seed(100 + i);
    EXPECT_EQ(fromSet, ExtensionMethods::PickRandom(ordered));
  }
}

}  // namespace
