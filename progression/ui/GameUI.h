#pragma once

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "world/breaking/BreakableView.h"

class PlayerManager;

// Stand-in: the in-game HUD. So far the pause button's event, the hub's
// set-up, the dialog calls, the cook button's visibility (a flag), the
// inventory button (a tap asks the hub to open the inventory) and the shop
// button above it (a tap asks the hub to open the shop); both are hidden
// while the hub hides them (building) and while the inventory or the shop is
// open, and the shop button also while the tutorial runs.
// The other buttons, the overweight icon, the panels and the tutorial's
// handling come with the screens.
class GameUI : public engine::Component, public IEventable, public ITutoriable {
 public:
  static inline engine::Event<> OnPauseClick;
  // The cook button at a burning bonfire.
  static inline engine::Event<> OnCookClick;

  void Init(PlayerManager* player) { (void)player; }
  void HideInventoryButton() {
    isInventoryButtonShown_ = false;
    ShowButton();
  }
  void ShowInventoryButton() {
    isInventoryButtonShown_ = true;
    ShowButton();
  }
  bool IsInventoryButtonShown() const { return isInventoryButtonShown_; }
  // Whether the shop button is on screen.
  bool IsShopButtonShown() const;
  void ShowCookButton() { isCookButtonShown_ = true; }
  void HideCookButton() { isCookButtonShown_ = false; }
  bool IsCookButtonShown() const { return isCookButtonShown_; }
  engine::SceneObject* InventoryButton() const { return inventoryButton_.Get(); }
  // The inventory button's tap.
  void OnInventoryButtonPressed();
  // The inventory window (or aim mode, which covers the same buttons)
  // opened or closed.
  void OnOpenInventory();
  void OnCloseInventory();
  // The shop button's tap.
  void OnShopButtonPressed();
  void OnOpenCofirmationWindow() {}
  void OnCloseConfirmationWindow() {}
  BreakableView* BreakView() const { return GetComponentInChildren<BreakableView>(true); }

  void SetEvents() override;
  void ClearEvents() override;
  // The tutorial keeps the shop button hidden from its start to its end.
  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override { (void)setting; }
  void OnFinishTutorial() override;
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnInventoryButtonPressed", &GameUI::OnInventoryButtonPressed);
    calls.Add("OnShopButtonPressed", &GameUI::OnShopButtonPressed);
  }
  void Fields(engine::FieldVisitor& v);

 private:
  void OnOpenShop();
  void OnCloseShop();
  void ShowButton();

  engine::Ref<engine::SceneObject> inventoryButton_;
  engine::Ref<engine::SceneObject> shopButton_;
  bool isInventoryButtonShown_ = true;
  bool isCookButtonShown_ = false;
  bool isInventoryOpen_ = false;
  bool isShopOpen_ = false;
  bool isTutorial_ = false;
};
