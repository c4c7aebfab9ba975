/*
 * Opens and closes a window together with the game's pause and the mouse cursor. Init and Hide
 * both stop running effects before they touch the background or the panel, so no routine from an
 * earlier opening keeps writing to them.
 */
#include "core/ui/Window.h"

#include "core/GameController.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "player/PlayerManager.h"
#include "player/controls/PCInputHelper.h"

namespace {

// Null when there is no player manager; the windows then leave the cursor alone.
PCInputHelper* Cursor() {
  PlayerManager* player = PlayerManager::Instance();
  return player != nullptr ? player->PCInput() : nullptr;
}

}  // namespace

void Window::Init() {
  if (PCInputHelper* cursor = Cursor()) cursor->EnableMouseCursor();
  GameController::Pause();
  StopEffects();
  if (engine::Image* background = background_.Get()) {
    engine::Color black = engine::Color::Black();
    black.a = 0.0f;
    background->SetColor(black);
    background->SetEnabled(true);
    fade_ = StartRoutine(ZeltLibrary::ChangeImageAlpha(background_, BackAlpha, AnimationTime));
  }
  if (engine::SceneObject* panel = panel_.Get()) {
    // Zeroed before activation so the panel does not appear at full size first. PopScaleFromZero
    // answers a zero scale with a target of (1, 1, 1), so the panel grows to 1.1 and settles at 1,
    // whatever its scale was before.
    panel->transform().SetLocalScale(engine::Vec3(0.0f));
    panel->SetActive(true);
    pop_ = StartRoutine(ZeltLibrary::PopScaleFromZero(&panel->transform(), AnimationTime));
  }
}

void Window::Hide() {
  StopEffects();
  if (engine::Image* background = background_.Get()) background->SetEnabled(false);
  if (engine::SceneObject* panel = panel_.Get()) panel->SetActive(false);
  if (PCInputHelper* cursor = Cursor()) cursor->DisableMouseCursor();
  GameController::Resume();
}

void Window::StopEffects() {
  StopRoutine(fade_);
  StopRoutine(pop_);
}

void Window::Fields(engine::FieldVisitor& v) {
  v.Field("_background", background_);
  v.Field("_panel", panel_);
}
