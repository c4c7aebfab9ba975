#pragma once

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "world/breaking/BreakableView.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class Image;
}  // namespace engine

class BuildingControlView;
class InteractionView;
class PickupView;
class PlayerManager;

// The in-game HUD's button layer: the inventory, shop, pause and cook
// buttons, the overweight icon beside the inventory button, and the slots of
// the action button, the building controls, the break bar and the pick-up
// bar. It hides and shows its buttons as the inventory, the shop, the pause
// window, a time skip, the building mode, a dialog and the tutorial come and
// go (the HUD's canvas itself is off while the inventory window, the pause
// window or a time skip is up), and it opens the pause window from its pause
// button, from Escape on the desktop (when the cursor is already free) and
// when the application is minimised.
//
// The inventory and shop buttons are only shown while neither the inventory
// nor the shop is open; the shop, pause and cook buttons never while the
// tutorial runs.
class GameUI : public engine::Component, public IPausable, public IEventable, public ITutoriable {
 public:
  static inline engine::Event<> OnPauseClick;
  // The cook button at a burning bonfire.
  static inline engine::Event<> OnCookClick;

  // The overweight icon shows from this load (carried / limit) on; above
  // kOverWeightLoad it takes the overweight colour.
  static constexpr float kCloseToOverWeightLoad = 0.9f;
  static constexpr float kOverWeightLoad = 1.0f;

  // From the player hub: the action button, the building controls and the
  // pick-up bar are found among the HUD's children.
  void Init(PlayerManager* player);

  // The buttons' taps.
  void OnInventoryButtonPressed();
  void OnShopButtonPressed();
  void OnPauseButtonPressed();
  void OnCookClicked();
  // Opens the pause window, then tells the game it paused (OnPauseClick).
  void OnStartPause();
  // The application lost focus or was paused (true; false when it comes
  // back): the pause window opens unless it, an advertisement or the
  // game-over window is up already.
  void OnGameMinimized(bool minimized);

  // The inventory, shop and cook buttons off; the inventory and shop
  // buttons on again (the look ray shows the cook button).
  void HideInventoryButton();
  void ShowInventoryButton();
  // A dialog over the game: the HUD's buttons and the action button step
  // aside while it is up.
  void OnOpenCofirmationWindow();
  void OnCloseConfirmationWindow();
  // The inventory window (or aim mode, which covers the same buttons)
  // opened or closed: the buttons only (the inventory window's own
  // announcement also switches the HUD's canvas).
  void OnOpenInventory();
  void OnCloseInventory();
  // The look ray at a burning bonfire.
  void ShowCookButton();
  void HideCookButton();

  // What the HUD shows now.
  bool IsInventoryButtonShown() const { return IsShown(inventoryButton_); }
  bool IsShopButtonShown() const { return IsShown(shopButton_); }
  bool IsPauseButtonShown() const { return IsShown(pauseButton_); }
  bool IsCookButtonShown() const { return IsShown(cookButton_); }
  bool IsInteractionButtonShown() const;
  bool IsOverWeightIconShown() const;
  // Whether the shown icon is in the overweight colour (above the limit).
  bool IsOverWeightIconOver() const { return isOverWeight_; }
  engine::Color OverWeightIconColor() const;
  bool IsCanvasEnabled() const;
  bool IsRaycasterEnabled() const;
  engine::SceneObject* InventoryButton() const { return inventoryButton_.Get(); }
  engine::SceneObject* Cook() const { return cookButton_.Get(); }
  BreakableView* BreakView() const { return breakableView_.Get(); }

  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnInventoryButtonPressed", &GameUI::OnInventoryButtonPressed);
    calls.Add("OnShopButtonPressed", &GameUI::OnShopButtonPressed);
    calls.Add("OnPauseButtonPressed", &GameUI::OnPauseButtonPressed);
    calls.Add("OnCookClicked", &GameUI::OnCookClicked);
  }
  void Fields(engine::FieldVisitor& v);

 private:
  static bool IsShown(const engine::Ref<engine::SceneObject>& button);
  static void SetShown(const engine::Ref<engine::SceneObject>& button, bool shown);
  void SetInteractionButton(bool shown);
  void SetCanvas(bool enabled, bool withRaycaster);
  // Whether Escape may open the pause window now: its button is up on a
  // live HUD and the cursor is free.
  bool IsPauseAtHand() const;

  // The subscriptions.
  void OnInventoryWindowOpened();
  void OnInventoryWindowClosed();
  void OnHudOff();
  void OnHudOn();
  void OnFinishSkipping();
  void OnChangeWeight(float load);

  engine::Ref<engine::Canvas> gameUICanvas_;
  engine::Ref<engine::GraphicRaycaster> gameUIRaycaster_;
  engine::Ref<engine::SceneObject> inventoryButton_;
  engine::Ref<engine::Image> inventoryOverWeightIcon_;
  engine::Color closeToOverWeightColor_ = engine::Color::White();
  engine::Color overWeightColor_ = engine::Color::White();
  engine::Ref<engine::SceneObject> shopButton_;
  engine::Ref<engine::SceneObject> pauseButton_;
  engine::Ref<engine::SceneObject> cookButton_;
  engine::Ref<BreakableView> breakableView_;

  engine::Ref<PlayerManager> player_;
  engine::Ref<InteractionView> interactionButton_;
  engine::Ref<BuildingControlView> buildingView_;
  engine::Ref<PickupView> pickupView_;

  bool isTutorialState_ = false;
  bool isInventoryOpen_ = false;        // the inventory window, the shop or aim
  bool isInventoryWindowOpen_ = false;  // the inventory window itself
  bool isPauseAtHand_ = false;          // as of the end of the last frame
  bool isOverWeight_ = false;
};
