/*
 * Fills one list of slots with stacks of many kinds, tallies it with UpdateCounters, and compares
 * each counter with a sum worked out by hand. The same counter then runs over the list with a
 * knife added and over an empty list, so an update has to replace the earlier tallies, not add to
 * them.
 */
#include "inventory/craft/ResourceCountHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inventory/slots/Slot.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

using ResourceCountHandlerTest = testsupport::InventoryWorld;

// Every tally over one set of slots: stacks of a kind add up, feathers,
// meat ready to eat and single weapons other than the knife count nowhere.
TEST_F(ResourceCountHandlerTest, EachKindIsTalliedFromItsStacksAndTheKnifeIsNoted) {
  std::vector<std::shared_ptr<Slot>> slots;
  // Each call makes a slot of its own, so the two calls for Wood leave two stacks, 3 and 2, that
  // must come out as 5.
  const auto add = [&](const std::string& name, int n) {
    slots.push_back(std::make_shared<Slot>(Find(name), n, 100));
  };
  add("Wood", 3);
  add("Wood", 2);
  add("Branch", 4);
  add("Stone", 5);
  add("Iron", 1);
  add("Skin", 2);
  add("RawMeat", 3);
  add("Feather", 7);
  add("PasswordNote", 1);
  add("Arrow", 12);
  add("Bullet", 6);
  add("Berries", 9);
  add("Water", 2);
  add("Battery", 4);
  add("Meat", 5);
  add("Bow", 1);
  slots.push_back(std::make_shared<Slot>());  // an empty position
  ResourceCountHandler counter;
  counter.UpdateCounters(slots);
  const std::vector<std::pair<std::string, int>> expected = {
      {"wood", 5},    {"branch", 4},  {"stone", 5},   {"iron", 1},   {"skin", 2},
      {"raw meat", 3}, {"notes", 1},  {"arrows", 12}, {"bullets", 6}, {"berries", 9},
      {"water", 2},   {"batteries", 4}};
  // Must follow the order of the expected list, because the loop below pairs the two by index.
  const std::vector<int> counted = {counter.Wood(),    counter.Branch(),  counter.Stone(),
                                    counter.Iron(),    counter.Skin(),    counter.RawMeat(),
                                    counter.PasswordNote(), counter.Arrows(), counter.Bullets(),
                                    counter.Berries(), counter.Water(),   counter.Batteries()};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(counted[i], expected[i].second) << expected[i].first;
  EXPECT_FALSE(counter.Knife());
  // An empty optional differs from a count of 0: the kind is not answered for at all.
  EXPECT_EQ(counter.CountFor(*Find("Feather")), std::nullopt);
  EXPECT_EQ(counter.CountFor(*Find("Berries")), 9);
  EXPECT_EQ(counter.CountFor(*Find("Arrow")), std::nullopt) << "ammunition is counted, not read by receipts";

  add("Knife", 1);
  counter.UpdateCounters(slots);
  EXPECT_TRUE(counter.Knife());
  // With no slots, wood must fall from 5 to 0 and the knife flag must clear.
  counter.UpdateCounters({});
  EXPECT_EQ(counter.Wood(), 0);
  EXPECT_FALSE(counter.Knife());
}

}  // namespace
