/*
 * Keeps each part's resting position by index and measures every placement and slide target from
 * it, not from where the part currently is.
 */
#include "progression/ui/WindowSlides.h"

#include "core/zelt/ZeltLibrary.h"

int WindowSlides::Add(engine::Transform* part) {
  Part p;
  p.transform = part;
  if (part != nullptr) p.shown = part->LocalPosition();
  parts_.push_back(p);
  return static_cast<int>(parts_.size()) - 1;
}

void WindowSlides::Place(int index, float offset) {
  const Part& p = parts_[static_cast<size_t>(index)];
  if (engine::Transform* t = p.transform.Get()) t->SetLocalPosition(p.shown + engine::Vec3(0.0f, offset, 0.0f));
}

// With a shown y of 100, an offset of -2000 targets y -1900, even from mid-slide. Slides already
// running are not stopped here, so call Stop first.
void WindowSlides::Slide(engine::Component& owner, int index, float offset, float delay) {
  const Part& p = parts_[static_cast<size_t>(index)];
  if (!p.transform) return;
  running_.push_back(owner.StartRoutine(ZeltLibrary::LocalSmoothMovementWithDelay(
      delay, p.transform, p.shown + engine::Vec3(0.0f, offset, 0.0f), kSlideTime)));
}

// Handles of finished slides also stay in the list until this clears it.
void WindowSlides::Stop(engine::Component& owner) {
  for (engine::RoutineHandle& handle : running_) owner.StopRoutine(handle);
  running_.clear();
}
