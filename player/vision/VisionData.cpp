/*
 * Hands each VisionData member to a field visitor under its own name.
 */
#include "player/vision/VisionData.h"

#include "engine/data/FieldCodec.h"

void VisionData::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Layer", Layer);
  v.Field("UpdateType", UpdateType);
  v.Field("Length", Length);
  v.Field("Active", Active);
}
