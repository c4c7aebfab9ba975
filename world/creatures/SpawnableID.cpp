/*
 * Presents the record's number to the field visitor as "ID".
 */
#include "world/creatures/SpawnableID.h"

#include "engine/data/FieldCodec.h"

namespace AI {

void SpawnableID::Fields(engine::FieldVisitor& v) { v.Field("ID", ID); }

}  // namespace AI
