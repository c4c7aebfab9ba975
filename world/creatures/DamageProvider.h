#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

class InventoryManager;

namespace AI {

// Where a strike's damage comes from: a fixed value, or the weapon the
// player holds (for attackers that stand in for the player).
struct DamageProvider {
  bool _getFromPlayerWeapon = false;
  float _overrideDamage = 0.0f;
  // The player's inventory, found through the player hub on first use.
  engine::Ref<InventoryManager> _inventoryManager;

  // `_overrideDamage`; or, from the player's weapon, the Damage of the
  // weapon in the active slot, and 0 with the error "There is no weapon in
  // active slot" when the slot holds anything else or nothing.
  float GetDamage();

  void Fields(engine::FieldVisitor& v);
};

}  // namespace AI
