#include "app/PlayerReadings.h"

#include <gtest/gtest.h>

#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(PlayerReadingsTest, HealthAndLifeComeFromThePlayersHealth) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  world.LoadScene("SCENE_05");
  PlayerManager* player = PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->Health(), nullptr);
  player->Health()->LoadHealth(0.25f);
  EXPECT_EQ(app::ReadHealth(*player), 0.25f);
  EXPECT_TRUE(app::ReadAlive(*player));
  player->Health()->LoadHealth(0.0f);
  EXPECT_FALSE(app::ReadAlive(*player));
}

}  // namespace
