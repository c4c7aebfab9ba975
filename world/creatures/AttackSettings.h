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

  void Fields(engine::FieldVisitor& v);
};

}  // namespace AI

// A species' strike (inside its AnimalConfig): reach in metres, the full
// width of the strike cone in degrees, seconds between strikes, the damage.
struct AttackSettings {
  float Range = 1.5f;
  float Angle = 90.0f;
  float Cooldown = 1.5f;
  AI::DamageProvider DamageProvider;

  void Fields(engine::FieldVisitor& v);
};
