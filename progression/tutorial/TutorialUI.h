#pragma once

#include "engine/scene/Component.h"

// Stand-in: the tutorial runner. Only the state record's block settings and
// its HUD switches exist so far; the state list, the lesson presentation and
// the broadcasts to ITutoriable components come with the tutorial itself.
class TutorialUI : public engine::Component {
 public:
  // What a tutorial state switches off while it runs.
  struct BlockSettings {
    bool Movement = false;            // blocks moving
    bool Rotation = false;            // blocks looking
    bool Time = false;                // stops the clock
    float TimeTutorialScale = 1.0f;   // the clock's speed while not stopped
  };

  // Which HUD parts a tutorial state shows.
  struct UISettings {
    bool isInventoryButtonEnabled = false;
    bool isHotbarEnabled = false;
    bool isTimePanelEnabled = false;
    bool isInteractionButtonEnabled = false;
    bool isNavigationPanelEnabled = false;
  };

  // One authored tutorial state (so far only its HUD switches and block
  // settings).
  struct TutorialStateSetting {
    UISettings UI;
    BlockSettings Block;
  };
};
