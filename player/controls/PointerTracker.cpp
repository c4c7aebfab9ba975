#include "player/controls/PointerTracker.h"

#include "engine/input/Input.h"

engine::Vec2 PointerTracker::Step() {
  const engine::Vec2 current = CurrentPosition(pointerId_);
  const engine::Vec2 delta = current - old_;
  old_ = current;
  return delta;
}

engine::Vec2 PointerTracker::CurrentPosition(int pointerId) {
  // Touches are matched by their finger id: the list's order changes as
  // other fingers lift.
  if (pointerId >= 0) {
    if (const engine::Touch* touch = engine::Input::State().FindTouch(pointerId)) {
      return touch->position;
    }
  }
  return engine::Input::MousePosition();
}
