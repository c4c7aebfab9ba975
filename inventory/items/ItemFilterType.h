#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

// The categories of items: the inventory's filter tabs, the context menu, the
// drag-and-drop rules and the repair kits test them. `None` is an authored
// value meaning "no category" (for example a breakable object that takes no
// tool), stored as the largest 32-bit value.
enum class ItemFilterType : int32_t {
  Instrument = 0,
  Weapon = 1,
  Ammunition = 2,
  Food = 3,
  Aid = 4,
  Cloth = 5,
  Repair = 6,
  ClothesMaterials = 7,
  QuestItems = 8,
  Other = 9,
  Money = 10,
  Note = 11,
  None = 2147483647,
};
ENGINE_ENUM_NAMES(ItemFilterType, Instrument, Weapon, Ammunition, Food, Aid, Cloth, Repair,
                  ClothesMaterials, QuestItems, Other, Money, Note, None)
