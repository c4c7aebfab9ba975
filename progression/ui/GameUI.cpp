/*
 * Decides which in-game buttons are visible and whether the whole canvas draws and takes input, as
 * windows, pauses, time skips and the tutorial come and go. Two layers are kept apart: SetShown
 * switches single buttons, while SetCanvas switches everything at once. The open-inventory and
 * tutorial flags hold back buttons that a later call would otherwise show again. SetEvents ties
 * the handlers to the game's events and ClearEvents unties them.
 */
#include "progression/ui/GameUI.h"

#include "core/GameController.h"
#include "core/TimeSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"
#include "player/interaction/InteractionView.h"
#include "player/vision/PickupView.h"
#include "progression/ads/AdsSystem.h"
#include "progression/shop/ShopUI.h"
#include "progression/tutorial/TutorialUI.h"
#include "progression/ui/GameOverUI.h"
#include "progression/ui/PauseUI.h"
#include "world/building/BuildingControlView.h"

namespace {

constexpr float kButtonPopTime = 0.2f;

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

void GameUI::Init(PlayerManager* player) {
  // Must run before SetEvents, which reads the starting weight through this player.
  player_ = player;
  interactionButton_ = GetComponentInChildren<InteractionView>(true);
  buildingView_ = GetComponentInChildren<BuildingControlView>(true);
  pickupView_ = GetComponentInChildren<PickupView>(true);
  // A view already set through Fields is kept; the search only fills an empty reference.
  if (!breakableView_) breakableView_ = GetComponentInChildren<BreakableView>(true);
}

bool GameUI::IsShown(const engine::Ref<engine::SceneObject>& button) {
  const engine::SceneObject* object = button.Get();
  // Reads the button's own flag, so a button counts as shown even while the canvas is disabled.
  // IsPauseAtHand therefore tests the canvas separately.
  return object != nullptr && object->ActiveSelf();
}

void GameUI::SetShown(const engine::Ref<engine::SceneObject>& button, bool shown) {
  if (engine::SceneObject* object = button.Get()) object->SetActive(shown);
}

void GameUI::SetInteractionButton(bool shown) {
  if (InteractionView* view = interactionButton_.Get()) view->sceneObject().SetActive(shown);
}

bool GameUI::IsInteractionButtonShown() const {
  const InteractionView* view = interactionButton_.Get();
  return view != nullptr && view->sceneObject().ActiveSelf();
}

void GameUI::SetCanvas(bool enabled, bool withRaycaster) {
  if (engine::Canvas* canvas = gameUICanvas_.Get()) canvas->SetEnabled(enabled);
  // The inventory window's handlers pass false here, so the raycaster keeps the state it had
  // before.
  if (!withRaycaster) return;
  if (engine::GraphicRaycaster* raycaster = gameUIRaycaster_.Get()) raycaster->SetEnabled(enabled);
}

bool GameUI::IsCanvasEnabled() const {
  const engine::Canvas* canvas = gameUICanvas_.Get();
  return canvas != nullptr && canvas->Enabled();
}

bool GameUI::IsRaycasterEnabled() const {
  const engine::GraphicRaycaster* raycaster = gameUIRaycaster_.Get();
  return raycaster != nullptr && raycaster->Enabled();
}

// ---------------------------------------------------------------------------
// Buttons

void GameUI::OnInventoryButtonPressed() {
  if (engine::SceneObject* button = inventoryButton_.Get()) {
    StartRoutine(ZeltLibrary::PopScale(&button->transform(), kButtonPopTime, true));
  }
  if (PlayerManager* player = player_.Get()) player->TryOpenInventory();
}

void GameUI::OnShopButtonPressed() {
  if (engine::SceneObject* button = shopButton_.Get()) {
    StartRoutine(ZeltLibrary::PopScale(&button->transform(), kButtonPopTime, true));
  }
  if (PlayerManager* player = player_.Get()) player->TryOpenShop();
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

void GameUI::OnPauseButtonPressed() { OnStartPause(); }

void GameUI::OnCookClicked() { OnCookClick.Invoke(); }

void GameUI::OnStartPause() {
  PlayerManager* player = player_.Get();
  // The pause window opens first; OnPauseClick then reaches its subscribers, among them OnHudOff,
  // which disables the canvas and the raycaster.
  if (::PauseUI* pause = player != nullptr ? player->PauseUI() : nullptr) pause->Init();
  OnPauseClick.Invoke();
}

void GameUI::OnGameMinimized(bool minimized) {
  // Focus coming back (also when the game starts in a window) opens nothing.
  if (!minimized) return;
  PlayerManager* player = player_.Get();
  const ::PauseUI* pause = player != nullptr ? player->PauseUI() : nullptr;
  // A pause window that is already open is left alone rather than initialised a second time.
  if (pause != nullptr && pause->IsActive()) return;
  const AdsSystem* ads = AdsSystem::Instance();
  if (ads != nullptr && ads->AdIsShowing()) return;
  // After death the game-over window holds the game; a pause window over it
  // would resume play under it when closed.
  const GameOverUI* gameOver = player != nullptr ? player->GameOverView() : nullptr;
  if (gameOver != nullptr && gameOver->IsActive()) return;
  OnStartPause();
  // Play may have locked the cursor, and the pause window just opened needs a free one.
  if (player != nullptr) player->PCInput()->EnableMouseCursor();
}

// ---------------------------------------------------------------------------
// Button sets

void GameUI::HideInventoryButton() {
  SetShown(inventoryButton_, false);
  SetShown(shopButton_, false);
  // ShowInventoryButton does not bring this one back; only ShowCookButton does.
  SetShown(cookButton_, false);
}

void GameUI::ShowInventoryButton() {
  if (isInventoryOpen_) return;  // they come back when the inventory or shop closes
  SetShown(inventoryButton_, true);
  // In the tutorial the shop stays hidden while the inventory button still appears.
  SetShown(shopButton_, !isTutorialState_);
}

void GameUI::ShowCookButton() { SetShown(cookButton_, !isTutorialState_); }

void GameUI::HideCookButton() { SetShown(cookButton_, false); }

void GameUI::OnOpenCofirmationWindow() {
  HideInventoryButton();
  SetShown(pauseButton_, false);
  SetInteractionButton(false);
}

void GameUI::OnCloseConfirmationWindow() {
  engine::Log::Info("OnCloseConfirmationWindow");
  ShowInventoryButton();
  SetInteractionButton(true);
  SetShown(pauseButton_, !isTutorialState_);
}

void GameUI::OnOpenInventory() {
  // The shop's events are wired here too, so this flag means "inventory or shop open", unlike
  // isInventoryWindowOpen_.
  isInventoryOpen_ = true;
  HideInventoryButton();
}

void GameUI::OnCloseInventory() {
  // Must be cleared first, because ShowInventoryButton returns at once while it is set.
  isInventoryOpen_ = false;
  ShowInventoryButton();
}

// ---------------------------------------------------------------------------
// Pause

void GameUI::Pause() {
  // Cancelling the building mode shows the inventory buttons again: it goes
  // first, the buttons are hidden after it.
  if (BuildingControlView* building = buildingView_.Get(); building != nullptr && building->IsActive()) {
    building->CancelButtonClick();
  }
  HideInventoryButton();
  SetShown(pauseButton_, false);
  // Breaks off a pickup in progress before the interaction button goes.
  if (PickupView* pickup = pickupView_.Get()) pickup->OnBreakPickup();
  SetInteractionButton(false);
}

void GameUI::Resume() {
  // During the tutorial the buttons follow OnUpdateTutorialState, so closing a pause must not
  // bring back the full set.
  if (isTutorialState_) return;
  engine::Log::Info("Resume");
  SetShown(pauseButton_, true);
  ShowInventoryButton();
  SetInteractionButton(true);
}

// ---------------------------------------------------------------------------
// Escape on the desktop

bool GameUI::IsPauseAtHand() const {
  // The pause button's own flag is not enough. While time is skipped, for example, OnHudOff
  // disables the canvas and raycaster but leaves the button active, and Escape must not pause
  // then.
  return IsPauseButtonShown() && IsCanvasEnabled() && IsRaycasterEnabled() &&
         engine::Cursor::LockState() != engine::CursorLockMode::Locked;
}

void GameUI::Update() {
  // Escape first frees a locked cursor (the look does that); pressed again
  // with the cursor free and the pause button at hand since the last frame,
  // it is the pause button. A window that Escape closes this frame (the shop,
  // a puzzle) had the button hidden, so the same press does not pause.
  if (isPauseAtHand_ && engine::Input::GetKeyUp(engine::Key::Escape) && IsPauseAtHand()) {
    // Spends the stored state, so pausing again needs a fresh true from LateUpdate.
    isPauseAtHand_ = false;
    OnStartPause();
  }
}

// Stores this frame's result for the next Update. If a window closes on Escape in frame 10, the
// value stored in frame 9 was false, so a release seen in frame 10 does not pause even though the
// button is back.
void GameUI::LateUpdate() { isPauseAtHand_ = IsPauseAtHand(); }

// ---------------------------------------------------------------------------
// Tutorial

void GameUI::OnStartTutorial() {
  SetInteractionButton(false);
  SetShown(inventoryButton_, false);
  SetShown(shopButton_, false);
  SetShown(pauseButton_, false);
  SetShown(cookButton_, false);
  // From here until OnFinishTutorial, ShowInventoryButton, ShowCookButton and Resume read this
  // flag and hold back the shop, cook and pause buttons.
  isTutorialState_ = true;
}

void GameUI::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  SetInteractionButton(setting.UI.isInteractionButtonEnabled);
  // A step may allow the button while the inventory is open; it still stays hidden until then.
  SetShown(inventoryButton_, setting.UI.isInventoryButtonEnabled && !isInventoryOpen_);
  SetShown(shopButton_, false);
  SetShown(pauseButton_, false);
  SetShown(cookButton_, false);
}

void GameUI::OnFinishTutorial() {
  // Cleared before ShowInventoryButton, which would otherwise keep the shop button hidden.
  isTutorialState_ = false;
  SetInteractionButton(true);
  ShowInventoryButton();
  SetShown(pauseButton_, true);
}

// ---------------------------------------------------------------------------
// Subscriptions

void GameUI::OnInventoryWindowOpened() {
  isInventoryWindowOpen_ = true;
  // Only the drawing stops here; the raycaster is left as it is.
  SetCanvas(false, false);
  OnOpenInventory();
}

void GameUI::OnInventoryWindowClosed() {
  isInventoryWindowOpen_ = false;
  SetCanvas(true, false);
  OnCloseInventory();
}

void GameUI::OnHudOff() { SetCanvas(false, true); }

void GameUI::OnHudOn() { SetCanvas(true, true); }

void GameUI::OnFinishSkipping() {
  if (!isInventoryWindowOpen_) SetCanvas(true, true);
}

void GameUI::OnChangeWeight(float load) {
  engine::Image* icon = inventoryOverWeightIcon_.Get();
  if (icon == nullptr) return;
  const bool shown = load >= kCloseToOverWeightLoad;
  // The limits differ on purpose in their comparison: a load of exactly kOverWeightLoad is not yet
  // overweight, while one of exactly kCloseToOverWeightLoad already shows the icon.
  isOverWeight_ = load > kOverWeightLoad;
  icon->sceneObject().SetActive(shown);
  // A hidden icon keeps its last colour, so OverWeightIconColor means something only together with
  // IsOverWeightIconShown.
  if (shown) icon->SetColor(isOverWeight_ ? overWeightColor_ : closeToOverWeightColor_);
}

bool GameUI::IsOverWeightIconShown() const {
  const engine::Image* icon = inventoryOverWeightIcon_.Get();
  return icon != nullptr && icon->sceneObject().ActiveSelf();
}

engine::Color GameUI::OverWeightIconColor() const {
  const engine::Image* icon = inventoryOverWeightIcon_.Get();
  return icon != nullptr ? icon->GetColor() : engine::Color::Clear();
}

void GameUI::SetEvents() {
  // Removing first makes a repeated call harmless; otherwise each handler would be subscribed
  // twice and run twice per event.
  ClearEvents();
  GameController::OnGameMinimized.Add(this, &GameUI::OnGameMinimized);
  InventoryView::OnOpenInventory.Add(this, &GameUI::OnInventoryWindowOpened);
  InventoryView::OnCloseInventory.Add(this, &GameUI::OnInventoryWindowClosed);
  // The shop calls the button handlers directly, so opening it hides the buttons but leaves the
  // canvas enabled.
  ShopUI::OnOpenShop.Add(this, &GameUI::OnOpenInventory);
  ShopUI::OnCloseShop.Add(this, &GameUI::OnCloseInventory);
  // The component listens to its own event, so the canvas goes off however OnPauseClick is raised.
  OnPauseClick.Add(this, &GameUI::OnHudOff);
  ::PauseUI::OnClosePauseWindow.Add(this, &GameUI::OnHudOn);
  InventoryManager::OnChangeWeight.Add(this, &GameUI::OnChangeWeight);
  TimeSystem::OnStartSkipping.Add(this, &GameUI::OnHudOff);
  TimeSystem::OnFinishSkipping.Add(this, &GameUI::OnFinishSkipping);
  // The load announced before play started (a saved game read back) shows
  // at once, not only at the next change of the weight.
  const PlayerManager* player = player_.Get();
  // Each step may be null, in which case the icon waits for the first OnChangeWeight event.
  const InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  if (inventory != nullptr && inventory->Weight() != nullptr) OnChangeWeight(inventory->Weight()->WeightLoad());
}

void GameUI::ClearEvents() {
  // Must mirror SetEvents line by line: a handler added there but not removed here would stay
  // subscribed and be added again by the next SetEvents.
  GameController::OnGameMinimized.Remove(this, &GameUI::OnGameMinimized);
  InventoryView::OnOpenInventory.Remove(this, &GameUI::OnInventoryWindowOpened);
  InventoryView::OnCloseInventory.Remove(this, &GameUI::OnInventoryWindowClosed);
  ShopUI::OnOpenShop.Remove(this, &GameUI::OnOpenInventory);
  ShopUI::OnCloseShop.Remove(this, &GameUI::OnCloseInventory);
  OnPauseClick.Remove(this, &GameUI::OnHudOff);
  ::PauseUI::OnClosePauseWindow.Remove(this, &GameUI::OnHudOn);
  InventoryManager::OnChangeWeight.Remove(this, &GameUI::OnChangeWeight);
  TimeSystem::OnStartSkipping.Remove(this, &GameUI::OnHudOff);
  TimeSystem::OnFinishSkipping.Remove(this, &GameUI::OnFinishSkipping);
}

void GameUI::Fields(engine::FieldVisitor& v) {
  // The interaction, building and pickup views are absent from this list because Init finds them
  // among the children.
  v.Field("_gameUICanvas", gameUICanvas_);
  v.Field("_gameUIRaycaster", gameUIRaycaster_);
  v.Field("_inventoryButton", inventoryButton_);
  v.Field("_inventoryOverWeightIcon", inventoryOverWeightIcon_);
  v.Field("_closeToOverWeightColor", closeToOverWeightColor_);
  v.Field("_overWeightColor", overWeightColor_);
  v.Field("_shopButton", shopButton_);
  v.Field("_pauseButton", pauseButton_);
  v.Field("_cookButton", cookButton_);
  v.Field("_breakableView", breakableView_);
}
