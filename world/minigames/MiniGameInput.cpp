/*
 * Polls the engine's input afresh on each call and stores nothing, so an answer holds for the
 * current frame. Mouse and first finger are merged into one pointer: presses ask the mouse first,
 * while the position prefers a touch.
 */
#include "world/minigames/MiniGameInput.h"

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace MiniGameInput {

namespace {

constexpr engine::Key kHold = engine::Key::Space;
constexpr engine::Key kLeave = engine::Key::Escape;

const engine::Touch* FirstTouch() {
  const auto& touches = engine::Input::Touches();
  return touches.empty() ? nullptr : &touches.front();
}

// Searches upwards from the hit object, since the ray may land on a child of the widget, such as
// its label. Without an event system nothing counts as covered.
bool OverUi(engine::Vec2 at) {
  engine::EventSystem* events = engine::FindModule<engine::EventSystem>();
  if (events == nullptr) return false;
  const engine::SceneObject* hit = events->Raycast(at).object.Get();
  return hit != nullptr && hit->GetComponentInParent<engine::Selectable>() != nullptr;
}

}  // namespace

bool PointerDown() {
  if (engine::Input::GetMouseButtonDown(engine::MouseButton::Left)) return true;
  const engine::Touch* touch = FirstTouch();
  return touch != nullptr && touch->phase == engine::TouchPhase::Began;
}

bool PointerUp() {
  if (engine::Input::GetMouseButtonUp(engine::MouseButton::Left)) return true;
  const engine::Touch* touch = FirstTouch();
  return touch != nullptr &&
         (touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled);
}

engine::Vec2 PointerPosition() {
  if (const engine::Touch* touch = FirstTouch()) return touch->position;
  return engine::Input::MousePosition();
}

bool PressedDown() {
  if (engine::Input::GetKeyDown(kHold)) return true;
  return PointerDown() && !OverUi(PointerPosition());
}

// Unlike PressedDown, releases are not filtered by widgets, so one can arrive whose press was
// never reported.
bool Released() { return engine::Input::GetKeyUp(kHold) || PointerUp(); }

int DigitDown() {
  for (int d = 0; d <= 9; ++d) {
    // Needs the digit keys to be consecutive from Alpha0 in the enum. If two go down in one frame,
    // the lower digit wins.
    const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Alpha0) + d);
    if (engine::Input::GetKeyDown(key)) return d;
  }
  return -1;
}

bool LeaveDown() { return engine::Input::GetKeyDown(kLeave); }

}  // namespace MiniGameInput
