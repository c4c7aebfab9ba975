#include "player/bonfire/BonfireWarmZone.h"

#include "engine/data/FieldCodec.h"

void BonfireWarmZone::Fields(engine::FieldVisitor& v) {
  v.Field("_bonfire", bonfire_);
  v.Field("_health", health_);
}
