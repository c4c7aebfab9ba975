/*
 * Links game events to the message canvas: panels, save notice, black curtain, thoughts and
 * resource pop-ups. Start looks up the views and parks the save notice out of place; SetEvents and
 * ClearEvents tie the handlers to the static events of other classes. Other code reaches the
 * thought and the pop-up queue through the Call methods. The tutorial drives the time and
 * navigation panels directly, the latter also being switched by the inventory and shop events.
 */
#include "core/ui/MessagesUI.h"

#include "core/GameController.h"
#include "core/Initializer.h"
#include "core/LocalizationIDs.h"
#include "core/NewDayInformer.h"
#include "core/SaveSystem.h"
#include "core/ui/CharacterThought.h"
#include "core/ui/ExchangeResourceManager.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/ui/InventoryView.h"
#include "player/temperature/PlayerTemperature.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/PauseUI.h"
#include "world/minigames/MiniGame.h"

namespace {

// An unset reference is skipped, so callers need no check of their own.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

MessagesUI::MessagesUI() = default;
// Defined where NewDayInformer is a complete type, which deleting the object held by a unique_ptr
// requires.
MessagesUI::~MessagesUI() = default;

void MessagesUI::Start() {
  thought_ = GetComponentInChildren<CharacterThought>(true);
  exchangeResourceView_ = GetComponent<ExchangeResourceManager>();
  temperature_ = engine::FindFirst<PlayerTemperature>();
  if (CharacterThought* thought = thought_.Get()) thought->sceneObject().SetActive(false);
  if (engine::Transform* panel = gameSavedPanel_.Get()) {
    // The position set in the scene is where the notice is shown; the offset gives its parking
    // place. With a position of (0, 0) and an offset of (0, 200) it waits at 200, slides to 0 and
    // later returns to 200.
    gameSavedPanelPos_ = panel->LocalPosition();
    panel->SetLocalPosition(gameSavedPanelPos_ + gameSaveMessageOffset_);
    panel->sceneObject().SetActive(false);
  }
  // Without an Initializer the test panels stay hidden, as in any build type other than Test.
  const Initializer* initializer = Initializer::Instance();
  SetActive(testPanels_, initializer != nullptr &&
                             initializer->BuildType() == Initializer::BuildTypes::Test);
  newDayInformer_ = std::make_unique<NewDayInformer>();
}

// Each Add here needs its Remove in ClearEvents, since the events are static and would keep a
// handler of an object that is gone. The shop has two handlers per event: one for the navigation
// panel, one for the whole canvas.
void MessagesUI::SetEvents() {
  InventoryView::OnOpenInventory.Add(this, &MessagesUI::HideNavigationPanel);
  InventoryView::OnCloseInventory.Add(this, &MessagesUI::ShowNavigationPanel);
  SaveSystem::OnSave.Add(this, &MessagesUI::ShowSaveMessage);
  ShopUI::OnOpenShop.Add(this, &MessagesUI::HideNavigationPanel);
  ShopUI::OnCloseShop.Add(this, &MessagesUI::ShowNavigationPanel);
  GameController::OnTransite.Add(this, &MessagesUI::ShowBlackCurtain);
  ShopUI::OnOpenShop.Add(this, &MessagesUI::DisableCanvas);
  ShopUI::OnCloseShop.Add(this, &MessagesUI::EnableCanvas);
  // The canvas switch keeps no count of who turned it off; the last event raised decides its
  // state.
  GameUI::OnPauseClick.Add(this, &MessagesUI::DisableCanvas);
  PauseUI::OnClosePauseWindow.Add(this, &MessagesUI::EnableCanvas);
  MiniGame::OnStartMiniGame.Add(this, &MessagesUI::DisableCanvas);
  MiniGame::OnFinishMiniGame.Add(this, &MessagesUI::EnableCanvas);
}

void MessagesUI::ClearEvents() {
  InventoryView::OnOpenInventory.Remove(this, &MessagesUI::HideNavigationPanel);
  InventoryView::OnCloseInventory.Remove(this, &MessagesUI::ShowNavigationPanel);
  SaveSystem::OnSave.Remove(this, &MessagesUI::ShowSaveMessage);
  ShopUI::OnOpenShop.Remove(this, &MessagesUI::HideNavigationPanel);
  ShopUI::OnCloseShop.Remove(this, &MessagesUI::ShowNavigationPanel);
  GameController::OnTransite.Remove(this, &MessagesUI::ShowBlackCurtain);
  ShopUI::OnOpenShop.Remove(this, &MessagesUI::DisableCanvas);
  ShopUI::OnCloseShop.Remove(this, &MessagesUI::EnableCanvas);
  GameUI::OnPauseClick.Remove(this, &MessagesUI::DisableCanvas);
  PauseUI::OnClosePauseWindow.Remove(this, &MessagesUI::EnableCanvas);
  MiniGame::OnStartMiniGame.Remove(this, &MessagesUI::DisableCanvas);
  MiniGame::OnFinishMiniGame.Remove(this, &MessagesUI::EnableCanvas);
  // The informer is created in Start, so it may not exist yet when this runs.
  if (newDayInformer_) newDayInformer_->ClearEvents();
}

void MessagesUI::CallThought(const std::string& message) {
  if (CharacterThought* thought = thought_.Get()) thought->TryToShowMessage(message);
}

void MessagesUI::CallResourceThought(std::shared_ptr<engine::Sprite> icon, int count) {
  // Without an ExchangeResourceManager on this object the message is dropped.
  if (ExchangeResourceManager* view = exchangeResourceView_.Get()) {
    view->AddMessage(std::move(icon), count);
  }
}

// Money shares the queue of the item pop-ups, so both appear in the order they were reported.
void MessagesUI::CallMoneyThought(int count) { CallResourceThought(moneyIcon_, count); }

void MessagesUI::ShowTimePanel() { SetActive(timePanel_, true); }
void MessagesUI::HideTimePanel() { SetActive(timePanel_, false); }
void MessagesUI::ShowPlayerConditionPanel() { SetActive(playerConditionPanel_, true); }
void MessagesUI::HidePlayerConditionPanel() { SetActive(playerConditionPanel_, false); }
void MessagesUI::ShowNavigationPanel() { SetActive(navigationPanel_, true); }
void MessagesUI::HideNavigationPanel() { SetActive(navigationPanel_, false); }

void MessagesUI::ShowSaveMessage() {
  // A save made while the notice is up gets no second one, which would start competing movements
  // on the same panel.
  if (isSaveMessageShowed_) return;
  engine::Transform* panel = gameSavedPanel_.Get();
  if (panel == nullptr) return;
  // Set only once a panel is known to exist, as nothing would be shown or booked without it.
  isSaveMessageShowed_ = true;
  panel->sceneObject().SetActive(true);
  // The notice tells what the save did: saved, or failed with the previous save kept.
  const SaveSystem* saves = SaveSystem::Instance();
  // With no SaveSystem instance the save counts as written.
  const bool written = saves == nullptr || saves->LastSaveWritten();
  const std::string saved =
      Localize(written ? LocalizationIDs::Pause_SaveDone : LocalizationIDs::Pause_SaveFailed);
  if (engine::Text* text = gameSaveText_.Get()) text->SetText(saved);
  OnShowText.Invoke(saved);
  StartRoutine(ZeltLibrary::LocalSmoothMovement(gameSavedPanel_, gameSavedPanelPos_, AnimationTime));
  // Both movements start now, but this one first waits SaveMessageDelay. Its target is the parking
  // place, from which the next notice slides in again.
  StartRoutine(ZeltLibrary::LocalSmoothMovementWithDelay(
      SaveMessageDelay, gameSavedPanel_, gameSavedPanelPos_ + gameSaveMessageOffset_, AnimationTime));
  StartRoutine(ZeltLibrary::Deactivate(&panel->sceneObject(), SaveMessageTime));
  // Uses the same time as the deactivation above, so the next notice is not allowed long before
  // this panel is gone.
  CallLater("ReadyToShowSaveMessage", SaveMessageTime);
}

void MessagesUI::ShowBlackCurtain() {
  engine::Image* curtain = blackCurtain_.Get();
  if (curtain == nullptr) return;
  // The fade starts from transparent black, whatever colour the curtain had before. The colour is
  // set before the image is enabled, so no opaque frame shows first.
  engine::Color black = engine::Color::Black();
  black.a = 0.0f;
  curtain->SetColor(black);
  curtain->SetEnabled(true);
  // The fade lasts exactly TransiteTime, so the screen turns fully black as that time runs out.
  StartRoutine(ZeltLibrary::ChangeImageAlpha(blackCurtain_, 1.0f, GameController::TransiteTime));
}

void MessagesUI::EnableCanvas() { SetCanvasEnabled(true); }
void MessagesUI::DisableCanvas() { SetCanvasEnabled(false); }

// Canvas and raycaster are switched together, so that a hidden canvas does not go on taking taps.
void MessagesUI::SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(enabled);
}

// The player condition panel is left as it is; the tutorial handlers here touch only the time and
// navigation panels.
void MessagesUI::OnStartTutorial() {
  HideTimePanel();
  HideNavigationPanel();
}

// Both panels are set from every state, so none depends on what the one before it left.
void MessagesUI::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  SetActive(timePanel_, setting.UI.isTimePanelEnabled);
  SetActive(navigationPanel_, setting.UI.isNavigationPanelEnabled);
}

// Shows both panels whatever the last tutorial state had set.
void MessagesUI::OnFinishTutorial() {
  ShowTimePanel();
  ShowNavigationPanel();
}

// The thought, the resource queue and the temperature are not listed, because Start looks them up;
// the notice's shown position is likewise read there from the panel.
void MessagesUI::Fields(engine::FieldVisitor& v) {
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_playerConditionPanel", playerConditionPanel_);
  v.Field("_testPanels", testPanels_);
  v.Field("_navigationPanel", navigationPanel_);
  v.Field("_timePanel", timePanel_);
  v.Field("_blackCurtain", blackCurtain_);
  v.Field("_gameSavedPanel", gameSavedPanel_);
  v.Field("_gameSaveText", gameSaveText_);
  v.Field("_moneyIcon", moneyIcon_);
  v.Field("_gameSaveMessageOffset", gameSaveMessageOffset_);
}
