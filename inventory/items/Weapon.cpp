/*
 * Passes a weapon's type, ammunition, wear and damage to a visitor, base fields first.
 */
#include "inventory/items/Weapon.h"

#include "engine/data/FieldCodec.h"

void Weapon::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("WeaponType", WeaponType);
  v.Field("Bullet", Bullet);
  v.Field("ConditionLossPerShot", ConditionLossPerShot);
  v.Field("Damage", Damage);
}
