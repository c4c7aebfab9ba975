#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/items/Weapon.h"
#include "player/controls/PCInputHelper.h"
#include "progression/tutorial/PlayerActionsTypes.h"

namespace engine {
class Camera;
}
class InventoryManager;
class ContainerItemsManager;
class ContainerItemsView;
class TemperatureController;

// The inventory window: a full-screen canvas over the game with the
// backpack grid and its filter tabs, the clothes around the character
// preview, the trash target, the coin balance and the felt temperature, and
// the craft window or an open container's panel beside them.
//
// Open and closed are announced (OnOpenInventory, OnCloseInventory) to most
// of the game, which pauses or hides while the window is up; the cursor is
// free while it is open. Opening fades the background in (BackgroundAlpha
// over AnimationTime seconds) and grows the window's panels from nothing,
// one PanelDelayStep after the other; closing is at once. The canvas and
// its pointer input are off while the window is closed.
//
// The tutorial may forbid opening, closing or the craft window (the three
// gates, all open unless the tutorial shuts them).
class InventoryView : public engine::Component, public IEventable, public ITutoriable {
 public:
  static constexpr float BackgroundAlpha = 0.4f;
  static constexpr float AnimationTime = 0.1f;
  static constexpr float PanelDelayStep = 0.02f;

  // The coin panel's position (screen pixels) and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionMoneyPanelClick;
  static inline engine::Event<PlayerActionsTypes> OnOpenInventoryAction;
  static inline engine::Event<PlayerActionsTypes> OnCloseInventoryAction;
  static inline engine::Event<> OnOpenInventory;
  static inline engine::Event<> OnCloseInventory;

  bool TutorialAccessOpen = true;
  bool TutorialAccessClose = true;
  bool TutorialCraftOpen = true;

  // The hub's cursor helper; the temperature need is found in the scene.
  void Init(const PCInputHelper& input);
  // The inventory at the scene's start: the window starts closed.
  void Init(InventoryManager* inventory, ContainerItemsManager* containerManager,
            ContainerItemsView* containerView);

  // The HUD's inventory button (through the hub) and the desktop keys.
  void OpenInventoryButtonPressed();
  // The window's close button, the hub, the start of building, the pause.
  void CloseInventoryButtonPressed();
  // Opens with a world container's panel (the hub opens the window after).
  void SetContainer(ItemsContainer* container);
  void TryToShow();
  void TryToHide();
  void Show();
  void Hide();

  // The ammunition of the held weapon while aiming.
  void ShowBulletsPanel();
  void HideBulletsPanel();
  void OnShoot();

  void OnMoneyPanelClick();
  void UpdateMoney(int money);
  void OnNewMinute(int minute);

  bool IsOpen() const { return isInventoryOpen_; }
  ItemsContainer* Container() const { return container_.Get(); }
  engine::Text* MoneyText() const { return moneyText_.Get(); }
  engine::Text* TemperatureText() const { return temperatureText_.Get(); }
  engine::Canvas* InventoryCanvas() const { return inventoryCanvas_.Get(); }

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OpenInventoryButtonPressed", &InventoryView::OpenInventoryButtonPressed);
    calls.Add("CloseInventoryButtonPressed", &InventoryView::CloseInventoryButtonPressed);
    calls.Add("OnMoneyPanelClick", &InventoryView::OnMoneyPanelClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void SwitchCanvas(bool on);
  void ShowTemperature();
  // The held weapon's ammunition count, when it is counted (bow, rifle).
  void CountBullets();
  void StopEffects();
  static void SetShown(engine::SceneObject* object, bool shown);
  static void Feedback(bool click, bool vibrate);

  engine::Ref<engine::Camera> inventoryCamera_;
  engine::Ref<CraftWindow> craftWindow_;
  engine::Ref<engine::Canvas> inventoryCanvas_;
  engine::Ref<engine::GraphicRaycaster> inventoryRaycaster_;
  engine::Ref<engine::Image> inventoryBackground_;
  engine::Ref<engine::Text> moneyText_;
  engine::Ref<engine::Text> temperatureText_;
  engine::Ref<engine::SceneObject> inventoryWindow_;
  engine::Ref<engine::SceneObject> closeInventoryButton_;
  engine::Ref<engine::SceneObject> bulletsPanel_;
  engine::Ref<engine::SceneObject> hotbarPanel_;
  engine::Ref<engine::SceneObject> filterPanel_;
  engine::Ref<engine::SceneObject> trash_;
  engine::Ref<engine::Image> bulletsIcon_;
  engine::Ref<engine::Text> bulletsCount_;

  PCInputHelper input_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<ContainerItemsManager> containerManager_;
  engine::Ref<ContainerItemsView> containerView_;
  engine::Ref<TemperatureController> temperature_;
  engine::Ref<ItemsContainer> container_;
  Weapon::WeaponTypes currentWeapon_ = Weapon::WeaponTypes::Knife;
  bool isInventoryOpen_ = false;
  bool eventsSet_ = false;
  std::vector<engine::RoutineHandle> effects_;
};
