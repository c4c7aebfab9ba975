#pragma once

#include "engine/core/Ref.h"
#include "inventory/items/Item.h"

// A weapon, or its ammunition: ammunition is a Weapon whose ItemType is
// Ammunition (its WeaponType names the weapon it is for).
class Weapon : public Item {
 public:
  enum class WeaponTypes { Knife = 0, Bow = 1, Pistol = 2, Rifle = 3 };

  WeaponTypes WeaponType = WeaponTypes::Knife;
  engine::Ref<Item> Bullet;      // the ammunition this weapon fires
  int ConditionLossPerShot = 0;  // signed condition change per shot (wear is negative)
  float Damage = 0.0f;

  Item* GetItem() override { return this; }
  Weapon* GetWeapon() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
ENGINE_ENUM_NAMES(Weapon::WeaponTypes, Knife, Bow, Pistol, Rifle)
