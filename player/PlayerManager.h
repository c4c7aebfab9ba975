#pragma once

#include <memory>
#include <string>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "player/controls/PCInputHelper.h"
#include "world/building/BuildingTypes.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

namespace AI {
class DamageSenseTargetSupplier;
}

class BreakHandler;
class BreakableView;
class BuildingHandler;
class ControllerSettingsUI;
class ExchangeResourceManager;
class GameOverUI;
class GameUI;
class HealthController;
class InteractionHandler;
class InventoryManager;
class InventoryView;
class ItemsContainer;
class MessagesUI;
class MobileController;
class PauseUI;
class PlayerHandsView;
class PlayerTemperature;
class RigidbodyFirstPersonController;
class ShootHandler;
class ShopUI;
class SleepHandler;
class SleepUI;
class TimeSkipUI;
class Vision;

// Sits on the player's root object in a game scene. At Awake it instantiates
// the inventory and every in-game canvas from its templates under one "UI"
// holder (the inventory's screens move there too), then hands each part of
// the player the others it needs; the accessors below are null when the
// scene lacks that part. In its first frame it starts the clock and then has
// the save system load the game, so everything that listens to loading can
// rely on the clock running. Afterwards it only switches input, look rays and
// breaking on and off as windows, skips, aiming and building come and go.
// Thoughts and pop-ups go through it, never straight to the message canvas.
class PlayerManager : public SingletonBehaviour<PlayerManager>, public IPausable, public IEventable {
 public:
  // What the hub built or found (null when the scene lacks it).
  MobileController* MobileFpsController() const;
  RigidbodyFirstPersonController* Controller() const;
  PlayerTemperature* Temperature() const;
  // Whether a creature is attacking the player.
  bool IsUnderAttack() const;
  // The cursor helper of the keyboard-and-mouse path.
  PCInputHelper* PCInput() { return &pcInputHelper_; }
  InventoryManager* Inventory() const;
  InventoryView* GetInventoryView() const;
  ::PauseUI* PauseUI() const;
  SleepHandler* Sleep() const;
  ::ShopUI* ShopUI() const;
  ControllerSettingsUI* ControlUI() const;
  HealthController* Health() const;
  BreakableView* BreakView() const;
  ::GameUI* GameUI() const;
  MessagesUI* MessageUI() const;
  ::TimeSkipUI* TimeSkipUI() const;
  GameOverUI* GameOverView() const;
  ::SleepUI* SleepUI() const;
  Vision* GetVision() const;
  BreakHandler* GetBreakHandler() const;
  PlayerHandsView* GetHandsView() const;
  InteractionHandler* GetInteraction() const;
  BuildingHandler* GetBuildingHandler() const;
  // The holder of the in-game UI ("UI").
  engine::SceneObject* UIHolder() const;

  // A character thought; dropped within the first second of play.
  void Thought(const std::string& message);
  // The plus-or-minus item toast.
  void ResourceThought(const std::shared_ptr<engine::Sprite>& icon, int count);
  // The coin pop-up.
  void MoneyThought(int count);

  void TryOpenInventory();
  void TryCloseInventory();
  void TryOpenShop();
  // Opens the inventory beside a world container.
  void TryToOpenContainer(ItemsContainer* container);

  // Movement input, breaking and every look ray off / on.
  void DisableActivity();
  void EnableActivity();
  // The look's rotation input and the mover off / on.
  void DisableMovementInput();
  void EnableMovementInput();

  // The building mode.
  void OnStartBuilding(BuildingTypes type);
  void OnCancelBuilding();
  // True when the craft of the structure started; it is built once the time
  // skip of that craft ends.
  bool OnApproveBuilding();

  // Around a confirmation dialog (the scene-exit trigger uses these).
  void OnOpenConfirmationWindow();
  void OnCloseConfirmationWindow();

  void Start() override;
  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  void Initialize();
  void InitializeUI();
  void InitializeMovement();
  void GetComponents();
  void InitializeComponents();
  // Instantiates a template under the holder (null, logged, without one).
  engine::SceneObject* Create(const engine::Ref<engine::Template>& original, const char* what,
                              engine::Transform* parent);

  // The modes.
  void OnInventoryOpened();
  void OnInventoryClosed();
  void OnStartSkip();
  void OnFinishSkip();
  void OnStartAim();
  void OnFinishAim();
  void OnPlayerDied();
  void BuildCraftedItem();

  // Object templates.
  engine::Ref<engine::Template> inventoryPrefab_;
  engine::Ref<engine::Template> messageUIPrefab_;
  engine::Ref<engine::Template> gameUIPrefab_;
  engine::Ref<engine::Template> timeSkipUIPrefab_;
  engine::Ref<engine::Template> pauseUIPrefab_;
  engine::Ref<engine::Template> controlUIPrefab_;
  engine::Ref<engine::Template> gameOverUIPrefab_;
  engine::Ref<engine::Template> sleepUIPrefab_;
  engine::Ref<engine::Template> shopUIPrefab_;

  // Built or found at creation.
  engine::Ref<InventoryManager> inventory_;
  PCInputHelper pcInputHelper_;
  engine::Ref<RigidbodyFirstPersonController> controller_;
  engine::Ref<MobileController> mobileFpsController_;
  engine::Ref<BreakHandler> breakHandler_;
  engine::Ref<InventoryView> inventoryView_;
  engine::Ref<Vision> vision_;
  engine::Ref<InteractionHandler> interaction_;
  engine::Ref<ShootHandler> shoot_;
  engine::Ref<SleepHandler> sleepHandler_;
  engine::Ref<PlayerTemperature> temperature_;
  engine::Ref<HealthController> health_;
  engine::Ref<AI::DamageSenseTargetSupplier> damageSense_;
  engine::Ref<PlayerHandsView> handsView_;
  engine::Ref<ExchangeResourceManager> resourceView_;
  engine::Ref<BuildingHandler> buildHandler_;
  engine::Ref<::GameUI> gameUI_;
  engine::Ref<::TimeSkipUI> timeSkipUI_;
  engine::Ref<MessagesUI> messageUI_;
  engine::Ref<::PauseUI> pauseUI_;
  engine::Ref<ControllerSettingsUI> controlUI_;
  engine::Ref<GameOverUI> gameOverUI_;
  engine::Ref<::SleepUI> sleepUI_;
  engine::Ref<::ShopUI> shopUI_;
  engine::Ref<engine::SceneObject> uiHolder_;
};
