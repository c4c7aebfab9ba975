/*
 * Stores the screen size in an engine module and gives static access to it. The static calls look
 * the module up each time, so they follow whichever engine is current.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

bool ScreenState::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("Screen size must be at least 1 x 1 pixels, got " + std::to_string(width) + " x " +
               std::to_string(height));
    return false;
  }
  // An unchanged size counts as success but raises no event, which spares listeners needless work.
  if (width == width_ && height == height_) return true;
  width_ = width;
  height_ = height;
  // Raised after both values are stored, so listeners read a consistent size.
  resized_.Invoke();
  return true;
}

ScreenState* Screen::State() {
  return Engine::HasCurrent() ? Engine::Current().GetModule<ScreenState>() : nullptr;
}

int Screen::Width() {
  ScreenState* s = State();
  // A temporary state supplies the default, so the number is kept in one place.
  return s ? s->Width() : ScreenState().Width();
}

int Screen::Height() {
  ScreenState* s = State();
  return s ? s->Height() : ScreenState().Height();
}

float Screen::Dpi() {
  ScreenState* s = State();
  return s ? s->Dpi() : ScreenState().Dpi();
}

void Screen::SetSize(int width, int height) {
  ScreenState* s = State();
  if (s == nullptr) {
    Log::Error("The screen size cannot be set: the screen module is not installed");
    return;
  }
  s->SetSize(width, height);
}

}  // namespace engine
