/*
 * Ties together stamina, sprinting, the sprint button and the announced kind of movement. Update
 * does the steady work, and does nothing until SetMovementController has supplied a mover: it
 * advances stamina, ends a sprint that can't go on, shows or hides the button and announces
 * walking and standing. Sprints begin and end through EnableSprint and DisableSprint, which change
 * the mover's acceleration, isRun_ and the events together. Window, time-skip and pause handlers
 * switch the control canvas and share isActive_ and isInventoryOpen_, which decide who may turn
 * the controls back on.
 */
#include "player/run/RunController.h"

#include "core/TimeSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "inventory/ui/InventoryView.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/PauseUI.h"
#include "world/minigames/MiniGame.h"

namespace {

// The sprint button pops when tapped (seconds).
constexpr float kPopTime = 0.3f;

}  // namespace

void RunController::Fields(engine::FieldVisitor& v) {
  v.Field("_controlCanvas", controlCanvas_);
  v.Field("_controlRaycaster", controlRaycaster_);
  v.Field("_runButton", runButton_);
  v.Field("_runFiller", runFiller_);
  v.NonZero("_maxStamina", maxStamina_);
  v.NonZero("_lossTime", lossTime_);
  v.NonZero("_regenerationTime", regenerationTime_);
}

void RunController::Awake() {
  // A new player starts standing, whatever the last scene's player did.
  CurrentMovementType = ActivityType::Idle;
  if (lossTime_ <= 0.0f || regenerationTime_ <= 0.0f) {
    engine::Log::Error("The run controller '" + sceneObject().Name() +
                       "' needs positive stamina loss and regeneration times");
  }
  // A time that is not positive becomes 1 s, so after the error above the controller still runs
  // with a usable model.
  stamina_ = StaminaCalculations(maxStamina_, lossTime_ > 0.0f ? lossTime_ : 1.0f,
                                 regenerationTime_ > 0.0f ? regenerationTime_ : 1.0f);
  if (engine::SceneObject* button = runButton_.Get()) {
    // The Ref is kept so that OnDestroy can take the handler off the same button, if that still
    // exists.
    sprintButton_ = button->GetComponent<engine::Button>();
    if (engine::Button* sprint = sprintButton_.Get()) {
      sprint->OnClick().Add(this, &RunController::SprintButtonPressed);
    }
  }
}

void RunController::OnDestroy() {
  if (engine::Button* sprint = sprintButton_.Get()) {
    sprint->OnClick().Remove(this, &RunController::SprintButtonPressed);
  }
}

void RunController::Start() {
  isVisible_ = true;  // so that hiding takes effect whatever the template says
  HideRunButton();
  if (isRun_) DisableSprint();
  isRun_ = false;
}

void RunController::SetMovementController(RigidbodyFirstPersonController* mover) {
  moveController_ = mover;
  isActive_ = true;
}

// ---------------------------------------------------------------------------
// Sprinting

void RunController::SprintButtonPressed() {
  RigidbodyFirstPersonController* mover = moveController_.Get();
  // A tap while the body stands still is ignored, without even the pop.
  if (mover != nullptr && mover->Walking()) ChangeRunState();
}

void RunController::ChangeRunState() {
  if (!isActive_) return;
  if (isRun_) {
    DisableSprint();
  } else {
    // Stamina is not looked at here, unlike in TryToEnableRun: a sprint begun with none left is
    // ended by the next Update that finds it at zero.
    EnableSprint();
  }
  if (engine::SceneObject* button = runButton_.Get()) {
    // Quick taps would otherwise leave two pops driving the same scale.
    StopRoutine(pop_);
    pop_ = StartRoutine(ZeltLibrary::PopScale(&button->transform(), kPopTime, true));
  }
}

void RunController::TryToEnableRun() {
  RigidbodyFirstPersonController* mover = moveController_.Get();
  if (mover != nullptr && mover->Walking() && !isRun_ && stamina_.CurrentStamina() > 0.0f) {
    EnableSprint();
  }
}

void RunController::TryToDisableRun() {
  if (isRun_) DisableSprint();
}

void RunController::DisableRun() {
  // Update calls this on every frame the body stands still. Without the check, OnWalk would fire
  // each time.
  if (isRun_) DisableSprint();
}

void RunController::EnableSprint() {
  // The mover and isRun_ change before the events, so a listener that asks IsRun() gets the new
  // answer. CurrentMovementType follows after OnRun, so OnRun's listeners still read the old kind.
  if (RigidbodyFirstPersonController* mover = moveController_.Get()) mover->SetRunAcceleration();
  isRun_ = true;
  OnRun.Invoke();
  MovementTypeChanged(ActivityType::Run);
}

void RunController::DisableSprint() {
  if (RigidbodyFirstPersonController* mover = moveController_.Get()) mover->SetWalkAcceleration();
  isRun_ = false;
  OnWalk.Invoke();
  // Walk is announced even if the sprint ended because the body stopped. In that case Update goes
  // on to announce Idle in the same frame.
  MovementTypeChanged(ActivityType::Walk);
}

void RunController::MovementTypeChanged(ActivityType type) {
  // Stored before the event, so that listeners find the static value equal to their argument.
  CurrentMovementType = type;
  OnMovementTypeChanged.Invoke(type);
}

// ---------------------------------------------------------------------------
// The button

void RunController::HideRunButton() {
  if (engine::SceneObject* button = runButton_.Get()) button->SetActive(false);
  isVisible_ = false;
}

void RunController::ShowRunButton() {
  // Update asks for the button on every frame it may be shown, so a visible one returns at once.
  if (isVisible_ || stamina_.DisabledStamina()) return;
  if (engine::SceneObject* button = runButton_.Get()) button->SetActive(true);
  isVisible_ = true;
  // Update leaves the fill alone while stamina is full, so a button coming back has to draw it
  // here.
  UpdateFill();
}

void RunController::UpdateFill() {
  engine::Image* filler = runFiller_.Get();
  const float maximum = stamina_.MaxStamina();
  // 30 of 120 stamina fills a quarter. The check on the maximum avoids a division by zero.
  if (filler != nullptr && maximum > 0.0f) filler->SetFillAmount(stamina_.CurrentStamina() / maximum);
}

bool RunController::MayShowButton() const {
  const RigidbodyFirstPersonController* mover = moveController_.Get();
  // Asked before showing the button; hiding it follows its own rules in Update.
  return mover != nullptr && mover->Movement() && !tutorialBlockRun_;
}

// ---------------------------------------------------------------------------
// Each frame

void RunController::Update() {
  if (!isActive_) return;
  RigidbodyFirstPersonController* mover = moveController_.Get();
  if (mover == nullptr) return;

  // Stamina moves first, so the tests below use this frame's amount and a spent sprint ends
  // without a frame's delay.
  stamina_.CalculateSprint(isRun_, engine::Time::DeltaTime());
  if (stamina_.CurrentStamina() <= 0.0f) DisableRun();
  const bool full = stamina_.CurrentStamina() >= stamina_.MaxStamina();
  const bool walking = mover->Walking();
  if (walking) {
    if (MayShowButton()) ShowRunButton();
  } else if (full) {
    HideRunButton();
  } else if (MayShowButton()) {
    ShowRunButton();
  }
  if (!full) UpdateFill();

  if (!walking) {
    DisableRun();
    // isWalking_ remembers the last frame's state, so Idle and Walk are each announced once per
    // stop or start. A sprint that ends in mid-walk doesn't pass here: DisableSprint announces
    // that Walk itself.
    if (isWalking_) {
      isWalking_ = false;
      OnIdle.Invoke();
      MovementTypeChanged(ActivityType::Idle);
    }
  } else if (!isWalking_) {
    isWalking_ = true;
    OnWalk.Invoke();
    MovementTypeChanged(ActivityType::Walk);
  }

  // ShowRunButton already refuses while stamina is disabled; this takes away a button that was up
  // before.
  if (stamina_.DisabledStamina()) HideRunButton();
}

// ---------------------------------------------------------------------------
// Windows, skips and the pause

void RunController::SetControlsEnabled(bool enabled) {
  if (engine::Canvas* canvas = controlCanvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = controlRaycaster_.Get()) raycaster->SetEnabled(enabled);
}

void RunController::OnBlockingWindowOpened() {
  SetControlsEnabled(false);
  // Set for all four kinds of window, not just the inventory. While it is set, the end of a time
  // skip or a Resume can't bring the controls back over the window. isActive_ is left alone, so
  // opening a window does not by itself stop stamina from changing.
  isInventoryOpen_ = true;
}

void RunController::OnBlockingWindowClosed() {
  SetControlsEnabled(true);
  isInventoryOpen_ = false;
  // Resume returns early while a window is open, so after a pause beneath one it is this line that
  // lets Update work again.
  isActive_ = true;
}

void RunController::OnStartSkipping() { SetControlsEnabled(false); }

void RunController::OnFinishSkipping() {
  // The controls stay hidden here until the window's own close event shows them.
  if (isInventoryOpen_) return;
  SetControlsEnabled(true);
  isActive_ = true;
}

void RunController::Pause() {
  isActive_ = false;
  // Idle is announced here because Update, which does so otherwise, now stops at its first check.
  OnIdle.Invoke();
  MovementTypeChanged(ActivityType::Idle);
  HideRunButton();
  SetControlsEnabled(false);
}

void RunController::Resume() {
  if (isInventoryOpen_) return;
  isActive_ = true;
  SetControlsEnabled(true);
}

void RunController::SetEvents() {
  // Four opening and four closing events share two handlers; the pause pair is split between
  // GameUI, which opens, and PauseUI, which closes. The events are static and can outlive this
  // component, so each Add here needs its matching Remove in ClearEvents.
  InventoryView::OnOpenInventory.Add(this, &RunController::OnBlockingWindowOpened);
  ShopUI::OnOpenShop.Add(this, &RunController::OnBlockingWindowOpened);
  GameUI::OnPauseClick.Add(this, &RunController::OnBlockingWindowOpened);
  MiniGame::OnStartMiniGame.Add(this, &RunController::OnBlockingWindowOpened);
  InventoryView::OnCloseInventory.Add(this, &RunController::OnBlockingWindowClosed);
  ShopUI::OnCloseShop.Add(this, &RunController::OnBlockingWindowClosed);
  MiniGame::OnFinishMiniGame.Add(this, &RunController::OnBlockingWindowClosed);
  PauseUI::OnClosePauseWindow.Add(this, &RunController::OnBlockingWindowClosed);
  TimeSystem::OnStartSkipping.Add(this, &RunController::OnStartSkipping);
  TimeSystem::OnFinishSkipping.Add(this, &RunController::OnFinishSkipping);
}

void RunController::ClearEvents() {
  InventoryView::OnOpenInventory.Remove(this, &RunController::OnBlockingWindowOpened);
  ShopUI::OnOpenShop.Remove(this, &RunController::OnBlockingWindowOpened);
  GameUI::OnPauseClick.Remove(this, &RunController::OnBlockingWindowOpened);
  MiniGame::OnStartMiniGame.Remove(this, &RunController::OnBlockingWindowOpened);
  InventoryView::OnCloseInventory.Remove(this, &RunController::OnBlockingWindowClosed);
  ShopUI::OnCloseShop.Remove(this, &RunController::OnBlockingWindowClosed);
  MiniGame::OnFinishMiniGame.Remove(this, &RunController::OnBlockingWindowClosed);
  PauseUI::OnClosePauseWindow.Remove(this, &RunController::OnBlockingWindowClosed);
  TimeSystem::OnStartSkipping.Remove(this, &RunController::OnStartSkipping);
  TimeSystem::OnFinishSkipping.Remove(this, &RunController::OnFinishSkipping);
}
