#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldVisitor;
class SceneObject;
}  // namespace engine

// What the buttons that hide and show a HUD label share: the flip itself
// and an optional key (`_toggleKey`, a key name such as "F3") that presses
// the button. Subclasses name the label and the flag the flip works on.
class VisibilityToggle : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 protected:
  // Sets `target` active exactly when `hidden` is true, then flips `hidden`:
  // the first press hides the label, the second shows it again.
  static void Flip(engine::SceneObject* target, bool& hidden);
  // The subclass's button, pressed by the toggle key.
  virtual void Press() = 0;
  // Binds `_toggleKey`.
  void KeyField(engine::FieldVisitor& v);

 private:
  std::string toggleKeyName_;
  engine::Key toggleKey_ = engine::Key::None;
};
