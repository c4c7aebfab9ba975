/*
 * Defines the item class for crafting resources, told apart by a single kind field.
 */
#pragma once

#include "inventory/items/Item.h"

// A crafting resource.
class Consumable : public Item {
 public:
  // A new kind also needs an entry in the name list below and a case in ResourceCountHandler's
  // switches to be counted.
  enum class ConsumableTypes {
    Wood = 0,
    Branch = 1,
    Stone = 2,
    Iron = 3,
    Skin = 4,
    RawMeat = 5,
    QuestItem = 6,
    Feather = 7,
  };

  ConsumableTypes Type = ConsumableTypes::Wood;

  Item* GetItem() override { return this; }
  Consumable* GetConsumable() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
ENGINE_ENUM_NAMES(Consumable::ConsumableTypes, Wood, Branch, Stone, Iron, Skin, RawMeat, QuestItem,
                  Feather)
