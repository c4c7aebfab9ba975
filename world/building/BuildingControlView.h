#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The HUD's two buttons of the building mode: cancel (a tap or click) and
// rotate (held down by finger or mouse: the preview turns while it is held).
// On the keyboard, `_rotateKey` held turns it as well and `_cancelKey`
// cancels. Both buttons are hidden until the mode shows them.
class BuildingControlView : public engine::Component {
 public:
  engine::Event<> OnCancel;
  engine::Event<> OnStartRotate;
  engine::Event<> OnStopRotate;

  // Both buttons on / off (only on a change).
  void ShowBuildingButtons();
  void HideBuildingButtons();
  bool IsActive() const { return isActive_; }

  // Wired to the buttons.
  void CancelButtonClick();
  void OnRotateButtonPressed();
  void OnRotateButtonUnpressed();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("CancelButtonClick", &BuildingControlView::CancelButtonClick);
    calls.Add("OnRotateButtonPressed", &BuildingControlView::OnRotateButtonPressed);
    calls.Add("OnRotateButtonUnpressed", &BuildingControlView::OnRotateButtonUnpressed);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void SetButtons(bool active);

  engine::Ref<engine::Button> cancelButton_;
  engine::Ref<engine::SceneObject> rotateButton_;
  std::string rotateKeyName_;
  std::string cancelKeyName_;
  engine::Key rotateKey_ = engine::Key::None;
  engine::Key cancelKey_ = engine::Key::None;
  bool isActive_ = false;
  bool keyRotating_ = false;
};
