/*
 * Presents the template reference and the ID to the field visitor by name.
 */
#include "world/creatures/SimpleSpawnInfo.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/Template.h"

namespace AI {

void SimpleSpawnInfo::Fields(engine::FieldVisitor& v) {
  v.Field("_gameObject", _gameObject);
  v.Field("ID", ID);
}

}  // namespace AI
