// A strike's damage taken from the player's weapon in hand: the weapon's damage, or nothing
// with an error for every strike made with a tool, food or empty hands.
#include "world/creatures/DamageProvider.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "inventory/items/Weapon.h"
#include "tests/player/LookTestScene.h"

namespace {

class DamageProviderTest : public testsupport::LookTestScene {};

TEST_F(DamageProviderTest, TheWeaponInHandGivesTheDamageAnythingElseNoneWithAnError) {
  AI::DamageProvider provider;
  provider._getFromPlayerWeapon = true;
  provider._overrideDamage = 99.0f;
  Take("Knife");
  EXPECT_FLOAT_EQ(provider.GetDamage(), FindItem("Knife")->GetWeapon()->Damage);
  engine::LogCapture log;
  Take("Axe");
  EXPECT_FLOAT_EQ(provider.GetDamage(), 0.0f);
  EXPECT_FLOAT_EQ(provider.GetDamage(), 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "There is no weapon in active slot"), 2);
  hub->Inventory()->ClearHotbarItem(inventory->ActiveSlot());
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(provider.GetDamage(), 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "There is no weapon in active slot"), 3);
  // A fixed damage whatever is in hand.
  provider._getFromPlayerWeapon = false;
  EXPECT_FLOAT_EQ(provider.GetDamage(), 99.0f);
}

}  // namespace
