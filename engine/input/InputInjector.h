#pragma once

#include "engine/input/InputModule.h"

namespace engine {

class SceneObject;
class Engine;

// Feeds input to the engine as a player would, for tests and input scripts.
// Every call takes effect at the start of the next frame (plus the delay of
// an injector made with After); the helpers that span frames (Tap, Click,
// KeyPress, Drag) schedule their later steps on the following frames.
//
//   InputInjector in(engine);
//   in.Tap(*button);            // down next frame, up the frame after
//   in.After(3).KeyDown(Key::W);
//
// Errors: run time: without the input module or a UI target, calls log an error, inject nothing and
// give false.
class InputInjector {
 public:
  // The engine's input module (an error is logged, and nothing injected,
  // when it is not installed).
  explicit InputInjector(Engine& engine);
  explicit InputInjector(InputModule& module, int delay = 0) : module_(&module), delay_(delay) {}

  // The same injector with `frames` more frames of delay.
  InputInjector After(int frames) const { return InputInjector(module_, delay_ + frames); }

  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId);
  void TouchUp(int fingerId, Vec2 position);
  void TouchCancel(int fingerId);
  void MouseMove(Vec2 position);
  void MouseDown(MouseButton button = MouseButton::Left);
  void MouseUp(MouseButton button = MouseButton::Left);
  void MouseScroll(Vec2 amount);
  void KeyDown(Key key);
  void KeyUp(Key key);

  // Down next frame, up the frame after.
  void KeyPress(Key key);
  void Tap(Vec2 position, int fingerId = 0);
  // A tap at the centre of a widget's screen rect; false (with an error) when
  // the object has no UI rect.
  bool Tap(const SceneObject& widget, int fingerId = 0);
  // The mouse moves there and the button goes down next frame, up the frame after.
  void Click(Vec2 position, MouseButton button = MouseButton::Left);
  // A finger goes down at `from` next frame, moves in `moveFrames` equal
  // steps (one a frame) to `to` and lifts there the frame after the last move.
  void Drag(int fingerId, Vec2 from, Vec2 to, int moveFrames);

  // The centre of a widget's screen rect; false when it has no UI rect.
  static bool CenterOf(const SceneObject& widget, Vec2& out);

 private:
  InputInjector(InputModule* module, int delay) : module_(module), delay_(delay) {}
  void Send(InputEvent e, int extraFrames = 0);

  InputModule* module_ = nullptr;
  int delay_ = 0;
};

}  // namespace engine
