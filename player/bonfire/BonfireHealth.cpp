#include "player/bonfire/BonfireHealth.h"

#include "engine/data/FieldCodec.h"

void BonfireHealth::Fields(engine::FieldVisitor& v) {
  v.Field("_currentHealth", currentHealth_);
  v.Field("_maxHealth", maxHealth_);
}
