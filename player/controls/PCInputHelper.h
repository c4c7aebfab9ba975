#pragma once

#include "engine/core/Ref.h"

class MouseLook;
class RigidbodyFirstPersonController;

// The cursor switch windows use on desktop: Enable shows a free cursor for
// clicking the UI, Disable lets the look lock it again on its next frame. It
// holds only the mover and finds the look through it on each call (the look
// is made later than this helper), so copies handed around stay valid.
class PCInputHelper {
 public:
  PCInputHelper() = default;
  explicit PCInputHelper(RigidbodyFirstPersonController* mover);

  // The look stops locking the cursor; the cursor is free and shown.
  void EnableMouseCursor() const;
  // The look locks the cursor again on its next frame.
  void DisableMouseCursor() const;
  // Whether the player has the cursor locked for looking once no window
  // holds it free (false after Escape freed it, until a left click in play).
  bool IsCursorLockedInPlay() const;
  // Play goes on with the cursor free until the player's next left click (the
  // click that closed a window in this frame does not lock it).
  void KeepCursorFree() const;

 private:
  MouseLook* Mouse() const;

  engine::Ref<RigidbodyFirstPersonController> mover_;
};
