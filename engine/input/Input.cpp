/*
 * Answers input and cursor queries from the current engine's input module. The input queries read
 * through State, which falls back to an empty snapshot, so they need no null checks of their own;
 * the cursor calls ask Module directly.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/runtime/Engine.h"

namespace engine {

// HasCurrent comes first so that Current is reached only with an engine. The module is looked up
// on every call, so a change of engine needs no reset here.
InputModule* Input::Module() {
  return Engine::HasCurrent() ? Engine::Current().GetModule<InputModule>() : nullptr;
}

const InputState& Input::State() {
  // Static because the function returns a reference, which must outlive the call.
  static const InputState kEmpty;
  InputModule* m = Module();
  return m ? m->State() : kEmpty;
}

int Input::TouchCount() {
  return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  // The sign is tested as well as the size: with two touches, 0 and 1 are valid, while -1 and 2
  // log an error.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error("Touch index " + std::to_string(index) + " is out of range (" +
               std::to_string(touches.size()) + " touches)");
    return Touch{};
  }
  return touches[index];
}

const std::vector<Touch>& Input::Touches() {
  return State().touches;
}
bool Input::MousePresent() {
  return State().mousePresent;
}
Vec2 Input::MousePosition() {
  return State().mousePosition;
}
Vec2 Input::MouseDelta() {
  return State().mouseDelta;
}
Vec2 Input::MouseScrollDelta() {
  return State().mouseScroll;
}

namespace {
// The range check guards the unchecked subscript. A negative value turns into a huge unsigned one,
// so one comparison covers both ends.
bool ButtonIn(const std::array<bool, kMouseButtonCount>& set, MouseButton b) {
  const auto i = static_cast<size_t>(b);
  return i < set.size() && set[i];
}
bool KeyIn(const std::bitset<kKeyCount>& set, Key key) {
  const auto i = static_cast<size_t>(key);
  return i < set.size() && set[i];
}
}  // namespace

bool Input::GetMouseButton(MouseButton b) {
  return ButtonIn(State().mouseHeld, b);
}
bool Input::GetMouseButtonDown(MouseButton b) {
  return ButtonIn(State().mouseDown, b);
}
bool Input::GetMouseButtonUp(MouseButton b) {
  return ButtonIn(State().mouseUp, b);
}
bool Input::GetKey(Key key) {
  return KeyIn(State().keysHeld, key);
}
bool Input::GetKeyDown(Key key) {
  return KeyIn(State().keysDown, key);
}
bool Input::GetKeyUp(Key key) {
  return KeyIn(State().keysUp, key);
}

// Mouse buttons 0 to 2 count as keys here; touches do not.
bool Input::AnyKey() {
  const InputState& s = State();
  return s.keysHeld.any() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}

bool Input::AnyKeyDown() {
  const InputState& s = State();
  return s.keysDown.any() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}

bool Cursor::Visible() {
  InputModule* m = Input::Module();
  return m ? m->CursorVisible() : true;
}

// Unlike the getter, which quietly reports a visible cursor without a module, a setter logs that
// its request was lost.
void Cursor::SetVisible(bool visible) {
  if (InputModule* m = Input::Module()) {
    m->SetCursorVisible(visible);
  } else {
    Log::Error("The cursor cannot be changed: the input module is not installed");
  }
}

CursorLockMode Cursor::LockState() {
  InputModule* m = Input::Module();
  return m ? m->CursorLock() : CursorLockMode::None;
}

void Cursor::SetLockState(CursorLockMode mode) {
  if (InputModule* m = Input::Module()) {
    m->SetCursorLock(mode);
  } else {
    Log::Error("The cursor cannot be changed: the input module is not installed");
  }
}

}  // namespace engine
