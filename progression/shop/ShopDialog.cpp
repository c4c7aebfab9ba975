/*
 * Shows and hides a dialog by running two routines side by side, a background fade and a panel
 * pop, whose handles are kept so that either method can stop them.
 */
#include "progression/shop/ShopDialog.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

void ShopDialog::Init() {
  isShown_ = true;
  // Routines left from an earlier showing would otherwise work against the new ones on the same
  // image and panel.
  StopRoutine(fade_);
  StopRoutine(pop_);
  if (engine::Image* background = Background()) {
    engine::Color black = engine::Color::Black();
    black.a = 0.0f;
    background->SetColor(black);
    background->SetEnabled(true);
    fade_ = StartRoutine(ZeltLibrary::ChangeImageAlpha(background, BackAlpha, AnimationTime));
  }
  if (engine::SceneObject* panel = Panel()) {
    // Shrunk before activation so the panel never appears at full size first.
    panel->transform().SetLocalScale(engine::Vec3(0.0f));
    panel->SetActive(true);
    pop_ = StartRoutine(ZeltLibrary::PopScaleFromZero(&panel->transform(), AnimationTime));
  }
}

void ShopDialog::Hide() {
  isShown_ = false;
  StopRoutine(fade_);
  StopRoutine(pop_);
  if (engine::Image* background = Background()) background->SetEnabled(false);
  if (engine::SceneObject* panel = Panel()) panel->SetActive(false);
}
