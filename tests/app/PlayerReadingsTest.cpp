#include "app/PlayerReadings.h"

#include <gtest/gtest.h>

#include <string>

#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/needs/Need.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// A new game in the game scene.
class PlayerReadingsTest : public ::testing::Test {
 protected:
  PlayerReadingsTest() : world({folder.Path()}) {
    world.Boot();
    world.LoadScene("SCENE_05");
    player = PlayerManager::Instance();
  }
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  PlayerManager* player = nullptr;
};

TEST_F(PlayerReadingsTest, HealthAndLifeComeFromThePlayersHealth) {
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->Health(), nullptr);
  HealthController* health = player->Health();
  health->LoadHealth(health->MaxValue() / 4);
  EXPECT_EQ(app::ReadHealth(*player), 0.25f);  // the share of full
  EXPECT_TRUE(app::ReadAlive(*player));
  health->DecreaseHealth(health->MaxValue());
  EXPECT_FALSE(app::ReadAlive(*player));
}

TEST_F(PlayerReadingsTest, NeedsComeFromTheirControllersInTheirOrder) {
  ASSERT_NE(player, nullptr);
  engine::DataLibrary::Current().FindAsset<Need>("Thirst")->Set(0.5f);
  const app::NeedsReading needs = app::ReadNeeds(*player);
  for (size_t i = 0; i < app::kNeedNames.size(); ++i) {
    ASSERT_TRUE(needs.normalised[i]) << app::kNeedNames[i];
    EXPECT_FLOAT_EQ(*needs.normalised[i], std::string(app::kNeedNames[i]) == "Thirst" ? 0.5f : 1.0f)
        << app::kNeedNames[i];
  }
}

}  // namespace
