/*
 * Ties the movement and fall values to the names they have in the authored data, so a changed
 * string no longer matches existing data.
 */
#include "player/movement/MovementControlSettings.h"

#include "engine/data/FieldCodec.h"

void MovementControlSettings::Fields(engine::FieldVisitor& v) {
  v.Field("DefaultSpeed", DefaultSpeed);
  v.Field("BackSpeed", BackSpeed);
  v.Field("StrafeSpeed", StrafeSpeed);
  v.Field("RunMultiplier", RunMultiplier);
  v.Field("MinTimeToFalling", MinTimeToFalling);
  v.Field("MinForceToFalling", MinForceToFalling);
  v.Field("FallingDamagePerForce", FallingDamagePerForce);
}
