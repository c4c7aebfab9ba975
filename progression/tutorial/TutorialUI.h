#pragma once

#include "engine/scene/Component.h"

// Stand-in: the tutorial runner. Only the state record's clock-related block
// settings exist so far; the state list, the lesson presentation and the
// broadcasts to ITutoriable components come with the tutorial itself.
class TutorialUI : public engine::Component {
 public:
  // What a tutorial state switches off while it runs.
  struct BlockSettings {
    bool Movement = false;            // blocks moving
    bool Rotation = false;            // blocks looking
    bool Time = false;                // stops the clock
    float TimeTutorialScale = 1.0f;   // the clock's speed while not stopped
  };

  // One authored tutorial state (so far only its block settings).
  struct TutorialStateSetting {
    BlockSettings Block;
  };
};
