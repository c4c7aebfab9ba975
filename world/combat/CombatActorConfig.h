#pragma once

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "world/combat/CombatActorData.h"

// The default fighting data of an actor that has none assigned (the
// player's, say). An asset, read only; data with a threat or range that is
// not a finite number keeps its file from loading.
class CombatActorConfig : public engine::Asset {
 public:
  CombatActorData Data;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx) { Data.Check(ctx, "Data"); }
};
