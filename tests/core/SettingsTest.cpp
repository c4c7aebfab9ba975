/*
 * Checks that settings are written to the save store on a first boot and survive a restart. The
 * fixture boots a game world over its own temporary folder, so a test starts from stored defaults
 * and can boot again on the same files.
 */
#include "core/Settings.h"

#include <gtest/gtest.h>

#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() : world({folder.Path()}) { world.Boot(); }

  // Must stay declared before world: members are built in this order and world's constructor takes
  // the folder's path.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
};

TEST_F(SettingsTest, TheFirstLaunchStoresTheDefaults) {
  ASSERT_TRUE(world.Saves().Exists("Settings"));
  const auto stored = world.Saves().Load<Settings::SettingsData>("Settings");
  EXPECT_TRUE(stored.Sound);
  EXPECT_TRUE(stored.Vibrate);
  EXPECT_EQ(stored.Quality, Settings::QualityTypes::Middle);
  EXPECT_FALSE(stored.RateDone);
  EXPECT_EQ(stored.SensivityLevel, 5);
}

TEST_F(SettingsTest, WhatThePlayerChangedIsKeptAcrossARestart) {
  Settings* settings = Settings::Instance();
  ASSERT_NE(settings, nullptr);
  settings->Data.Sound = false;  // the pause window's switch
  settings->Save();
  settings->Data.Vibrate = false;
  settings->Data.Quality = Settings::QualityTypes::High;
  settings->Data.SensivityLevel = 8;
  settings->Save();

  world.Restart();
  world.Boot();
  // Fetched again, because the pointer from before the restart can't be relied on.
  settings = Settings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->Sound());
  EXPECT_FALSE(settings->Vibrate());
  EXPECT_EQ(settings->Data.Quality, Settings::QualityTypes::High);
  EXPECT_EQ(settings->Data.SensivityLevel, 8);
}

}  // namespace
