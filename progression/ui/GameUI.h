#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "world/breaking/BreakableView.h"

class PlayerManager;

// Stand-in: the in-game HUD. So far the pause button's event, the hub's
// set-up, the inventory and cook buttons' visibility (flags) and the dialog
// calls;
// the HUD itself (buttons, panels, tutorial handling) comes with the screens.
class GameUI : public engine::Component {
 public:
  static inline engine::Event<> OnPauseClick;
  // The cook button at a burning bonfire.
  static inline engine::Event<> OnCookClick;

  void Init(PlayerManager* player) { (void)player; }
  void HideInventoryButton() { isInventoryButtonShown_ = false; }
  void ShowInventoryButton() { isInventoryButtonShown_ = true; }
  bool IsInventoryButtonShown() const { return isInventoryButtonShown_; }
  void ShowCookButton() { isCookButtonShown_ = true; }
  void HideCookButton() { isCookButtonShown_ = false; }
  bool IsCookButtonShown() const { return isCookButtonShown_; }
  void OnOpenCofirmationWindow() {}
  void OnCloseConfirmationWindow() {}
  BreakableView* BreakView() const { return GetComponentInChildren<BreakableView>(true); }

 private:
  bool isInventoryButtonShown_ = true;
  bool isCookButtonShown_ = false;
};
