#pragma once

#include "engine/data/EnumNames.h"

// The placements of rewarded videos. A value's name is the placement name the
// ads SDK and the analytics events are given.
enum class RewardedPlacementTypes {
  RefillNeeds = 0,
  RefillHealth = 1,
  AddWeightForTime = 2,
  ExtraMoneyInShop = 3,
  ExtraArrowsFromShop = 4,
  ExtraBulletsFromShop = 5,
  ExtraBulletsInGame = 6,
  ExtraMoneyFromContainer = 7,
  BuyInShopByRV = 8,
  ClaimTaskRewardX3 = 9,  // also the sleep's full recovery
  GameOverRevive = 10,
  SleepingBag = 11,
};

ENGINE_ENUM_NAMES(RewardedPlacementTypes, RefillNeeds, RefillHealth, AddWeightForTime,
                  ExtraMoneyInShop, ExtraArrowsFromShop, ExtraBulletsFromShop, ExtraBulletsInGame,
                  ExtraMoneyFromContainer, BuyInShopByRV, ClaimTaskRewardX3, GameOverRevive,
                  SleepingBag)
