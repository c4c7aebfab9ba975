/*
 * Moves a button between its authored place and a parked one, with one flag for where it is
 * heading.
 */
#include "player/hud/RefillOfferButton.h"

#include <utility>

#include "core/zelt/ZeltLibrary.h"
#include "progression/ads/AdsSystem.h"

void RefillOfferButton::Init(engine::Transform* button, const engine::Vec3& hiddenOffset) {
  button_ = button;
  hiddenOffset_ = hiddenOffset;
  shown_ = false;
  if (button == nullptr) return;
  shownPosition_ = button->LocalPosition();
  button->SetLocalPosition(shownPosition_ + hiddenOffset_);
}

void RefillOfferButton::Slide(engine::Component& owner, bool in) {
  engine::Transform* button = button_.Get();
  // The flag flips when a slide starts, so a repeated request is ignored even halfway, while the
  // opposite one turns the button round.
  if (button == nullptr || shown_ == in) return;
  shown_ = in;
  // Stopped first, or two slides would pull the button to different places.
  owner.StopRoutine(slide_);
  const engine::Vec3 to = in ? shownPosition_ : shownPosition_ + hiddenOffset_;
  slide_ = owner.StartRoutine(ZeltLibrary::LocalSmoothMovement(button, to, SlideTime));
}

void RefillOfferButton::AskForVideo(engine::Component& owner, RewardedPlacementTypes placement,
                                    std::function<void()> earned) {
  if (AdsSystem* ads = AdsSystem::Instance()) ads->TryToShowRewarded(placement, std::move(earned));
  SlideAway(owner);
}
