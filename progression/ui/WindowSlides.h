#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// The parts of a window that slide in from off screen and back: each part's
// shown local position is remembered once, when the window's scene starts,
// and every slide is measured from it (a slide cut short by the next one
// never shifts where the part rests). The slides run on the window's
// component, which also stops them all before starting new ones.
class WindowSlides {
 public:
  // How far above (+) or below (-) its shown position a hidden part waits.
  static constexpr float kOffScreen = 2000.0f;
  static constexpr float kSlideTime = 0.2f;

  // Remembers `part`'s present local position as its shown one; returns the
  // part's index. A missing part keeps its index and is skipped.
  int Add(engine::Transform* part);
  // Places the part `offset` units above its shown position at once.
  void Place(int index, float offset);
  // Starts its slide to `offset` units above its shown position (0: the
  // shown position itself) after `delay` seconds.
  void Slide(engine::Component& owner, int index, float offset, float delay);
  // Stops every slide started on `owner`.
  void Stop(engine::Component& owner);
  engine::Vec3 Shown(int index) const { return parts_[static_cast<size_t>(index)].shown; }

 private:
  struct Part {
    engine::Ref<engine::Transform> transform;
    engine::Vec3 shown{0.0f};
  };
  std::vector<Part> parts_;
  std::vector<engine::RoutineHandle> running_;
};
