#pragma once

#include <string>
#include <string_view>

#include "engine/data/FieldVisitor.h"

namespace engine {
class FieldContext;
}

// How one combat actor fights: authored per species (in the species asset)
// or in a CombatActorConfig.
struct CombatActorData {
  // How dangerous the actor is: actors flee from more threatening ones and
  // hunt less threatening ones. Finite.
  float Threat = 0.0f;
  // Normalised health (0 to 1) at or below which the actor stops attacking
  // and only hides (or does nothing).
  float AttackUntilLowHealth = 0.0f;
  // Metres to the victim within which the goal becomes Attack.
  float AttackRange = 0.0f;

  void Fields(engine::FieldVisitor& v);
  // Reports values the goal choice cannot work with (a threat or range that
  // is not a finite number) at the fields below `at` ("Data").
  void Check(engine::FieldContext& ctx, std::string_view at) const;
};
