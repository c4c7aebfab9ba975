#pragma once

#include "engine/math/Math.h"

// Follows one pointer from frame to frame: a finger by its finger id, or the
// mouse (negative ids, and any finger that is no longer on the screen).
class PointerTracker {
 public:
  // The pointer went down (its id and position from the event).
  void Press(int pointerId, const engine::Vec2& position) {
    pointerId_ = pointerId;
    old_ = position;
  }
  void SetOld(const engine::Vec2& position) { old_ = position; }
  // Moves to where the pointer is now; the movement since the last step.
  engine::Vec2 Step();

  int PointerId() const { return pointerId_; }
  const engine::Vec2& Old() const { return old_; }

  // Where a pointer is this frame: the touch with that finger id, else the
  // mouse.
  static engine::Vec2 CurrentPosition(int pointerId);

 private:
  int pointerId_ = 0;
  engine::Vec2 old_{0.0f, 0.0f};
};
