/*
 * Shows or hides the two buttons and turns their clicks, or the matching keys, into events for
 * listeners. Awake resolves the key names, Start forces the hidden state, and Update reads the
 * keys only while the buttons are active. A turn begun by key is remembered in keyRotating_, so
 * that hiding can end it.
 */
#include "world/building/BuildingControlView.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void BuildingControlView::Fields(engine::FieldVisitor& v) {
  v.Field("_cancelButton", cancelButton_);
  v.Field("_rotateButton", rotateButton_);
  v.Field("_rotateKey", rotateKeyName_);
  v.Field("_cancelKey", cancelKeyName_);
}

void BuildingControlView::Awake() {
  for (auto [name, key] : {std::pair{&rotateKeyName_, &rotateKey_}, std::pair{&cancelKeyName_, &cancelKey_}}) {
    // Without a name the key stays None, which Update skips.
    if (name->empty()) continue;
    *key = engine::KeyFromName(*name);
    if (*key == engine::Key::None) engine::Log::Error("The building buttons know no key '" + *name + "'");
  }
}

void BuildingControlView::Start() {
  // Hidden whatever the data says, until the mode asks for them.
  isActive_ = true;
  // This returns at once when isActive_ is false, hence the assignment before it.
  HideBuildingButtons();
}

void BuildingControlView::SetButtons(bool active) {
  if (engine::Button* cancel = cancelButton_.Get()) cancel->sceneObject().SetActive(active);
  if (engine::SceneObject* rotate = rotateButton_.Get()) rotate->SetActive(active);
}

void BuildingControlView::ShowBuildingButtons() {
  if (isActive_) return;
  isActive_ = true;
  SetButtons(true);
}

void BuildingControlView::HideBuildingButtons() {
  if (!isActive_) return;
  isActive_ = false;
  // Update reads no keys once the buttons are hidden, so the release would go unseen and the turn
  // would not be ended.
  if (keyRotating_) {
    keyRotating_ = false;
    OnStopRotate.Invoke();
  }
  SetButtons(false);
}

void BuildingControlView::CancelButtonClick() {
  // Listeners run first; if one hides the buttons itself, the call below finds nothing left to do.
  OnCancel.Invoke();
  HideBuildingButtons();
}

void BuildingControlView::OnRotateButtonPressed() { OnStartRotate.Invoke(); }

void BuildingControlView::OnRotateButtonUnpressed() { OnStopRotate.Invoke(); }

void BuildingControlView::Update() {
  if (!isActive_) return;
  if (rotateKey_ != engine::Key::None) {
    if (engine::Input::GetKeyDown(rotateKey_)) {
      keyRotating_ = true;
      OnRotateButtonPressed();
    }
    if (engine::Input::GetKeyUp(rotateKey_) && keyRotating_) {
      keyRotating_ = false;
      OnRotateButtonUnpressed();
    }
  }
  if (cancelKey_ != engine::Key::None && engine::Input::GetKeyDown(cancelKey_)) CancelButtonClick();
}
