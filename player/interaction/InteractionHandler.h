#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/interaction/InteractionTypes.h"
#include "player/interaction/InteractionView.h"
#include "player/vision/Vision.h"

class PlayerManager;
class BreakHandler;
class PlayerHandsView;
class InventoryManager;

// Stand-in: carries out the action button's kind. So far it keeps the parts
// the hub gives it and the current kind; the actions themselves, the expiry of
// kinds the look ray stops refreshing and the tutorial's limits come with
// interaction.
class InteractionHandler : public engine::Component {
 public:
  void Init(PlayerManager* player, InteractionView* view, BreakHandler* breakHandler,
            Vision* vision, PlayerHandsView* hands, InventoryManager* inventory) {
    view_ = view;
    vision_ = vision;
    (void)player, (void)breakHandler, (void)hands, (void)inventory;
  }
  void SetInteractionType(InteractionTypes type) { currentInteractionType_ = type; }
  InteractionTypes CurrentInteractionType() const { return currentInteractionType_; }
  InteractionView* View() const { return view_.Get(); }

 private:
  engine::Ref<InteractionView> view_;
  engine::Ref<Vision> vision_;
  InteractionTypes currentInteractionType_ = InteractionTypes::Empty;
};
