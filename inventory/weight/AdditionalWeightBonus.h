#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the rewarded weight bonus. So far only its two announcements
// exist (the inventory's handler listens to them); the offer, the reward, the
// timer and the ads record come with the bonus itself.
class AdditionalWeightBonus : public engine::Component {
 public:
  static inline engine::Event<float> OnAddAdditionalWeight;
  static inline engine::Event<> OnRemoveAdditionalWeight;
};
