#pragma once

#include "engine/data/FieldVisitor.h"

// How a species moves (inside its AnimalConfig): metres per second, metres.
struct MovementSettings {
  float WalkSpeed = 1.5f;
  float RunSpeed = 5.0f;
  // How far a fleeing creature runs from its threat at a time.
  float RunAwayDistance = 15.0f;
  // The search radius when a wanted point is snapped to the navigation mesh.
  float RequiredClosenessToSamplePoint = 5.0f;

  void Fields(engine::FieldVisitor& v);
};
