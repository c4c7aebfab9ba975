#pragma once

#include "engine/data/FieldVisitor.h"
#include "world/creatures/DamageProvider.h"

// A species' strike (inside its AnimalConfig): reach in metres, the full
// width of the strike cone in degrees, seconds between strikes, the damage.
struct AttackSettings {
  float Range = 1.5f;
  float Angle = 90.0f;
  float Cooldown = 1.5f;
  AI::DamageProvider DamageProvider;

  void Fields(engine::FieldVisitor& v);
};
