#pragma once

#include <vector>

#include "engine/input/InputState.h"

namespace engine {

class InputModule;

// Static access to this frame's input snapshot of the current engine (empty
// when the input module is not installed).
//
// Errors: run time: calls without the input module, and touch indices out of range, log an error
// and change nothing.
class Input {
 public:
  static const InputState& State();
  static InputModule* Module();

  static int TouchCount();
  // The touch at `index` in this frame's list; an index out of range logs an
  // error and gives a touch with finger id -1.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();

  static bool MousePresent();
  static Vec2 MousePosition();
  static Vec2 MouseDelta();
  static Vec2 MouseScrollDelta();
  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool AnyKey();
  static bool AnyKeyDown();
};

// The mouse cursor the game wants: shown or hidden, free, locked to the
// window centre or confined to it. A window applies it; headless it is state.
class Cursor {
 public:
  static bool Visible();
  static void SetVisible(bool visible);
  static CursorLockMode LockState();
  static void SetLockState(CursorLockMode mode);
};

}  // namespace engine
