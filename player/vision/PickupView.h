#pragma once

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// The pick-up progress: a fill image that fills while the player keeps
// looking at a resource (the look ray finds it in the scene).
class PickupView : public engine::Component {
 public:
  // From empty to full over `time` seconds.
  void StartPickupFiller(float time);
  // Empty, at once.
  void OnBreakPickup();
  float Fill() const;

  void Awake() override;

 private:
  engine::Ref<engine::Image> pickupFiller_;
  engine::RoutineHandle fill_;
};
