// The rewarded weight bonus beside the HUD's weight bar, on the game's
// player with its inventory, the ads system of the data and faked device
// services.
#include <gtest/gtest.h>

#include <string>

#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/FakeServices.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryManager.h"
#include "inventory/weight/AdditionalWeightBonus.h"
#include "inventory/weight/WeightHandler.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/SurvivalWorld.h"

namespace {

class WeightBonusTest : public testing::Test {
 protected:
  WeightBonusTest() {
    fakes = engine::FakeServices::Install(w.world.Engine());
    ads = AdsSystem::Instance();
    settings = engine::DataLibrary::Current().FindAsset<AdsSettings>("AdsSettings");
    bonus = engine::FindFirst<AdditionalWeightBonus>(true);
    weight = w.player->Inventory()->Weight();
  }
  // Only a test that called StartGame has subscriptions to withdraw. This body runs before the
  // members are destroyed, so the world in w is still alive here.
  ~WeightBonusTest() override {
    if (started) {
      bonus->ClearEvents();
      w.player->Inventory()->ClearEvents();
    }
  }
  // The game start's subscriptions, after the load; the backpack holds
  // nothing of a nominal 10 kg.
  void StartGame() {
    w.SetLoad(0.0f, 10.0f);
    // The inventory subscribes before the bonus does, so it is already listening when the bonus
    // takes up a saved record or reports that none runs.
    w.player->Inventory()->SetEvents();
    bonus->SetEvents();
    started = true;
  }
  // Past the tutorial, with a video to hand.
  void AdsOn() {
    ads->EnableAds();
    ads->InitializeSDK(1);
    fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
  }
  // Steps the clock (a game minute per second) until `hours` hours have turned.
  void RunHours(int hours) {
    // Counts turns of the hour, not spans of sixty minutes: the first comes early if the current
    // hour is partly gone. The game clock has to be running, as only NewHour ends the loop. The
    // listener refers to a local, so it is removed before returning.
    int turned = 0;
    const auto id = TimeSystem::NewHour.Listen(this, [&turned](int) { ++turned; });
    while (turned < hours) w.world.Run().Step(1.0f);
    TimeSystem::NewHour.Remove(id);
  }
  // A missing child or component yields "(none)", so a wrong path fails the comparison with a
  // readable value instead of a null access.
  std::string Text(const char* path) const {
    engine::SceneObject* object = bonus->sceneObject().FindChild(path);
    const engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "(none)";
  }
  bool Shown(const char* path) const { return bonus->sceneObject().FindChild(path)->ActiveSelf(); }

  testsupport::SurvivalWorld w;
  engine::FakeServices fakes;
  AdsSystem* ads = nullptr;
  AdsSettings* settings = nullptr;
  AdditionalWeightBonus* bonus = nullptr;
  WeightHandler* weight = nullptr;
  bool started = false;
};

TEST_F(WeightBonusTest, AnOverloadedPlayerIsOfferedTheVideoOnlyPastTheTutorialAndWithoutABonus) {
  ASSERT_NE(bonus, nullptr);
  StartGame();
  EXPECT_EQ(Text("Weight Bonus Button/Text"), "+" + std::to_string(settings->InventoryAdditionalWeightSize) +
                                                   " kg\nfor " +
                                                   std::to_string(settings->InventoryAdditionalWeightTime) + "h");
  w.SetLoad(9.5f, 10.0f);
  EXPECT_FALSE(Shown("Weight Bonus Button")) << "the tutorial's ad-free period";
  AdsOn();
  w.SetLoad(9.0f, 10.0f);  // 0.9 is still normal
  EXPECT_FALSE(Shown("Weight Bonus Button"));
  w.SetLoad(9.1f, 10.0f);
  EXPECT_TRUE(Shown("Weight Bonus Button"));
  w.SetLoad(4.0f, 10.0f);
  EXPECT_FALSE(Shown("Weight Bonus Button"));
  w.SetLoad(12.0f, 10.0f);
  ASSERT_TRUE(Shown("Weight Bonus Button"));

  bonus->OnAdditionalWeightButtonClick();
  // The click only starts the video; the faked one finishes and grants the bonus within these two
  // frames.
  w.world.Run().StepFrames(2, 0.1f);
  ASSERT_TRUE(bonus->IsActive());
  EXPECT_FALSE(Shown("Weight Bonus Button"));
  w.SetLoad(12.0f, 10.0f);
  EXPECT_FALSE(Shown("Weight Bonus Button")) << "not while a bonus runs";
}

TEST_F(WeightBonusTest, TheBonusRaisesTheMaximumForItsGameHoursAndIsKeptInTheAdsRecord) {
  StartGame();
  AdsOn();
  w.SetLoad(11.0f, 10.0f);
  const int length = settings->InventoryAdditionalWeightTime;
  const int size = settings->InventoryAdditionalWeightSize;
  bonus->OnAdditionalWeightButtonClick();
  EXPECT_FALSE(bonus->IsActive()) << "not before the video is watched";
  w.world.Run().StepFrames(2, 0.1f);
  ASSERT_TRUE(bonus->IsActive());
  EXPECT_EQ(bonus->WeightBonus(), size);
  EXPECT_FLOAT_EQ(weight->MaxWeight(), 10.0f + static_cast<float>(size));
  EXPECT_TRUE(Shown("Weight Bonus Info"));
  // A single digit gets a leading zero: 5 would read "05h left", 12 would read "12h left".
  EXPECT_EQ(Text("Weight Bonus Info/Time"), (length < 10 ? "0" : "") + std::to_string(length) + "h left");
  // Written and saved at once.
  const auto stored = w.world.Saves().Load<AdsSystem::AdsData>(AdsSystem::SettingsDataFilename, {});
  // This copy comes from the save storage and not from ads->Data(), so it shows that the record
  // was written out, not just changed in memory.
  EXPECT_TRUE(stored.IsExtraWeightBonusEnabled);
  EXPECT_EQ(stored.ExtraWeightBonusSize, size);
  EXPECT_EQ(stored.ExtraWeightBonusTimeLeft, length);

  // Bought in hour h: it stays through the ticks of hours h+1 .. h+length.
  for (int hour = 1; hour <= length; ++hour) {
    RunHours(1);
    ASSERT_TRUE(bonus->IsActive()) << "hour " << hour;
    EXPECT_EQ(bonus->TimeToEndBonus(), length - hour);
    EXPECT_EQ(ads->Data().ExtraWeightBonusTimeLeft, length - hour);
  }
  EXPECT_EQ(Text("Weight Bonus Info/Time"), "00h left");
  // Zero hours left still counts as running, and the next tick ends it. With a length of 3 the
  // ticks leave 2, 1 and 0, and the fourth clears the bonus. A purchase late in an hour thus still
  // gets three full hours, although its first tick comes early.
  RunHours(1);
  EXPECT_FALSE(bonus->IsActive());
  EXPECT_EQ(bonus->WeightBonus(), 0);
  EXPECT_FLOAT_EQ(weight->MaxWeight(), 10.0f);
  EXPECT_FALSE(Shown("Weight Bonus Info"));
  EXPECT_FALSE(ads->Data().IsExtraWeightBonusEnabled);
  EXPECT_EQ(ads->Data().ExtraWeightBonusSize, 0);
  EXPECT_EQ(ads->Data().ExtraWeightBonusTimeLeft, 0);
}

// The sizes add up but the hours do not: with 15 kg for 3 hours, a second video after two ticks
// gives 30 kg and 3 hours, not 4. The click handler is called directly because the button is
// hidden while a bonus runs.
TEST_F(WeightBonusTest, ASecondVideoWhileOneRunsAddsToItAndStartsItsHoursAgain) {
  StartGame();
  AdsOn();
  const int size = settings->InventoryAdditionalWeightSize;
  bonus->OnAdditionalWeightButtonClick();
  w.world.Run().StepFrames(2, 0.1f);
  // Moves the remaining time away from the full length, so that the restart can be seen. The
  // configured length must be at least 2, or the first bonus would have ended by now.
  RunHours(2);
  bonus->OnAdditionalWeightButtonClick();
  w.world.Run().StepFrames(2, 0.1f);
  EXPECT_EQ(bonus->WeightBonus(), 2 * size);
  EXPECT_EQ(bonus->TimeToEndBonus(), settings->InventoryAdditionalWeightTime);
  EXPECT_FLOAT_EQ(weight->MaxWeight(), 10.0f + 2.0f * static_cast<float>(size));
}

TEST_F(WeightBonusTest, ASavedBonusIsTakenUpOnceTheGameIsLoadedWithTheHoursItHadLeft) {
  // A reference into the ads system's own record; changes to a copy would leave the bonus nothing
  // to take up.
  AdsSystem::AdsData& data = ads->Data();
  data.IsAdsDisabledOnTutorial = false;
  data.IsExtraWeightBonusEnabled = true;
  data.ExtraWeightBonusSize = 15;
  data.ExtraWeightBonusTimeLeft = 2;
  EXPECT_FALSE(bonus->IsActive()) << "not before the game has loaded";
  StartGame();
  ASSERT_TRUE(bonus->IsActive());
  EXPECT_EQ(bonus->WeightBonus(), 15);
  EXPECT_EQ(bonus->TimeToEndBonus(), 2);
  EXPECT_EQ(weight->MaxWeight(), 10.0f + 15.0f);
  EXPECT_TRUE(Shown("Weight Bonus Info"));
  RunHours(2);
  EXPECT_TRUE(bonus->IsActive());
  RunHours(1);
  EXPECT_FALSE(bonus->IsActive());
  EXPECT_FLOAT_EQ(weight->MaxWeight(), 10.0f);
}

TEST_F(WeightBonusTest, WithoutASavedBonusTheInventoryIsToldThatNoneRuns) {
  // If the start did not report that no bonus runs, the maximum would stay at 10 + 7 = 17.
  weight->OnRVWeightBonus(7.0f);  // left over from something earlier
  StartGame();
  EXPECT_FALSE(bonus->IsActive());
  EXPECT_FLOAT_EQ(weight->MaxWeight(), 10.0f);
}

}  // namespace
