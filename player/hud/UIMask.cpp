/*
 * Fades an overlay image in and out, with a flag that changes as the fade begins, not when it
 * ends.
 */
#include "player/hud/UIMask.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"

void UIMask::TryToShowMask() {
  if (isMaskShowed_) return;
  isMaskShowed_ = true;
  FadeTo(alpha_);
}

void UIMask::TryToHideMask() {
  if (!isMaskShowed_) return;
  isMaskShowed_ = false;
  FadeTo(0.0f);
}

void UIMask::FadeTo(float alpha) {
  // The old fade must stop first, or both would write the alpha.
  StopRoutine(fade_);
  if (mask_) fade_ = StartRoutine(ZeltLibrary::ChangeImageAlpha(mask_, alpha, animationTime_));
}

void UIMask::Fields(engine::FieldVisitor& v) {
  v.Field("_mask", mask_);
  v.Field("_animationTime", animationTime_);
  v.Field("_alpha", alpha_);
}
