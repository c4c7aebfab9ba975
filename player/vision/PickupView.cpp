/*
 * Drives the pick-up fill image with a single routine at a time; without an image, the calls do
 * nothing and Fill reads 0.
 */
#include "player/vision/PickupView.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/ui/Image.h"

void PickupView::Awake() {
  pickupFiller_ = GetComponent<engine::Image>();
  if (engine::Image* filler = pickupFiller_.Get()) filler->SetFillAmount(0.0f);
}

void PickupView::StartPickupFiller(float time) {
  engine::Image* filler = pickupFiller_.Get();
  if (filler == nullptr) return;
  filler->SetFillAmount(0.0f);
  // The earlier routine is stopped first, or two would write the same amount. On an inactive
  // object the filler just stays empty.
  StopRoutine(fill_);
  if (sceneObject().ActiveInHierarchy()) {
    fill_ = StartRoutine(ZeltLibrary::SmoothFillerAmount(pickupFiller_, 0.0f, 1.0f, time));
  }
}

void PickupView::OnBreakPickup() {
  StopRoutine(fill_);
  if (engine::Image* filler = pickupFiller_.Get()) filler->SetFillAmount(0.0f);
}

float PickupView::Fill() const {
  const engine::Image* filler = pickupFiller_.Get();
  return filler != nullptr ? filler->FillAmount() : 0.0f;
}
