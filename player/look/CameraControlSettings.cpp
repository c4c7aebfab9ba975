/*
 * Registers the look settings by name; the two aim assist forces, which serve as divisors, go
 * through NonZero.
 */
#include "player/look/CameraControlSettings.h"

#include "engine/data/FieldCodec.h"

void CameraControlSettings::Fields(engine::FieldVisitor& v) {
  v.Field("Sensivity", Sensivity);
  v.Field("Smoothness", Smoothness);
  v.Field("PCVersionMultiplier", PCVersionMultiplier);
  v.NonZero("BreakableAimHelpForce", BreakableAimHelpForce);
  v.NonZero("ShotAimHelpForce", ShotAimHelpForce);
}
