/*
 * Feeds the mover one run axis and one look axis per frame, from the on-screen controls or from
 * the keys and mouse, and takes the controls away while aiming, a window, a pause, a transition or
 * the tutorial needs it. Init has to run first, because it stores the references the other methods
 * work through; each use tests its reference, so a missing part drops out quietly. isActive_ gates
 * Update alone, so hiding the controls also has to clear what Update last wrote. Windows and
 * pauses use the full hide and show, while aiming takes away only the movement half.
 */
#include "player/controls/MobileController.h"

#include "core/GameController.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/controls/ControllerSettingsUI.h"
#include "player/controls/FixedJoystick.h"
#include "player/controls/FixedTouchField.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/run/RunController.h"
#include "progression/shop/ShopUI.h"
#include "world/combat/ShootPanelUI.h"

namespace {

// How long the touch field stays after the controls hide (seconds).
constexpr float kTouchFieldHideDelay = 0.3f;

}  // namespace

// Keys are authored as names; Awake turns them into engine::Key values, so these fields have to be
// filled before it runs.
void MobileController::Fields(engine::FieldVisitor& v) {
  v.Field("_startPoint", startPoint_);
  v.Field("_forwardKey", forwardKeyName_);
  v.Field("_backKey", backKeyName_);
  v.Field("_leftKey", leftKeyName_);
  v.Field("_rightKey", rightKeyName_);
  v.Field("_sprintKey", sprintKeyName_);
  v.Field("_mouseLookScale", mouseLookScale_);
}

// An empty name is a deliberate "no key" and gives None without a message. An unknown name is
// logged, with `what` naming the action, and also gives None, so a misspelled key behaves as an
// unbound one.
engine::Key MobileController::ResolveKey(const std::string& name, const char* what) {
  if (name.empty()) return engine::Key::None;
  const engine::Key key = engine::KeyFromName(name);
  if (key == engine::Key::None) {
    engine::Log::Error(std::string("The touch controls know no key '") + name + "' for " + what);
  }
  return key;
}

void MobileController::Awake() {
  forwardKey_ = ResolveKey(forwardKeyName_, "walking forward");
  backKey_ = ResolveKey(backKeyName_, "walking back");
  leftKey_ = ResolveKey(leftKeyName_, "stepping left");
  rightKey_ = ResolveKey(rightKeyName_, "stepping right");
  sprintKey_ = ResolveKey(sprintKeyName_, "sprinting");
}

RunController* MobileController::GetRunController() const { return runController_.Get(); }

RigidbodyFirstPersonController* MobileController::MoveController() const {
  return controller_.Get();
}

FixedJoystick* MobileController::MoveJoystick() const { return moveJoystick_.Get(); }

FixedTouchField* MobileController::TouchField() const { return touchField_.Get(); }

void MobileController::Init() {
  // The mover is fetched before the canvas check, so ReturnToStartPoint and the target setters can
  // still reach it after the early return below.
  controller_ = GetComponent<RigidbodyFirstPersonController>();
  PlayerManager* hub = PlayerManager::Instance();
  ControllerSettingsUI* controls = hub != nullptr ? hub->ControlUI() : nullptr;
  if (controls == nullptr) {
    engine::Log::Error("The touch controls found no control canvas: the player cannot be moved");
    return;
  }
  moveJoystick_ = controls->GetComponentInChildren<FixedJoystick>(true);
  touchField_ = controls->GetComponentInChildren<FixedTouchField>(true);
  runController_ = controls->GetComponentInChildren<RunController>(true);
  // Not fatal: the parts that were found stay in use.
  if (!moveJoystick_ || !touchField_ || !runController_) {
    engine::Log::Error("The control canvas lacks its joystick, touch field or sprint controller");
  }
  if (RunController* run = runController_.Get()) run->SetMovementController(controller_.Get());
}

void MobileController::Update() {
  if (!isActive_) return;
  RigidbodyFirstPersonController* mover = controller_.Get();
  if (mover == nullptr) return;
  engine::Vec2 run(0.0f, 0.0f);
  if (FixedJoystick* joystick = moveJoystick_.Get()) {
    run = joystick->Direction();
    // Copied on each active frame, so autorun switched off at the joystick reaches the mover with
    // the next Update.
    mover->IsAutorun = joystick->IsAutorun();
    // The keys walk only while no finger holds the joystick.
    if (!joystick->IsPressed()) run = KeyboardAxis();
  } else {
    run = KeyboardAxis();
  }
  mover->RunAxis = run;
  engine::Vec2 look(0.0f, 0.0f);
  FixedTouchField* field = touchField_.Get();
  if (field != nullptr) look = field->TouchDist();
  // The field's drag counts only while a finger is on it. Otherwise the mouse replaces it, and
  // that is zero while the cursor is free.
  if (field == nullptr || !field->Pressed()) look = MouseLookAxis();
  mover->Look.LookAxis = look;
  // GetKeyDown reacts to the frame of the press, so holding the key does not call
  // SprintButtonPressed again and again.
  if (sprintKey_ != engine::Key::None && engine::Input::GetKeyDown(sprintKey_)) {
    if (RunController* sprint = runController_.Get()) sprint->SprintButtonPressed();
  }
}

engine::Vec2 MobileController::KeyboardAxis() const {
  const auto held = [](engine::Key key) {
    return key != engine::Key::None && engine::Input::GetKey(key) ? 1.0f : 0.0f;
  };
  // Opposite keys cancel out: right and left together give 1 - 1 = 0. Forward with right gives (1,
  // 1), which is not shortened to length 1 here.
  return engine::Vec2(held(rightKey_) - held(leftKey_), held(forwardKey_) - held(backKey_));
}

engine::Vec2 MobileController::MouseLookAxis() const {
  // A free cursor points at the UI; only a locked one turns the view.
  if (mouseLookScale_ == 0.0f || engine::Cursor::LockState() != engine::CursorLockMode::Locked) {
    return engine::Vec2(0.0f, 0.0f);
  }
  return engine::Input::MouseDelta() * mouseLookScale_;
}

// Once isActive_ is false Update no longer writes these axes, so the last values would stay in the
// mover and keep acting if they were not zeroed.
void MobileController::ClearInput() {
  if (RigidbodyFirstPersonController* mover = controller_.Get()) {
    mover->RunAxis = engine::Vec2(0.0f, 0.0f);
    mover->Look.LookAxis = engine::Vec2(0.0f, 0.0f);
  }
}

// ---------------------------------------------------------------------------
// Targets of the aim assist

void MobileController::SetBreakableTarget(engine::Transform* target) {
  if (RigidbodyFirstPersonController* mover = controller_.Get()) mover->BreakTarget = target;
}

void MobileController::SetShotTarget(engine::Transform* target) {
  if (RigidbodyFirstPersonController* mover = controller_.Get()) mover->SetShotTarget(target);
}

void MobileController::ClearShotTarget() {
  if (RigidbodyFirstPersonController* mover = controller_.Get()) mover->ClearShotTarget();
}

void MobileController::ReturnToStartPoint() {
  engine::Transform* start = startPoint_.Get();
  // Without an authored start point the player stays where it is.
  if (start == nullptr) return;
  if (RigidbodyFirstPersonController* mover = controller_.Get()) {
    mover->PlaceAt(start->Position());
  } else {
    // With no mover to place, only the position changes; the rotation is left alone.
    transform().SetPosition(start->Position());
  }
}

// ---------------------------------------------------------------------------
// Hiding and showing

void MobileController::HideJoystick() {
  // Goes first so that Update stops feeding the mover; the steps below then take back what is
  // still held or running.
  isActive_ = false;
  FixedJoystick* joystick = moveJoystick_.Get();
  if (joystick != nullptr) joystick->DisableAutorun();
  HideMoveJoystick();
  if (RigidbodyFirstPersonController* mover = controller_.Get()) mover->DisableMovement();
  // Needed a second time: HideMoveJoystick sends a pointer-up, and that release can itself switch
  // autorun on. With limits of 0.35 and 3, a thumb held at (0.1, 3.2) would do so.
  if (joystick != nullptr) joystick->DisableAutorun();
  if (FixedTouchField* field = touchField_.Get()) field->UnPress();
  ClearInput();
  // Cancelling first restarts the delay instead of stacking calls: with hides at 0 s and 0.2 s,
  // the field goes off at 0.5 s, not at 0.3 s.
  CancelCall("HideTouchField");
  CallLater("HideTouchField", kTouchFieldHideDelay);
}

void MobileController::ShowJoystick() {
  isActive_ = true;
  ShowMoveJoystick();
  // A show before the pending hide fires keeps the field.
  CancelCall("HideTouchField");
  SetTouchFieldActive(true);
  // The field comes back unpressed, so a drag from before the hide is not carried on.
  if (FixedTouchField* field = touchField_.Get()) field->UnPress();
}

// Reached by name through CallLater, so the string used there and in CancelCall must match the one
// registered in DeclareCalls.
void MobileController::HideTouchField() { SetTouchFieldActive(false); }

void MobileController::SetTouchFieldActive(bool active) {
  if (FixedTouchField* field = touchField_.Get()) field->sceneObject().SetActive(active);
}

void MobileController::HideMoveJoystick() {
  if (RunController* run = runController_.Get()) run->HideRunButton();
  FixedJoystick* joystick = moveJoystick_.Get();
  if (joystick == nullptr) return;
  // A held drag ends here, with the autorun rule applied.
  engine::PointerEventData release;
  // The made-up event carries the joystick's own pointer and last tracked position, so the release
  // is judged where the thumb really was. It is sent before the object goes off, and has no effect
  // when nothing holds the joystick.
  release.pointerId = joystick->PointerId();
  release.position = joystick->PointerPosition();
  joystick->OnPointerUp(release);
  joystick->sceneObject().SetActive(false);
}

void MobileController::ShowMoveJoystick() {
  if (FixedJoystick* joystick = moveJoystick_.Get()) joystick->sceneObject().SetActive(true);
}

void MobileController::OnStartAim() {
  // Only the stick and the run button go; isActive_ and the touch field are untouched, so the
  // player can still look around while aiming.
  HideMoveJoystick();
  isAiming_ = true;
}

void MobileController::OnFinishAim() {
  ShowMoveJoystick();
  isAiming_ = false;
  // The target belongs to the aim that just ended, so the mover must not keep it.
  ClearShotTarget();
}

void MobileController::Pause() { HideJoystick(); }

void MobileController::Resume() {
  if (!isAiming_) ShowJoystick();
}

void MobileController::SetEvents() {
  // Hides and shows are not counted: a single close event shows the controls again, however many
  // hides came before it.
  ShootPanelUI::OnStartAimPressed.Add(this, &MobileController::OnStartAim);
  ShootPanelUI::OnFinishAimPressed.Add(this, &MobileController::OnFinishAim);
  InventoryView::OnOpenInventory.Add(this, &MobileController::HideJoystick);
  ShopUI::OnOpenShop.Add(this, &MobileController::HideJoystick);
  InventoryView::OnCloseInventory.Add(this, &MobileController::ShowJoystick);
  ShopUI::OnCloseShop.Add(this, &MobileController::ShowJoystick);
  GameController::OnTransite.Add(this, &MobileController::HideJoystick);
}

void MobileController::ClearEvents() {
  // Must mirror SetEvents pair by pair, since an entry left behind would go on calling into this
  // object.
  ShootPanelUI::OnStartAimPressed.Remove(this, &MobileController::OnStartAim);
  ShootPanelUI::OnFinishAimPressed.Remove(this, &MobileController::OnFinishAim);
  InventoryView::OnOpenInventory.Remove(this, &MobileController::HideJoystick);
  ShopUI::OnOpenShop.Remove(this, &MobileController::HideJoystick);
  InventoryView::OnCloseInventory.Remove(this, &MobileController::ShowJoystick);
  ShopUI::OnCloseShop.Remove(this, &MobileController::ShowJoystick);
  GameController::OnTransite.Remove(this, &MobileController::HideJoystick);
}

// ---------------------------------------------------------------------------
// The tutorial

void MobileController::OnStartTutorial() {
  isActive_ = false;
  if (RunController* run = runController_.Get()) run->HideRunButton();
  // Switched off directly, without the pointer-up that HideMoveJoystick sends, so the autorun rule
  // is not applied here.
  if (FixedJoystick* joystick = moveJoystick_.Get()) joystick->sceneObject().SetActive(false);
  SetTouchFieldActive(false);
  RigidbodyFirstPersonController* mover = controller_.Get();
  if (mover != nullptr) {
    mover->DisableMovement();
    mover->Look.ChangeRotationInput(false);
  }
  if (FixedJoystick* joystick = moveJoystick_.Get()) joystick->OnStartTutorial();
  ClearInput();
}

void MobileController::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  const bool movementBlocked = setting.Block.Movement;
  const bool rotationBlocked = setting.Block.Rotation;
  // Update stops only when both are blocked. With movement blocked and rotation free it must keep
  // running, or looking would stop too; DisableMovement below holds back the walking.
  isActive_ = !(movementBlocked && rotationBlocked);
  if (FixedJoystick* joystick = moveJoystick_.Get()) {
    joystick->sceneObject().SetActive(!movementBlocked);
  }
  // A hide still pending from before this step would otherwise switch off the field that the next
  // line may turn on.
  CancelCall("HideTouchField");
  SetTouchFieldActive(!rotationBlocked);
  if (FixedTouchField* field = touchField_.Get()) field->UnPress();
  RigidbodyFirstPersonController* mover = controller_.Get();
  if (mover == nullptr) return;
  mover->Look.ChangeRotationInput(!rotationBlocked);
  if (movementBlocked) {
    mover->DisableMovement();
  } else {
    mover->EnableMovement();
  }
  // Written for every step, so a step with nothing to look at clears the previous step's target.
  mover->TutorialTarget =
      setting.IsNeedToLookAtSomething ? setting.LookPoint.Get() : nullptr;
}

void MobileController::OnFinishTutorial() {
  // Autorun becomes available again and the stick is shown, whatever the last step had blocked.
  if (FixedJoystick* joystick = moveJoystick_.Get()) {
    joystick->OnFinishTutorial();
    joystick->sceneObject().SetActive(true);
  }
  if (RigidbodyFirstPersonController* mover = controller_.Get()) mover->EnableMovement();
}
