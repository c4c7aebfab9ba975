#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

// Hands a slot widget's pointer-down and pointer-up to the drag handler
// (which puts one on every slot widget). It takes nothing else: a finger
// that drags across the window sends no per-frame drag events, so the
// event system keeps its hit-test lists between frames.
class InventorySlotPointer : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
 public:
  InventorySlotPointer() : Component(engine::ComponentKind::Passive) {}

  engine::Event<engine::PointerEventData&> OnDown;
  engine::Event<engine::PointerEventData&> OnUp;

  void OnPointerDown(engine::PointerEventData& e) override { OnDown.Invoke(e); }
  void OnPointerUp(engine::PointerEventData& e) override { OnUp.Invoke(e); }
};
