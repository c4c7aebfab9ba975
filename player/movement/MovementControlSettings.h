#pragma once

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

// How the player's body moves and how falls hurt. An authored asset: every
// value comes from the data.
class MovementControlSettings : public engine::Asset {
 public:
  float DefaultSpeed = 0.0f;  // forward, metres per second
  float BackSpeed = 0.0f;
  float StrafeSpeed = 0.0f;
  float RunMultiplier = 0.0f;  // the sprint factor
  // Seconds in the air before a landing can hurt.
  float MinTimeToFalling = 0.0f;
  // The downward speed at landing (metres per second) above which it hurts.
  float MinForceToFalling = 0.0f;
  // Health lost per metre per second of downward speed.
  float FallingDamagePerForce = 0.0f;

  void Fields(engine::FieldVisitor& v);
};
