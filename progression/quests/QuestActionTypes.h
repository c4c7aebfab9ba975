#pragma once

#include "engine/data/EnumNames.h"

// What one step of a quest asks the player to do.
enum class QuestActionTypes {
  Walk = 0,
  CollectResources = 1,
  InsertItems = 2,
  ConnectCabels = 3,
  EnterCode = 4,
  Lockpicking = 5,
  CollectQuestItems = 6,
  CraftItem = 7,
};

ENGINE_ENUM_NAMES(QuestActionTypes, Walk, CollectResources, InsertItems, ConnectCabels, EnterCode, Lockpicking,
                  CollectQuestItems, CraftItem)
