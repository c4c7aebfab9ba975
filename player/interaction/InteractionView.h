#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/interaction/InteractionTypes.h"

// Stand-in: the HUD's action button. So far only its press and release events
// exist; the caption, the press handling and the hand-over of drags to the
// touch-look field come with interaction.
class InteractionView : public engine::Component {
 public:
  static inline engine::Event<InteractionTypes> OnInteractionButtonPressed;
  static inline engine::Event<InteractionTypes> OnInteractionButtonReleased;
};
