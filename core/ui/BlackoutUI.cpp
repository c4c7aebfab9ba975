/*
 * Fades a black image over the screen in or out. Both directions first call StopFading, then set a
 * known starting colour and start the routines, so two fades do not compete for the image.
 */
#include "core/ui/BlackoutUI.h"

#include "core/GameController.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void BlackoutUI::AfterInit() { GameController::OnStart.Add(this, &BlackoutUI::HideBlackout); }

void BlackoutUI::OnDisable() { GameController::OnStart.Remove(this, &BlackoutUI::HideBlackout); }

void BlackoutUI::ShowBlackout() {
  StopFading();
  SetCanvasEnabled(true);
  if (engine::Image* blackout = blackout_.Get()) {
    engine::Color black = engine::Color::Black();
    black.a = 0.0f;
    blackout->SetColor(black);
    blackout->SetEnabled(true);
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackout_, 1.0f, animationTime_));
  }
}

void BlackoutUI::HideBlackout() {
  StopFading();
  if (engine::Image* blackout = blackout_.Get()) {
    // The fade begins from full black even if the curtain was only half drawn.
    blackout->SetColor(engine::Color::Black());
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackout_, 0.0f, animationTime_));
    StartRoutine(ZeltLibrary::DeactivateImage(blackout_, animationTime_));
  }
  // The delay equals the fade time, so the canvas stays on until the fade is over; without an
  // image it is still switched off.
  CallLater("DisableCanvas", animationTime_);
}

void BlackoutUI::SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(enabled);
}

// Both parts are needed: a DisableCanvas call left pending from a fade-out would switch the canvas
// off under a curtain that is being shown again.
void BlackoutUI::StopFading() {
  StopAllRoutines();
  CancelCall("DisableCanvas");
}

void BlackoutUI::Fields(engine::FieldVisitor& v) {
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_blackout", blackout_);
  v.Field("AnimationTime", animationTime_);
}
