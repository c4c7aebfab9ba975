#pragma once

#include "engine/core/Ref.h"

class MouseLook;
class RigidbodyFirstPersonController;

// Frees and re-locks the mouse cursor on desktop builds. It reaches the look
// through the mover each time it is used (the look is made after the hub
// creates this helper), so a copy is as good as the original.
class PCInputHelper {
 public:
  PCInputHelper() = default;
  explicit PCInputHelper(RigidbodyFirstPersonController* mover);

  // The look stops locking the cursor; the cursor is free and shown.
  void EnableMouseCursor() const;
  // The look locks the cursor again on its next frame.
  void DisableMouseCursor() const;

 private:
  MouseLook* Mouse() const;

  engine::Ref<RigidbodyFirstPersonController> mover_;
};
