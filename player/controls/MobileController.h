#pragma once

#include <string>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/ITutoriable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class FixedJoystick;
class FixedTouchField;
class RunController;
class RigidbodyFirstPersonController;

// On the player: the bridge from input to the mover. Every frame while active
// it copies the joystick (or, with no finger on it, the desktop movement
// keys) into RunAxis and the touch field's drag (or the locked mouse) into
// the look. It switches the on-screen controls off while anything else owns
// the screen, and on again afterwards; switched off, it leaves no input
// behind in the mover or the look.
class MobileController : public engine::Component, public IPausable, public IEventable, public ITutoriable {
 public:
  RunController* GetRunController() const;
  RigidbodyFirstPersonController* MoveController() const;
  FixedJoystick* MoveJoystick() const;
  FixedTouchField* TouchField() const;
  bool IsActive() const { return isActive_; }

  // Finds its parts (called by the hub once the control canvas exists);
  // without that canvas it logs an error and the player cannot move.
  void Init();
  void SetBreakableTarget(engine::Transform* target);
  void SetShotTarget(engine::Transform* target);
  void ClearShotTarget();
  // Puts the player back where the level starts, at rest and not falling.
  void ReturnToStartPoint();

  void HideJoystick();
  void ShowJoystick();
  void HideMoveJoystick();
  void ShowMoveJoystick();
  // The touch field's object goes off a moment after the controls hide.
  void HideTouchField();

  void SetEvents() override;
  void ClearEvents() override;
  void Pause() override;
  void Resume() override;
  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;

  void Awake() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("HideTouchField", &MobileController::HideTouchField);
  }

 private:
  void OnStartAim();
  void OnFinishAim();
  void SetTouchFieldActive(bool active);
  // No stale drag is left in the mover or the look while the controls are off.
  void ClearInput();
  // The desktop path: the movement keys as a run input (each axis -1, 0 or 1)
  // and the mouse's movement as a look drag while the cursor is locked.
  engine::Vec2 KeyboardAxis() const;
  engine::Vec2 MouseLookAxis() const;
  static engine::Key ResolveKey(const std::string& name, const char* what);

  engine::Ref<engine::Transform> startPoint_;
  engine::Ref<RigidbodyFirstPersonController> controller_;
  engine::Ref<FixedJoystick> moveJoystick_;
  engine::Ref<FixedTouchField> touchField_;
  engine::Ref<RunController> runController_;
  bool isActive_ = true;
  bool isAiming_ = false;

  // The desktop path, authored by key name ("W", "LeftShift", ...); a key
  // left empty is not used, a mouse-look scale of 0 leaves the mouse out.
  std::string forwardKeyName_;
  std::string backKeyName_;
  std::string leftKeyName_;
  std::string rightKeyName_;
  std::string sprintKeyName_;
  float mouseLookScale_ = 0.0f;
  engine::Key forwardKey_ = engine::Key::None;
  engine::Key backKey_ = engine::Key::None;
  engine::Key leftKey_ = engine::Key::None;
  engine::Key rightKey_ = engine::Key::None;
  engine::Key sprintKey_ = engine::Key::None;
};
