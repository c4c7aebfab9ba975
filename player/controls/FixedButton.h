#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// A button that reports whether it is held: Pressed between pointer down and
// pointer up.
class FixedButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  bool Pressed = false;

  void OnPointerDown(engine::PointerEventData&) override { Pressed = true; }
  void OnPointerUp(engine::PointerEventData&) override { Pressed = false; }
};
