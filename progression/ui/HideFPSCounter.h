#pragma once

#include "engine/core/Ref.h"
#include "engine/runtime/NamedCalls.h"
#include "progression/ui/VisibilityToggle.h"

// The button that hides and shows the frame-rate counter's object
// (`_hideFps`): the first press hides it, the second shows it again.
class HideFPSCounter : public VisibilityToggle {
 public:
  void ChangeVisibilityFPS();
  bool IsFpsHidden() const { return fpsHiden_; }

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ChangeVisibilityFPS", &HideFPSCounter::ChangeVisibilityFPS);
  }

 protected:
  void Press() override { ChangeVisibilityFPS(); }

 private:
  engine::Ref<engine::SceneObject> hideFps_;
  bool fpsHiden_ = false;
};
