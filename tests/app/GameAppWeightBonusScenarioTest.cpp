// The rewarded weight bonus in the running game, through the executable's
// loop in process on the project's data with the desktop stand-in ads: an
// overloaded player past the tutorial taps the offer beside the weight bar,
// watches the stand-in video to its end and carries more for the bonus's
// game hours; the saved game of the next launch takes the bonus up again
// with the hours it had left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/services/DesktopAdsService.h"
#include "engine/services/Services.h"
#include "inventory/InventoryManager.h"
#include "inventory/weight/AdditionalWeightBonus.h"
#include "inventory/weight/WeightHandler.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/AdsRecord.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameApp;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

WeightHandler* InventoryWeight() {
  PlayerManager* player = PlayerManager::Instance();
  return player != nullptr && player->Inventory() != nullptr ? player->Inventory()->Weight() : nullptr;
}

class GameAppWeightBonusScenarioTest : public testing::Test {
 protected:
  // A player who finished the tutorial in an earlier run.
  void TutorialDone() {
    AdsSystem::AdsData data;
    data.IsAdsDisabledOnTutorial = false;
    testsupport::StoreAdsRecord(saveDir(), data);
  }
  app::Options Options(const char* state) {
    app::Options o = testsupport::HeadlessGame(saveDir(), 4, 0.1);
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    o.stateOut = folder.Path() / state;
    return o;
  }
  std::filesystem::path saveDir() const { return folder.Path() / "save"; }
  nlohmann::json State(const char* name) const { return nlohmann::json::parse(ReadText(folder.Path() / name)); }

  testsupport::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(GameAppWeightBonusScenarioTest, AnOverloadedPlayerTapsTheOfferCarriesMoreAndKeepsItAcrossARestart) {
  TutorialDone();
  // At 2 s the player is overloaded (the test loads the backpack to 95 %);
  // at 4 s the script taps the offer beside the weight bar.
  std::ofstream(folder.Path() / "tap.jsonl")
      << R"({"t": 4, "type": "tap", "widget": "UI/Weight Panel/Weight/Weight Bonus Button"})" << "\n";
  app::Options o = Options("first.json");
  o.newGame = true;
  o.script = folder.Path() / "tap.jsonl";
  o.minutes = 150;
  o.saveOnExit = true;
  int size = 0;
  int length = 0;
  float nominal = 0.0f;
  int hoursLeft = -1;
  int boughtAt = -1;
  int endedAt = -1;
  {
    GameApp game(o, out, err);
    ASSERT_TRUE(game.Start()) << err.str();
    const auto* settings = engine::DataLibrary::Current().FindAsset<AdsSettings>("AdsSettings");
    ASSERT_NE(settings, nullptr);
    size = settings->InventoryAdditionalWeightSize;
    length = settings->InventoryAdditionalWeightTime;
    auto& ads = dynamic_cast<engine::DesktopAdsService&>(engine::Services::Current().Ads());
    bool overloaded = false;
    bool offerSeen = false;
    long long reported = -1;
    long long granted = -1;
    while (game.Step()) {
      const AdditionalWeightBonus* bonus = engine::FindFirst<AdditionalWeightBonus>();
      if (bonus == nullptr) continue;
      if (!overloaded && game.GameSceneFrames() >= 20) {
        overloaded = true;
        WeightHandler* weight = InventoryWeight();
        ASSERT_NE(weight, nullptr);
        nominal = weight->MaxWeight();
        weight->UpdateWeight(nominal * 0.95f);
      }
      offerSeen = offerSeen || bonus->IsOfferShown();
      const engine::DesktopAdsService::StandInAd* ad = ads.ShowingAd();
      if (reported < 0 && ad != nullptr && ad->finished) {
        reported = game.FramesRun();
        EXPECT_FALSE(bonus->IsActive()) << "not in the frame the stand-in reports it";
      }
      if (granted < 0 && bonus->IsActive()) {
        granted = game.FramesRun();
        boughtAt = TimeSystem::Instance()->GetHoursSinceStart();
      }
    }
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << err.str();
    EXPECT_TRUE(offerSeen);
    ASSERT_GT(reported, 0) << "the tap started the video";
    EXPECT_EQ(granted, reported + 1);
    const AdditionalWeightBonus* bonus = engine::FindFirst<AdditionalWeightBonus>();
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(bonus->IsActive());
    hoursLeft = bonus->TimeToEndBonus();
    endedAt = TimeSystem::Instance()->GetHoursSinceStart();
    EXPECT_FLOAT_EQ(InventoryWeight()->MaxWeight(), nominal + static_cast<float>(size));
  }
  // Two or three of its hours went by in the run.
  EXPECT_GE(endedAt - boughtAt, 2);
  EXPECT_EQ(hoursLeft, length - (endedAt - boughtAt));
  const nlohmann::json first = State("first.json");
  EXPECT_EQ(first["weight_bonus"], hoursLeft);
  EXPECT_EQ(first["ads"]["shown_rewarded"], 1);

  // The next launch continues the saved game: once it has loaded, the bonus
  // runs again with the hours it had left, and the last one ends it.
  app::Options next = Options("second.json");
  next.dt = 0.5;
  next.minutes = 60 * (hoursLeft + 1) + 30;
  GameApp game(next, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  int resumedWith = -1;
  float resumedMaximum = 0.0f;
  while (game.Step()) {
    const AdditionalWeightBonus* bonus = engine::FindFirst<AdditionalWeightBonus>();
    if (resumedWith < 0 && bonus != nullptr && bonus->IsActive()) {
      resumedWith = bonus->TimeToEndBonus();
      resumedMaximum = InventoryWeight()->MaxWeight();
    }
  }
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  EXPECT_EQ(resumedWith, hoursLeft);
  EXPECT_FLOAT_EQ(resumedMaximum, nominal + static_cast<float>(size));
  const nlohmann::json second = State("second.json");
  EXPECT_TRUE(second["weight_bonus"].is_null()) << second["weight_bonus"];
  EXPECT_FLOAT_EQ(InventoryWeight()->MaxWeight(), nominal);
}

}  // namespace
