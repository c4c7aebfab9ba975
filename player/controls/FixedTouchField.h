#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "player/controls/PointerTracker.h"

// The touch-look field: while a pointer holds it, its movement of this frame
// in pixels (TouchDist) turns the view.
class FixedTouchField : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
 public:
  // This frame's movement of the holding pointer (zero while not pressed).
  engine::Vec2 TouchDist();
  engine::Vec2 PointerOld() const { return pointer_.Old(); }
  int PointerId() const { return pointer_.PointerId(); }
  bool Pressed() const { return pressed_; }
  // Lets go, whatever the pointer does.
  void UnPress();

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void Update() override;

 private:
  // Once per frame, whoever asks first (so readers never see last frame's
  // movement).
  void Refresh();

  PointerTracker pointer_;
  engine::Vec2 touchDist_{0.0f, 0.0f};
  bool pressed_ = false;
  long long refreshedFrame_ = -1;
};
