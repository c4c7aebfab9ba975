/*
 * Checks the arithmetic and the announcements of a weight handler, mostly without a view. Weight
 * and maximum are changed through its methods, and a listener records each load it announces, so a
 * test can tell a silent change from an announced one. The limit check with its tolerance is
 * static and needs no handler.
 */
#include "inventory/weight/WeightHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "inventory/weight/WeightView.h"

namespace {

using engine::LogLevel;

struct Loads {
  explicit Loads(WeightHandler& handler) {
    handler.OnChangeWeight.Listen(this, [this](float load) { seen.push_back(load); });
  }
  std::vector<float> seen;
};

// Both bonuses add to the base maximum: 10 of 40 + 10 + 30 is 0.125, and 10 of 50 is 0.2 once the
// second bonus ends. SetMaxWeight replaces only the base, so the last load is 60 of 20 + 10 = 2.0.
TEST(WeightHandler, LoadIsCurrentOverMaximumWithBonuses) {
  WeightHandler handler(40.0f);
  Loads loads(handler);
  handler.AddWeight(10.0f);
  EXPECT_FLOAT_EQ(handler.WeightLoad(), 0.25f);
  handler.ChangeWeightBonus(10.0f);  // raises nothing
  EXPECT_EQ(loads.seen.size(), 1u);
  EXPECT_FLOAT_EQ(handler.MaxWeight(), 50.0f);
  handler.OnRVWeightBonus(30.0f);
  EXPECT_FLOAT_EQ(handler.MaxWeight(), 80.0f);
  EXPECT_FLOAT_EQ(loads.seen.back(), 0.125f);
  handler.OnFinishRVWeightBonus();
  EXPECT_FLOAT_EQ(loads.seen.back(), 0.2f);
  handler.UpdateWeight(60.0f);
  EXPECT_FLOAT_EQ(loads.seen.back(), 1.2f);
  handler.SetMaxWeight(20.0f);
  EXPECT_FLOAT_EQ(handler.WeightLoad(), 2.0f);
}

TEST(WeightHandler, OddWeightsAreLoggedAndAppliedAllTheSame) {
  engine::LogCapture log;
  WeightHandler handler(10.0f);
  Loads loads(handler);
  handler.RemoveWeight(0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Try to remove negative weight"));
  EXPECT_EQ(loads.seen.size(), 1u);
  handler.AddWeight(-1.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Try to add negative weight"));
  EXPECT_FLOAT_EQ(handler.CurrentWeight(), -1.0f);
}

// A default handler has a maximum of 0, where a division would give no usable load: no weight
// counts as 0, and even 0.5 counts as 1.
TEST(WeightHandler, WithoutCapacityTheLoadIsEmptyOrFull) {
  WeightHandler handler;
  EXPECT_FLOAT_EQ(handler.WeightLoad(), 0.0f);
  handler.AddWeight(0.5f);
  EXPECT_FLOAT_EQ(handler.WeightLoad(), 1.0f);
}

TEST(WeightHandler, PuttingBackWhatWasTakenStaysWithinTheLimit) {
  // Ten units of 0.1 kg added one by one do not sum to exactly 1.0 in
  // floats; the tolerance keeps them within a 1 kg limit.
  float weight = 0.0f;
  for (int i = 0; i < 10; ++i) weight += 0.1f;
  EXPECT_TRUE(WeightHandler::WithinLimit(weight, 1.0f));
  EXPECT_TRUE(WeightHandler::WithinLimit(1.0f, 1.0f));
  EXPECT_FALSE(WeightHandler::WithinLimit(1.01f, 1.0f));
}

TEST(WeightHandler, AShopCollectionClearsItsView) {
  WeightView view;
  WeightHandler shop;
  shop.SetWeightView(&view, false);
  EXPECT_FALSE(view.IsActiveView());
  WeightHandler box(20.0f);
  Loads loads(box);
  box.SetWeightView(&view, true);
  EXPECT_TRUE(view.IsActiveView());
  // Taking the view for display announces the load once, without a weight change.
  EXPECT_EQ(loads.seen.size(), 1u);
}

}  // namespace
