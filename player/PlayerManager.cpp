/*
 * Builds the player's surroundings once, then reacts to static events from the windows, the time
 * skip, health and aiming. AfterInit runs the whole creation chain, filling the references that
 * every later method reads; Start follows with the clock and the load. From then on the event
 * handlers and the public requests switch movement, look rays and breaking through a few shared
 * pairs such as DisableActivity and EnableActivity. Each reference is checked before it is used,
 * so a scene without some part skips that step. SetEvents and ClearEvents must list the same
 * pairs.
 */
#include "player/PlayerManager.h"

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/sleep/SleepHandler.h"
#include "core/ui/ExchangeResourceManager.h"
#include "core/ui/MessagesUI.h"
#include "core/ui/SleepUI.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/ui/InventoryView.h"
#include "player/controls/ControllerSettingsUI.h"
#include "player/controls/MobileController.h"
#include "player/hands/PlayerHandsView.h"
#include "player/haptics/VibrateSystem.h"
#include "player/health/HealthController.h"
#include "player/interaction/InteractionHandler.h"
#include "player/interaction/InteractionView.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/temperature/PlayerTemperature.h"
#include "player/vision/Vision.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameOverUI.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/PauseUI.h"
#include "world/breaking/BreakHandler.h"
#include "world/building/BuildingControlView.h"
#include "world/building/BuildingHandler.h"
#include "world/combat/ShootHandler.h"
#include "world/combat/ShootPanelUI.h"
#include "world/creatures/DamageSenseTargetSupplier.h"

namespace {

// Thoughts asked for before this much play time (seconds) are dropped: the
// scene's own start-up would otherwise greet the player with them.
constexpr double kThoughtsAfter = 1.0;

// Where the hub puts the objects it makes among the scene's roots.
constexpr int kUISiblingIndex = 1;
constexpr int kPlayerSiblingIndex = 2;
// Requested first, in Initialize, before the holder and the player take their own places at the
// end of InitializeUI.
constexpr int kInventorySiblingIndex = 3;

// Passes null through, so the result of a failed Create can be searched without a check at each
// call.
template <class T>
T* InChildren(engine::SceneObject* root) {
  return root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr;
}

// Looks on the object itself, where InChildren searches below it. A template used with this must
// therefore carry the component on its root, or the reference stays null.
template <class T>
T* On(engine::SceneObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The visitor knows each template by the quoted name, not by the member's name, so a member can be
// renamed while its string has to keep matching the scene data.
void PlayerManager::Fields(engine::FieldVisitor& v) {
  v.Field("_inventoryPrefab", inventoryPrefab_);
  v.Field("_messageUIPrefab", messageUIPrefab_);
  v.Field("_gameUIPrefab", gameUIPrefab_);
  v.Field("_timeSkipUIPrefab", timeSkipUIPrefab_);
  v.Field("_pauseUIPrefab", pauseUIPrefab_);
  v.Field("_controlUIPrefab", controlUIPrefab_);
  v.Field("_gameOverUIPrefab", gameOverUIPrefab_);
  v.Field("_sleepUIPrefab", sleepUIPrefab_);
  v.Field("_shopUIPrefab", shopUIPrefab_);
}

// ---------------------------------------------------------------------------
// What the hub holds

MobileController* PlayerManager::MobileFpsController() const { return mobileFpsController_.Get(); }
RigidbodyFirstPersonController* PlayerManager::Controller() const { return controller_.Get(); }
PlayerTemperature* PlayerManager::Temperature() const { return temperature_.Get(); }
InventoryManager* PlayerManager::Inventory() const { return inventory_.Get(); }
InventoryView* PlayerManager::GetInventoryView() const { return inventoryView_.Get(); }
::PauseUI* PlayerManager::PauseUI() const { return pauseUI_.Get(); }
SleepHandler* PlayerManager::Sleep() const { return sleepHandler_.Get(); }
::ShopUI* PlayerManager::ShopUI() const { return shopUI_.Get(); }
ControllerSettingsUI* PlayerManager::ControlUI() const { return controlUI_.Get(); }
HealthController* PlayerManager::Health() const { return health_.Get(); }
::GameUI* PlayerManager::GameUI() const { return gameUI_.Get(); }
MessagesUI* PlayerManager::MessageUI() const { return messageUI_.Get(); }
::TimeSkipUI* PlayerManager::TimeSkipUI() const { return timeSkipUI_.Get(); }
GameOverUI* PlayerManager::GameOverView() const { return gameOverUI_.Get(); }
::SleepUI* PlayerManager::SleepUI() const { return sleepUI_.Get(); }
Vision* PlayerManager::GetVision() const { return vision_.Get(); }
BreakHandler* PlayerManager::GetBreakHandler() const { return breakHandler_.Get(); }
PlayerHandsView* PlayerManager::GetHandsView() const { return handsView_.Get(); }
InteractionHandler* PlayerManager::GetInteraction() const { return interaction_.Get(); }
BuildingHandler* PlayerManager::GetBuildingHandler() const { return buildHandler_.Get(); }
engine::SceneObject* PlayerManager::UIHolder() const { return uiHolder_.Get(); }

// Without a damage sense among the player's children the answer is false, so callers need no check
// of their own.
bool PlayerManager::IsUnderAttack() const {
  const AI::DamageSenseTargetSupplier* sense = damageSense_.Get();
  return sense != nullptr && sense->IsAttacked();
}

// The view belongs to the game canvas, so it is looked up through it on each call and is null when
// the canvas is.
BreakableView* PlayerManager::BreakView() const {
  const ::GameUI* ui = gameUI_.Get();
  return ui != nullptr ? ui->BreakView() : nullptr;
}

// ---------------------------------------------------------------------------
// Creation

void PlayerManager::AfterInit() { Initialize(); }

// `what` serves only the error message. A missing template does not stop the creation: the caller
// gets null, the matching reference stays null and the remaining parts are still built.
engine::SceneObject* PlayerManager::Create(const engine::Ref<engine::Template>& original,
                                           const char* what, engine::Transform* parent) {
  if (!original) {
    engine::Log::Error(std::string("The player hub has no template for the ") + what);
    return nullptr;
  }
  return engine::Instantiate(original, parent);  // broken data is logged by the data layer
}

// The order matters. The inventory must exist before InitializeUI can move its screens, the
// message canvas must exist before GetComponents searches it, and InitializeComponents comes last
// because it hands out the references gathered by the other steps.
void PlayerManager::Initialize() {
  engine::SceneObject* inventory = Create(inventoryPrefab_, "inventory", nullptr);
  inventory_ = On<InventoryManager>(inventory);
  if (inventory != nullptr) inventory->transform().SetSiblingIndex(kInventorySiblingIndex);
  InitializeUI();
  InitializeMovement();
  GetComponents();
  InitializeComponents();
}

void PlayerManager::InitializeUI() {
  engine::SceneObject* holder = engine::SceneObject::Create();
  uiHolder_ = holder;
  engine::Transform* parent = &holder->transform();

  // The inventory template's UI children are its screens (the window, the
  // hotbar over the game): they are shown with the rest of the UI, in order.
  // Its other children (the placeholders of single widgets) stay.
  if (InventoryManager* inventory = inventory_.Get()) {
    // Collected first and moved afterwards, because SetParent takes a child out of the list being
    // indexed. With screens A and B, moving A at index 0 would shift B to 0, and the loop would go
    // on at 1 and miss it.
    std::vector<engine::Transform*> screens;
    for (int i = 0; i < inventory->transform().ChildCount(); ++i) {
      engine::Transform* child = inventory->transform().GetChild(i);
      if (dynamic_cast<engine::UiRect*>(child) != nullptr) screens.push_back(child);
    }
    for (engine::Transform* screen : screens) screen->SetParent(parent);
  }

  engine::SceneObject* control = Create(controlUIPrefab_, "control UI", parent);
  engine::SceneObject* game = Create(gameUIPrefab_, "game UI", parent);
  engine::SceneObject* messages = Create(messageUIPrefab_, "messages UI", parent);
  engine::SceneObject* pause = Create(pauseUIPrefab_, "pause UI", parent);
  controlUI_ = On<ControllerSettingsUI>(control);
  gameUI_ = On<::GameUI>(game);
  messageUI_ = On<MessagesUI>(messages);
  pauseUI_ = On<::PauseUI>(pause);

  // Searched from the holder and only after the move above, since the inventory's screens are no
  // longer children of the inventory object.
  inventoryView_ = InChildren<InventoryView>(holder);
  // This one belongs to the player's own hierarchy, not to the canvases, so the search starts at
  // this component.
  damageSense_ = GetComponentInChildren<AI::DamageSenseTargetSupplier>(true);

  engine::SceneObject* gameOver = Create(gameOverUIPrefab_, "game-over UI", parent);
  engine::SceneObject* sleep = Create(sleepUIPrefab_, "sleep UI", parent);
  engine::SceneObject* shop = Create(shopUIPrefab_, "shop UI", parent);
  engine::SceneObject* timeSkip = Create(timeSkipUIPrefab_, "time-skip UI", parent);
  gameOverUI_ = On<GameOverUI>(gameOver);
  sleepUI_ = On<::SleepUI>(sleep);
  shopUI_ = On<::ShopUI>(shop);
  timeSkipUI_ = On<::TimeSkipUI>(timeSkip);

  // Pairs each built object with its name in the hierarchy. The inventory needs the test because
  // its object is reached through the component, which is null when its creation failed; null
  // entries are skipped by the loop below.
  const std::pair<engine::SceneObject*, const char*> names[] = {
      {game, "Game UI"},          {inventory_ ? &inventory_->sceneObject() : nullptr, "Inventory"},
      {messages, "Information UI"}, {timeSkip, "Skipping Time UI"},
      {pause, "Pause UI"},        {control, "Control UI"},
      {gameOver, "Game Over UI"}, {sleep, "Sleep UI"},
      {shop, "Shop UI"},          {holder, "UI"},
  };
  for (const auto& [object, name] : names) {
    if (object != nullptr) object->SetName(name);
  }

  // Placed once all canvases hang under the holder, so the whole UI moves as one root and only the
  // holder's index has to be set.
  holder->transform().SetSiblingIndex(kUISiblingIndex);
  transform().SetSiblingIndex(kPlayerSiblingIndex);
}

// Both controllers sit on the player's own object. The mobile one is initialised here, ahead of
// InitializeComponents, which passes it to the break handler and asks it for the run controller.
void PlayerManager::InitializeMovement() {
  mobileFpsController_ = GetComponent<MobileController>();
  controller_ = GetComponent<RigidbodyFirstPersonController>();
  if (MobileController* mobile = mobileFpsController_.Get()) mobile->Init();
}

// Only looks things up and initialises nothing, so that every reference is in place before the
// first Init that receives it. Most parts are on the player's object; health, hands and building
// are searched among its children.
void PlayerManager::GetComponents() {
  breakHandler_ = GetComponent<BreakHandler>();
  interaction_ = GetComponent<InteractionHandler>();
  shoot_ = GetComponent<ShootHandler>();
  vision_ = GetComponent<Vision>();
  temperature_ = GetComponent<PlayerTemperature>();
  sleepHandler_ = GetComponent<SleepHandler>();
  health_ = GetComponentInChildren<HealthController>(true);
  handsView_ = GetComponentInChildren<PlayerHandsView>(true);
  buildHandler_ = GetComponentInChildren<BuildingHandler>(true);
  // The resource pop-up lives under the message canvas, so this needs InitializeUI to have run and
  // is null without that canvas.
  resourceView_ = messageUI_ ? messageUI_->GetComponentInChildren<ExchangeResourceManager>(true)
                             : nullptr;
}

void PlayerManager::InitializeComponents() {
  // Replaces the default-made helper with one tied to the mover. This has to come before the
  // inventory and shop views are given it just below.
  pcInputHelper_ = PCInputHelper(controller_.Get());

  if (HealthController* health = health_.Get()) health->Init();
  if (InventoryView* view = inventoryView_.Get()) view->Init(pcInputHelper_);
  if (::ShopUI* shop = shopUI_.Get()) shop->Init(pcInputHelper_);
  if (::GameUI* game = gameUI_.Get()) game->Init(this);

  // The check covers only the part being initialised. The arguments come straight from Get() and
  // may be null when the scene lacks them, so an Init called here has to cope with null partners.
  if (BreakHandler* breaking = breakHandler_.Get()) {
    breaking->Init(mobileFpsController_.Get(), handsView_.Get(), inventory_.Get());
  }
  if (InteractionHandler* interaction = interaction_.Get()) {
    // The interaction view is part of the game canvas; without that canvas null is passed on and
    // the handler is still initialised.
    interaction->Init(this, InChildren<InteractionView>(gameUI_ ? &gameUI_->sceneObject() : nullptr),
                      breakHandler_.Get(), vision_.Get(), handsView_.Get(), inventory_.Get());
  }
  if (ShootHandler* shoot = shoot_.Get()) shoot->Init(this, handsView_.Get(), gameUI_.Get());
  if (BuildingHandler* building = buildHandler_.Get()) {
    // The controls for placing a structure are on the game canvas too, so the handler on the
    // player's side gets them from there.
    building->SetView(InChildren<BuildingControlView>(gameUI_ ? &gameUI_->sceneObject() : nullptr));
  }
  if (PlayerTemperature* temperature = temperature_.Get()) temperature->Init(inventory_.Get());
  if (PlayerHandsView* hands = handsView_.Get()) {
    MobileController* mobile = mobileFpsController_.Get();
    // Null clears the run controller when there is no mobile controller. Otherwise it is read
    // after the mobile controller's Init in InitializeMovement.
    hands->SetRunController(mobile != nullptr ? mobile->GetRunController() : nullptr);
  }
  // The aim ray starts switched off; OnStartAim later makes it the only one left on.
  if (Vision* vision = vision_.Get()) vision->DisableVision(VisionTypes::Aim);
}

void PlayerManager::Start() {
  if (TimeSystem* time = TimeSystem::Instance()) time->OnGameStarted();
  // The inventory and the clock are passed as they are, and either can be null here.
  if (SaveSystem* save = SaveSystem::Instance()) save->OnLoadScene(Inventory(), TimeSystem::Instance());
}

// ---------------------------------------------------------------------------
// Thoughts

void PlayerManager::Thought(const std::string& message) {
  // The limit itself is still dropped: a thought at exactly 1.0 s is lost, one at 1.1 s is shown.
  // Nothing is queued for later.
  if (engine::Time::TimeSinceStart() <= kThoughtsAfter) return;
  if (MessagesUI* messages = messageUI_.Get()) messages->CallThought(message);
}

// Not subject to the start-up limit in Thought, so a toast asked for at 0.5 s still goes to the
// message canvas. MoneyThought works the same way.
void PlayerManager::ResourceThought(const std::shared_ptr<engine::Sprite>& icon, int count) {
  if (MessagesUI* messages = messageUI_.Get()) messages->CallResourceThought(icon, count);
}

void PlayerManager::MoneyThought(int count) {
  if (MessagesUI* messages = messageUI_.Get()) messages->CallMoneyThought(count);
}

// ---------------------------------------------------------------------------
// Requests of the other parts

void PlayerManager::TryOpenInventory() {
  if (InventoryView* view = inventoryView_.Get()) view->OpenInventoryButtonPressed();
}

void PlayerManager::TryCloseInventory() {
  if (InventoryView* view = inventoryView_.Get()) view->CloseInventoryButtonPressed();
}

void PlayerManager::TryOpenShop() {
  if (::ShopUI* shop = shopUI_.Get()) shop->TryToShow();
}

void PlayerManager::TryToOpenContainer(ItemsContainer* container) {
  InventoryView* view = inventoryView_.Get();
  if (view == nullptr) return;
  // Set before the opening request, so that the view already knows its container when it opens.
  // Without a view nothing is opened.
  view->SetContainer(container);
  TryOpenInventory();
}

// Pauses every Vision the engine finds, not just the player's own in vision_. The calls are not
// counted here: one EnableActivity follows through whatever the number of earlier calls, so a
// handler that may run under an open window has to check for it, as OnFinishSkip does.
void PlayerManager::DisableActivity() {
  DisableMovementInput();
  if (BreakHandler* breaking = breakHandler_.Get()) breaking->StopReadyToBreak();
  for (Vision* vision : engine::FindAll<Vision>()) vision->Pause();
}

// Mirrors DisableActivity step for step; anything added to one belongs in the other, or it would
// stay off after a window closes.
void PlayerManager::EnableActivity() {
  EnableMovementInput();
  if (BreakHandler* breaking = breakHandler_.Get()) breaking->ContinueBreak();
  for (Vision* vision : engine::FindAll<Vision>()) vision->Resume();
}

// Stops looking and walking together. OnStartAim uses the mover alone instead, because there the
// look has to keep working.
void PlayerManager::DisableMovementInput() {
  if (RigidbodyFirstPersonController* mover = controller_.Get()) {
    mover->Look.ChangeRotationInput(false);
    mover->DisableMovement();
  }
}

void PlayerManager::EnableMovementInput() {
  if (RigidbodyFirstPersonController* mover = controller_.Get()) {
    mover->Look.ChangeRotationInput(true);
    mover->EnableMovement();
  }
}

// ---------------------------------------------------------------------------
// Building

void PlayerManager::OnStartBuilding(BuildingTypes type) {
  // Leaves only the ray used for placing. OnCancelBuilding and OnApproveBuilding call Enable to
  // lift this restriction.
  if (Vision* vision = vision_.Get()) vision->DisableAllExcept(VisionTypes::Building);
  TryCloseInventory();
  if (BuildingHandler* building = buildHandler_.Get()) building->EnableBuildingMode(type);
  if (InteractionHandler* interaction = interaction_.Get()) {
    interaction->SetInteractionType(InteractionTypes::Build);
  }
  // Hidden for the time of placing; both ways out of building bring the button back.
  if (::GameUI* game = gameUI_.Get()) game->HideInventoryButton();
}

void PlayerManager::OnCancelBuilding() {
  if (Vision* vision = vision_.Get()) vision->Enable();
  if (InteractionHandler* interaction = interaction_.Get()) {
    // Goes to Empty rather than to the type that was set before building, which is not remembered.
    interaction->SetInteractionType(InteractionTypes::Empty);
  }
  if (::GameUI* game = gameUI_.Get()) game->ShowInventoryButton();
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

bool PlayerManager::OnApproveBuilding() {
  // The rays and the inventory button come back before the checks below, so they are restored on
  // the paths that return false as well.
  if (Vision* vision = vision_.Get()) vision->Enable();
  if (::GameUI* game = gameUI_.Get()) game->ShowInventoryButton();
  BuildingHandler* building = buildHandler_.Get();
  // Tested before the craft window is touched, so a structure that cannot be placed never starts a
  // craft.
  if (building == nullptr || !building->IsReadyToBuild()) return false;
  CraftWindow* craft = InChildren<CraftWindow>(uiHolder_.Get());
  // The craft is attempted here, as the last condition. When it is refused, no subscription is
  // made and no click or vibration is given.
  if (craft == nullptr || !craft->TryCraftItem()) return false;
  // One subscription per approved craft, even when approved twice.
  ::TimeSkipUI::OnFinishSkip.Remove(this, &PlayerManager::BuildCraftedItem);
  ::TimeSkipUI::OnFinishSkip.Add(this, &PlayerManager::BuildCraftedItem);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
  return true;
}

// OnFinishSkip is raised for other skips as well, so the handler takes itself off first. Otherwise
// the end of a later, unrelated skip would call OnBuild again.
void PlayerManager::BuildCraftedItem() {
  ::TimeSkipUI::OnFinishSkip.Remove(this, &PlayerManager::BuildCraftedItem);
  if (BuildingHandler* building = buildHandler_.Get()) building->OnBuild();
}

// ---------------------------------------------------------------------------
// Dialogs

void PlayerManager::OnOpenConfirmationWindow() {
  if (::GameUI* game = gameUI_.Get()) game->OnOpenCofirmationWindow();
  if (MessagesUI* messages = messageUI_.Get()) messages->OnOpenConfirmationWindow();
  // Only movement input stops for a dialog; breaking and the look rays are left as they are,
  // unlike in DisableActivity. The cursor is released so that the dialog can be clicked.
  DisableMovementInput();
  pcInputHelper_.EnableMouseCursor();
}

void PlayerManager::OnCloseConfirmationWindow() {
  if (::GameUI* game = gameUI_.Get()) game->OnCloseConfirmationWindow();
  if (MessagesUI* messages = messageUI_.Get()) messages->OnCloseConfirmationWindow();
  EnableMovementInput();
  pcInputHelper_.DisableMouseCursor();
}

// ---------------------------------------------------------------------------
// Modes

void PlayerManager::OnInventoryOpened() { DisableActivity(); }

// Serves the shop as well as the inventory, since SetEvents binds the closing events of both to
// it.
void PlayerManager::OnInventoryClosed() { EnableActivity(); }

// Also runs for the skip of an approved craft, not only for sleep or waiting, and needs no state
// of its own: OnFinishSkip decides from the inventory view what to give back.
void PlayerManager::OnStartSkip() {
  DisableMovementInput();
  pcInputHelper_.EnableMouseCursor();
}

void PlayerManager::OnFinishSkip() {
  const InventoryView* view = inventoryView_.Get();
  // A skip can end while the inventory is still open. Giving back movement and hiding the cursor
  // would then leave the player walking behind the window, so this is left to the closing of the
  // inventory.
  if (view != nullptr && view->IsOpen()) return;
  EnableMovementInput();
  pcInputHelper_.DisableMouseCursor();
}

void PlayerManager::OnStartAim() {
  // Look.ChangeRotationInput is deliberately not called, so the player stands still but can still
  // turn to aim.
  if (RigidbodyFirstPersonController* mover = controller_.Get()) mover->DisableMovement();
  if (Vision* vision = vision_.Get()) vision->DisableAllExcept(VisionTypes::Aim);
}

// Gives back just what OnStartAim took: the mover and the rays. The rotation input was never
// switched off.
void PlayerManager::OnFinishAim() {
  if (RigidbodyFirstPersonController* mover = controller_.Get()) mover->EnableMovement();
  if (Vision* vision = vision_.Get()) vision->Enable();
}

void PlayerManager::OnPlayerDied() {
  if (GameOverUI* gameOver = gameOverUI_.Get()) gameOver->Init();
}

// Does not touch the look rays, which sets it apart from DisableActivity; Resume likewise restores
// only movement and breaking.
void PlayerManager::Pause() {
  DisableMovementInput();
  if (BreakHandler* breaking = breakHandler_.Get()) breaking->StopReadyToBreak();
}

void PlayerManager::Resume() {
  EnableMovementInput();
  if (BreakHandler* breaking = breakHandler_.Get()) breaking->ContinueBreak();
}

// The events are static and so not tied to this object's lifetime, which is why each Add needs its
// Remove in ClearEvents. The shop shares the inventory's two handlers, so both windows stop and
// restore the same things. BuildCraftedItem is absent because OnApproveBuilding subscribes it for
// a single skip.
void PlayerManager::SetEvents() {
  InventoryView::OnOpenInventory.Add(this, &PlayerManager::OnInventoryOpened);
  InventoryView::OnCloseInventory.Add(this, &PlayerManager::OnInventoryClosed);
  ::ShopUI::OnOpenShop.Add(this, &PlayerManager::OnInventoryOpened);
  ::ShopUI::OnCloseShop.Add(this, &PlayerManager::OnInventoryClosed);
  ::TimeSkipUI::OnStartSkip.Add(this, &PlayerManager::OnStartSkip);
  ::TimeSkipUI::OnFinishSkip.Add(this, &PlayerManager::OnFinishSkip);
  HealthController::OnDie.Add(this, &PlayerManager::OnPlayerDied);
  ShootPanelUI::OnStartAimPressed.Add(this, &PlayerManager::OnStartAim);
  ShootPanelUI::OnFinishAimPressed.Add(this, &PlayerManager::OnFinishAim);
}

// A subscription is identified by object and method on one event, so a handler bound to two
// events, such as OnInventoryOpened, has to be removed from each. Removing OnFinishSkip leaves
// other methods on that event alone.
void PlayerManager::ClearEvents() {
  InventoryView::OnOpenInventory.Remove(this, &PlayerManager::OnInventoryOpened);
  InventoryView::OnCloseInventory.Remove(this, &PlayerManager::OnInventoryClosed);
  ::ShopUI::OnOpenShop.Remove(this, &PlayerManager::OnInventoryOpened);
  ::ShopUI::OnCloseShop.Remove(this, &PlayerManager::OnInventoryClosed);
  ::TimeSkipUI::OnStartSkip.Remove(this, &PlayerManager::OnStartSkip);
  ::TimeSkipUI::OnFinishSkip.Remove(this, &PlayerManager::OnFinishSkip);
  HealthController::OnDie.Remove(this, &PlayerManager::OnPlayerDied);
  ShootPanelUI::OnStartAimPressed.Remove(this, &PlayerManager::OnStartAim);
  ShootPanelUI::OnFinishAimPressed.Remove(this, &PlayerManager::OnFinishAim);
}
