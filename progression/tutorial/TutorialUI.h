#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "player/interaction/InteractionTypes.h"
#include "player/needs/NeedState.h"

class Item;

// Stand-in: the tutorial runner. Only the parts of the state record that the
// clock, the HUD, the controls, the interaction and the inventory window
// read exist so far (the block settings, the HUD and inventory switches with
// the one item a drag may move, the
// point to look at and the allowed kind of the action button); the state
// list, the lesson
// presentation and the broadcasts to ITutoriable components come with the
// tutorial itself.
class TutorialUI : public engine::Component {
 public:
  // What a tutorial state switches off while it runs.
  struct BlockSettings {
    bool Movement = false;            // blocks moving
    bool Rotation = false;            // blocks looking
    bool Time = false;                // stops the clock
    float TimeTutorialScale = 1.0f;   // the clock's speed while not stopped
    NeedState Needs = NeedState::None;  // which need bars the HUD shows
  };

  // Which HUD parts a tutorial state shows.
  struct UISettings {
    bool isInventoryButtonEnabled = false;
    bool isHotbarEnabled = false;
    bool isTimePanelEnabled = false;
    bool isInteractionButtonEnabled = false;
    bool isNavigationPanelEnabled = false;
  };

  // What a tutorial state allows in the inventory window.
  struct InventorySettings {
    bool CloseInventory = true;  // the close button
    bool Trash = true;           // the trash target
    bool Craft = true;           // the craft window
    // The only item the player may drag in this state (none: any item).
    engine::Ref<Item> TutorialItemToInteract;
  };

  // One authored tutorial state (so far only what the clock, the HUD, the
  // controls and the inventory window read).
  struct TutorialStateSetting {
    UISettings UI;
    InventorySettings Inventory;
    bool IsNeedToLookAtSomething = false;  // turn the player towards LookPoint
    engine::Ref<engine::Transform> LookPoint;
    BlockSettings Block;
    // The only kind of the action button that acts in this state.
    InteractionTypes InteractionType = InteractionTypes::Empty;
  };
};
