/*
 * Turns a held pointer into a movement per frame, stepping the tracker at most once a frame and
 * handing the stored result to later readers.
 */
#include "player/controls/FixedTouchField.h"

#include "engine/runtime/Time.h"

engine::Vec2 FixedTouchField::TouchDist() {
  Refresh();
  return touchDist_;
}

void FixedTouchField::UnPress() {
  pressed_ = false;
  // Cleared by hand, because Refresh may already have run this frame and would not do it again.
  touchDist_ = engine::Vec2(0.0f, 0.0f);
}

void FixedTouchField::OnPointerDown(engine::PointerEventData& event) {
  pressed_ = true;
  pointer_.Press(event.pointerId, event.position);
}

void FixedTouchField::OnPointerUp(engine::PointerEventData& event) { pressed_ = false; }

void FixedTouchField::Update() { Refresh(); }

void FixedTouchField::Refresh() {
  const long long frame = engine::Time::FrameCount();
  if (refreshedFrame_ == frame) return;
  refreshedFrame_ = frame;
  touchDist_ = pressed_ ? pointer_.Step() : engine::Vec2(0.0f, 0.0f);
}
