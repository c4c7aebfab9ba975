#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

// Stand-in: a shelter the player sleeps in. So far it is always intact and
// it offers the sleep by itself: when the player walks into its trigger
// collider it opens the sleep dialog (unless the player is rested or under
// attack, which it answers with a thought, as the action button would). The
// record, the hourly wear, the worn models and the collapse come with
// shelters; once the look ray and the action button offer the sleep, the
// trigger's offer is switched off in the data (`_offerSleepOnEnter`).
class Shelter : public engine::Component {
 public:
  // Game minutes of sleep that a player needs before he may lie down: a
  // recovery time of this or less is refused.
  static constexpr int MinimumSleepTime = 15;

  // The condition as a share of full, 0 to 1.
  float Condition() const { return 1.0f; }

  void OnTriggerEnter(engine::Collider& other) override;

  void Fields(engine::FieldVisitor& v);

 private:
  bool offerSleepOnEnter_ = true;
};
