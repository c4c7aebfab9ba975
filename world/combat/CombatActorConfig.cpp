/*
 * Binds the fighting data to its asset field names and reports numbers that are NaN or infinite,
 * each under its full path.
 */
#include "world/combat/CombatActorConfig.h"

#include <cmath>

#include "engine/data/FieldCodec.h"

void CombatActorData::Fields(engine::FieldVisitor& v) {
  v.Field("Threat", Threat);
  v.Field("AttackUntilLowHealth", AttackUntilLowHealth);
  v.Field("AttackRange", AttackRange);
}

void CombatActorData::Check(engine::FieldContext& ctx, std::string_view at) const {
  // With `at` = "Data", a NaN Threat is reported at "Data.Threat"; the tests are independent, so
  // one pass can report several fields.
  const std::string prefix = std::string(at) + ".";
  if (!std::isfinite(Threat)) ctx.ErrorAt(prefix + "Threat", "must be a finite number");
  if (!std::isfinite(AttackUntilLowHealth)) ctx.ErrorAt(prefix + "AttackUntilLowHealth", "must be a finite number");
  if (!std::isfinite(AttackRange)) ctx.ErrorAt(prefix + "AttackRange", "must be a finite number");
}

void CombatActorConfig::Fields(engine::FieldVisitor& v) { v.Field("Data", Data); }
