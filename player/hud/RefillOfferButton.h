#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "progression/ads/RewardedPlacementTypes.h"

// A rewarded refill offer's button on the HUD, parked off screen by a fixed
// offset (canvas units) and slid to its authored place and back in
// SlideTime seconds. The slides run on the owning component, a new one
// replacing one still running.
class RefillOfferButton {
 public:
  static constexpr float SlideTime = 0.3f;

  // Remembers the button's authored place and parks it `hiddenOffset` away.
  void Init(engine::Transform* button, const engine::Vec3& hiddenOffset);
  bool IsShown() const { return shown_; }
  engine::Transform* Button() const { return button_.Get(); }
  // Slides the button in (when it is not shown) or away (when it is).
  void SlideIn(engine::Component& owner) { Slide(owner, true); }
  void SlideAway(engine::Component& owner) { Slide(owner, false); }
  // The button's press: asks for the rewarded video of `placement` (`earned`
  // runs once it is watched to its end) and slides the button away.
  void AskForVideo(engine::Component& owner, RewardedPlacementTypes placement,
                   std::function<void()> earned);

 private:
  void Slide(engine::Component& owner, bool in);

  engine::Ref<engine::Transform> button_;
  engine::Vec3 shownPosition_;
  engine::Vec3 hiddenOffset_;
  engine::RoutineHandle slide_;
  bool shown_ = false;
};
