/*
 * Runs the inventory window: its opening and closing, its entry animation, and its money,
 * temperature and ammunition texts. The public entry points check isInventoryOpen_ and the
 * tutorial flags, then Show or Hide does the visible work and listeners are told through events.
 * Show reads the container state once, from the container manager, so a container has to be set
 * there before TryToShow. The running animations are kept in effects_, so that Show and Hide can
 * stop them together.
 */
#include "inventory/ui/InventoryView.h"

#include <cstdio>

#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/ui/ContainerItemsView.h"
#include "player/haptics/VibrateSystem.h"
#include "player/needs/TemperatureController.h"

void InventoryView::Init(const PCInputHelper& input) {
  input_ = input;
  // Looked up once and kept; while there is no controller, ShowTemperature leaves its text as it
  // is.
  temperature_ = engine::FindFirst<TemperatureController>(true);
}

void InventoryView::Init(InventoryManager* inventory, ContainerItemsManager* containerManager,
                         ContainerItemsView* containerView) {
  inventory_ = inventory;
  containerManager_ = containerManager;
  containerView_ = containerView;
  SwitchCanvas(false);
}

// Drawing and hit-testing are switched together, so a window that is not drawn takes no taps
// either.
void InventoryView::SwitchCanvas(bool on) {
  if (engine::Canvas* canvas = inventoryCanvas_.Get()) canvas->SetEnabled(on);
  if (engine::GraphicRaycaster* raycaster = inventoryRaycaster_.Get()) raycaster->SetEnabled(on);
}

void InventoryView::SetShown(engine::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void InventoryView::Feedback(bool click, bool vibrate) {
  if (click) {
    if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  }
  if (vibrate) {
    if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
  }
}

// ---------------------------------------------------------------------------
// Opening and closing

void InventoryView::OpenInventoryButtonPressed() {
  if (isInventoryOpen_) return;
  TryToShow();
  // Given even when the tutorial flag kept the window shut, since TryToShow does not report
  // whether it opened.
  Feedback(true, true);
}

void InventoryView::CloseInventoryButtonPressed() {
  if (!isInventoryOpen_) return;
  if (TutorialAccessClose) Hide();
  // Only the click is asked for here because Hide gives the vibration itself. A close refused by
  // the tutorial therefore clicks without vibrating.
  Feedback(true, false);
}

void InventoryView::SetContainer(ItemsContainer* container) {
  container_ = container;
  if (ContainerItemsManager* bridge = containerManager_.Get()) bridge->SetContainer(container);
  // Announces the container only; the window is opened by a separate call to TryToShow.
  OnOpenInventoryAction.Invoke(PlayerActionsTypes::OpenContainer);
}

void InventoryView::TryToShow() {
  if (isInventoryOpen_ || !TutorialAccessOpen) return;
  // Set before Show and the events, so a listener that calls TryToShow again finds the window open
  // and returns.
  isInventoryOpen_ = true;
  SwitchCanvas(true);
  Show();
  input_.EnableMouseCursor();
  // Raised after Show, so listeners find the canvas on and the right panels active.
  OnOpenInventory.Invoke();
  OnOpenInventoryAction.Invoke(PlayerActionsTypes::OpenInventory);
}

void InventoryView::TryToHide() {
  if (isInventoryOpen_ && TutorialAccessClose) Hide();
}

void InventoryView::StopEffects() {
  for (engine::RoutineHandle& effect : effects_) StopRoutine(effect);
  effects_.clear();
}

void InventoryView::Show() {
  // An opening cut short by a close would otherwise leave routines that scale the same panels as
  // the new ones.
  StopEffects();
  if (engine::Image* background = inventoryBackground_.Get()) {
    engine::Color clear = engine::Color::Black();
    // Starting from fully transparent makes each opening fade from 0 to BackgroundAlpha, wherever
    // an earlier fade was stopped.
    clear.a = 0.0f;
    background->SetColor(clear);
    background->SetEnabled(true);
    effects_.push_back(StartRoutine(ZeltLibrary::ChangeImageAlpha(inventoryBackground_, BackgroundAlpha,
                                                                  AnimationTime)));
  }
  if (const SaveSystem* save = SaveSystem::Instance()) UpdateMoney(save->GetMoney());
  // Needed at each opening because OnNewMinute skips the text while the window is closed.
  ShowTemperature();

  if (engine::SceneObject* window = inventoryWindow_.Get()) {
    int k = 0;
    for (const auto& child : window->Children()) {
      if (!child->IsAlive()) continue;
      engine::Transform& panel = child->transform();
      // Set at once and not left to the routine, which first waits out its delay; later panels
      // would stand at their old size until their turn.
      panel.SetLocalScale(engine::Vec3(0.0f));
      effects_.push_back(StartRoutine(ZeltLibrary::LocalScaleWithDelay(
          static_cast<float>(k) * PanelDelayStep, &panel, engine::Vec3(1.0f), AnimationTime)));
      // Counts live children only, so a dead one leaves no gap in the stagger: the third live
      // panel starts after 2 * PanelDelayStep.
      ++k;
    }
  }
  SetShown(closeInventoryButton_.Get(), true);

  const ContainerItemsManager* bridge = containerManager_.Get();
  // The container panel and the craft window exclude each other here: an open container hides
  // crafting, and without one crafting still needs TutorialCraftOpen.
  const bool containerOpen = bridge != nullptr && bridge->IsContainerOpen();
  if (ContainerItemsView* view = containerView_.Get()) SetShown(&view->sceneObject(), containerOpen);
  if (CraftWindow* craft = craftWindow_.Get()) {
    SetShown(&craft->sceneObject(), !containerOpen && TutorialCraftOpen);
  }
}

void InventoryView::Hide() {
  StopEffects();
  if (engine::Image* background = inventoryBackground_.Get()) background->SetEnabled(false);
  SetShown(closeInventoryButton_.Get(), false);
  // The flag and the container are cleared before the close events, so listeners already see a
  // closed window with no container. The canvas goes off only after they have run.
  isInventoryOpen_ = false;
  container_.Reset();
  input_.DisableMouseCursor();
  OnCloseInventory.Invoke();
  OnCloseInventoryAction.Invoke(PlayerActionsTypes::CloseInventory);
  SwitchCanvas(false);
  Feedback(false, true);
}

// ---------------------------------------------------------------------------
// Ammunition

void InventoryView::CountBullets() {
  const InventoryManager* inventory = inventory_.Get();
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  const auto* weapon = held != nullptr ? dynamic_cast<const Weapon*>(held->GetItem()) : nullptr;
  engine::Text* count = bulletsCount_.Get();
  if (weapon == nullptr || count == nullptr) return;
  // Only a bow or a rifle writes a number. The type is the one stored by the last
  // ShowBulletsPanel, not read from the held weapon, so that call has to come first after a change
  // of weapon.
  if (currentWeapon_ == Weapon::WeaponTypes::Bow || currentWeapon_ == Weapon::WeaponTypes::Rifle) {
    count->SetText(std::to_string(inventory->GetItemCount(weapon->Bullet.Get())));
  }
}

void InventoryView::ShowBulletsPanel() {
  const InventoryManager* inventory = inventory_.Get();
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  const auto* weapon = held != nullptr ? dynamic_cast<const Weapon*>(held->GetItem()) : nullptr;
  if (weapon == nullptr) return;
  // Must be stored before CountBullets below, which decides by it whether to write the number.
  currentWeapon_ = weapon->WeaponType;
  if (engine::Image* icon = bulletsIcon_.Get()) {
    // A weapon without ammunition clears the icon, so the picture of the previous weapon's bullet
    // does not stay.
    icon->SetSprite(weapon->Bullet ? weapon->Bullet->Icon : nullptr);
  }
  CountBullets();
  SetShown(bulletsPanel_.Get(), true);
}

void InventoryView::OnShoot() { CountBullets(); }

void InventoryView::HideBulletsPanel() { SetShown(bulletsPanel_.Get(), false); }

// ---------------------------------------------------------------------------
// Texts

void InventoryView::OnMoneyPanelClick() {
  engine::Text* money = moneyText_.Get();
  if (money == nullptr) return;
  // The text's position goes along with the description, so the listener knows which spot was
  // tapped.
  OnDescriptionMoneyPanelClick.Invoke(money->transform().Position(),
                                      Localize(LocalizationIDs::Description_Money));
  Feedback(true, false);
}

void InventoryView::UpdateMoney(int money) {
  if (engine::Text* text = moneyText_.Get()) text->SetText(std::to_string(money));
}

void InventoryView::ShowTemperature() {
  engine::Text* text = temperatureText_.Get();
  const TemperatureController* need = temperature_.Get();
  if (text == nullptr || need == nullptr) return;
  char degrees[32];
  // One decimal is shown, so 21.46 reads as 21.5. The size argument makes an overlong number be
  // cut at the buffer's end.
  std::snprintf(degrees, sizeof degrees, "%.1f", static_cast<double>(need->Temperature()));
  text->SetText(Localize(LocalizationIDs::Menu_Temperature) + ": " + degrees + "\u00B0C");
}

void InventoryView::OnNewMinute(int minute) {
  (void)minute;
  if (isInventoryOpen_) ShowTemperature();
}

// ---------------------------------------------------------------------------
// Events and the tutorial

void InventoryView::SetEvents() {
  // A repeated call first removes the old pair, so one change of money does not call UpdateMoney
  // twice.
  if (eventsSet_) ClearEvents();
  eventsSet_ = true;
  SaveSystem::PlayerProgressData::OnChangeMoney.Add(this, &InventoryView::UpdateMoney);
  TimeSystem::NewMinute.Add(this, &InventoryView::OnNewMinute);
}

void InventoryView::ClearEvents() {
  // A call with no SetEvents before it, or a second one in a row, ends here without touching the
  // shared events.
  if (!eventsSet_) return;
  eventsSet_ = false;
  SaveSystem::PlayerProgressData::OnChangeMoney.Remove(this, &InventoryView::UpdateMoney);
  TimeSystem::NewMinute.Remove(this, &InventoryView::OnNewMinute);
}

void InventoryView::OnStartTutorial() {
  SetShown(hotbarPanel_.Get(), false);
  SetShown(trash_.Get(), false);
  SetShown(filterPanel_.Get(), false);
  if (engine::Text* text = temperatureText_.Get()) SetShown(&text->sceneObject(), false);
}

void InventoryView::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  SetShown(hotbarPanel_.Get(), setting.UI.isHotbarEnabled);
  if (engine::SceneObject* trash = trash_.Get()) {
    // A tutorial step switches the trash's parent, whereas OnStartTutorial switches the trash
    // object itself.
    if (engine::Transform* parent = trash->transform().Parent()) {
      SetShown(&parent->sceneObject(), setting.Inventory.Trash);
    }
  }
  if (CraftWindow* craft = craftWindow_.Get()) SetShown(&craft->sceneObject(), setting.Inventory.Craft);
  SetShown(closeInventoryButton_.Get(), setting.Inventory.CloseInventory);
}

void InventoryView::OnFinishTutorial() {
  SetShown(hotbarPanel_.Get(), true);
  if (engine::SceneObject* trash = trash_.Get()) {
    trash->SetActive(true);
    // Both levels are turned on, since the start of the tutorial hid the object and a step may
    // have hidden its parent; an active child under an inactive parent would stay unseen.
    if (engine::Transform* parent = trash->transform().Parent()) parent->sceneObject().SetActive(true);
  }
  SetShown(filterPanel_.Get(), true);
  if (engine::Text* text = temperatureText_.Get()) SetShown(&text->sceneObject(), true);
  // With the window closed the button is left alone, as the next Show turns it on.
  if (isInventoryOpen_) SetShown(closeInventoryButton_.Get(), true);
}

void InventoryView::Fields(engine::FieldVisitor& v) {
  v.Field("_inventoryCamera", inventoryCamera_);
  v.Field("_craftWindow", craftWindow_);
  v.Field("_inventoryCanvas", inventoryCanvas_);
  v.Field("_inventoryRaycaster", inventoryRaycaster_);
  v.Field("_inventoryBackground", inventoryBackground_);
  v.Field("_moneyText", moneyText_);
  v.Field("_temperatureText", temperatureText_);
  v.Field("_inventoryWindow", inventoryWindow_);
  v.Field("_closeInventoryButton", closeInventoryButton_);
  v.Field("_bulletsPanel", bulletsPanel_);
  v.Field("_hotbarPanel", hotbarPanel_);
  v.Field("_filterPanel", filterPanel_);
  v.Field("_trash", trash_);
  v.Field("_bulletsIcon", bulletsIcon_);
  v.Field("_bulletsCount", bulletsCount_);
}
