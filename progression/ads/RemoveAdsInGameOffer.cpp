/*
 * Moves the panel between its scene position and a hidden point below it. Both directions go
 * through SlideTo, which stops the running slide so that two never pull at the same transform.
 */
#include "progression/ads/RemoveAdsInGameOffer.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

void RemoveAdsInGameOffer::Awake() {
  offerPos_ = transform().LocalPosition();
}

engine::Vec3 RemoveAdsInGameOffer::HiddenPosition() const {
  // With a screen height of 1000 the offset is 0.3 * 1000 = 300 units down.
  return offerPos_ - engine::Vec3(0.0f, OffsetShare * static_cast<float>(engine::Screen::Height()), 0.0f);
}

void RemoveAdsInGameOffer::SlideTo(const engine::Vec3& to) {
  StopRoutine(slide_);
  slide_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(&transform(), to, SlideTime));
}

void RemoveAdsInGameOffer::ShowOffer() {
  isShowing_ = true;
  transform().SetLocalPosition(HiddenPosition());
  SlideTo(offerPos_);
  CancelCall("HideOffer");
  CallLater("HideOffer", ShowTime);
}

void RemoveAdsInGameOffer::HideOffer() {
  CancelCall("HideOffer");
  if (!isShowing_) return;
  isShowing_ = false;
  SlideTo(HiddenPosition());
}

void RemoveAdsInGameOffer::RemoveAdsByRV() {
  OnAdsDisabledByRV.Invoke();
  HideOffer();
}
