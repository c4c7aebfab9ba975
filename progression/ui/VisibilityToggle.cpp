/*
 * Turns the key name into a key once, at Awake, and polls that key in Update to call the
 * subclass's Press.
 */
#include "progression/ui/VisibilityToggle.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

void VisibilityToggle::Awake() {
  if (toggleKeyName_.empty()) return;
  toggleKey_ = engine::KeyFromName(toggleKeyName_);
  if (toggleKey_ == engine::Key::None) {
    engine::Log::Error("The toggle on '" + sceneObject().Name() + "' knows no key '" + toggleKeyName_ + "'");
  }
}

void VisibilityToggle::Update() {
  if (toggleKey_ != engine::Key::None && engine::Input::GetKeyDown(toggleKey_)) Press();
}

// The old flag becomes the target's active state, so it is read before it is inverted; a null
// target still flips it.
void VisibilityToggle::Flip(engine::SceneObject* target, bool& hidden) {
  if (target != nullptr) target->SetActive(hidden);
  hidden = !hidden;
}

void VisibilityToggle::KeyField(engine::FieldVisitor& v) { v.Field("_toggleKey", toggleKeyName_); }
