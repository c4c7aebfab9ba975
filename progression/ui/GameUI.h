#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "world/breaking/BreakableView.h"

class PlayerManager;

// Stand-in: the in-game HUD. So far the pause button's event, the hub's
// set-up, the inventory button's visibility (a flag) and the dialog calls;
// the HUD itself (buttons, panels, tutorial handling) comes with the screens.
class GameUI : public engine::Component {
 public:
  static inline engine::Event<> OnPauseClick;

  void Init(PlayerManager* player) { (void)player; }
  void HideInventoryButton() { isInventoryButtonShown_ = false; }
  void ShowInventoryButton() { isInventoryButtonShown_ = true; }
  bool IsInventoryButtonShown() const { return isInventoryButtonShown_; }
  void OnOpenCofirmationWindow() {}
  void OnCloseConfirmationWindow() {}
  BreakableView* BreakView() const { return GetComponentInChildren<BreakableView>(true); }

 private:
  bool isInventoryButtonShown_ = true;
};
