// The remove-ads offer: it slides up into its place, slides away after its time, and the
// video's reward announces itself and hides it.
#include "progression/ads/RemoveAdsInGameOffer.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(RemoveAdsInGameOffer, SlidesInFromBelowHidesAfterItsTimeAndTheRewardHidesItAtOnce) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  engine::SceneObject* panel = world.Build(R"({"name": "Offer", "position": [0, 100, 0], "components": [
      {"type": "RemoveAdsInGameOffer"}]})");
  auto* offer = panel->GetComponent<RemoveAdsInGameOffer>();
  const float below = 100.0f - 0.3f * static_cast<float>(engine::Screen::Height());
  auto y = [&] { return panel->transform().LocalPosition().y; };
  int announced = 0;
  const auto listening = RemoveAdsInGameOffer::OnAdsDisabledByRV.Listen(panel, [&] { ++announced; });

  offer->ShowOffer();
  EXPECT_NEAR(y(), below, 0.5f);
  world.Run().StepSeconds(1.1, 0.05f);
  EXPECT_NEAR(y(), 100.0f, 0.5f);
  EXPECT_TRUE(offer->IsShowing());
  world.Run().StepSeconds(3.5, 0.05f);  // 4.6 s shown
  EXPECT_NEAR(y(), 100.0f, 0.5f);
  world.Run().StepSeconds(1.6, 0.05f);  // hidden at 5 s, slid down by 6.2 s
  EXPECT_FALSE(offer->IsShowing());
  EXPECT_NEAR(y(), below, 0.5f);
  EXPECT_EQ(announced, 0);

  offer->ShowOffer();
  world.Run().StepSeconds(1.1, 0.05f);
  offer->RemoveAdsByRV();
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(offer->IsShowing());
  world.Run().StepSeconds(1.1, 0.05f);
  EXPECT_NEAR(y(), below, 0.5f);
  // The first showing's hiding call was cancelled by the second: nothing moves it later.
  offer->ShowOffer();
  world.Run().StepSeconds(4.0, 0.05f);
  EXPECT_NEAR(y(), 100.0f, 0.5f);
  RemoveAdsInGameOffer::OnAdsDisabledByRV.Remove(listening);
}

}  // namespace
