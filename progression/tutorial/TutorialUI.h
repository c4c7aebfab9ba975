#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// Stand-in: the tutorial runner. Only the parts of the state record that the
// clock and the controls read exist so far (the block settings and the point
// to look at); the state list, the lesson presentation and the broadcasts to
// ITutoriable components come with the tutorial itself.
class TutorialUI : public engine::Component {
 public:
  // What a tutorial state switches off while it runs.
  struct BlockSettings {
    bool Movement = false;            // blocks moving
    bool Rotation = false;            // blocks looking
    bool Time = false;                // stops the clock
    float TimeTutorialScale = 1.0f;   // the clock's speed while not stopped
  };

  // One authored tutorial state (so far only what the clock and the
  // controls read).
  struct TutorialStateSetting {
    bool IsNeedToLookAtSomething = false;  // turn the player towards LookPoint
    engine::Ref<engine::Transform> LookPoint;
    BlockSettings Block;
  };
};
