#pragma once

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

// How the view turns: the drag sensitivity, the smoothing and the strength of
// the aim assist. An authored asset.
class CameraControlSettings : public engine::Asset {
 public:
  // Degrees of turn for one pixel of drag when the player's sensitivity
  // setting is 5 (of 1..10); other levels scale it.
  float Sensivity = 0.2f;
  // Slerp speed per second towards the target rotations.
  float Smoothness = 10.0f;
  float PCVersionMultiplier = 8.0f;
  // The aim assist divides the angle error by these: larger is a weaker pull.
  float BreakableAimHelpForce = 50.0f;
  float ShotAimHelpForce = 10.0f;

  void Fields(engine::FieldVisitor& v);
};
