/*
 * Queues synthetic input events on the engine's input module. The basic calls each build one event
 * and pass it to Send; KeyPress, Tap, Click and Drag combine them into gestures, using After to
 * put later steps on later frames.
 */
#include "engine/input/InputInjector.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"

namespace engine {

// A missing module is reported once, here; Send then drops events silently.
InputInjector::InputInjector(Engine& engine) : module_(engine.GetModule<InputModule>()) {
  if (module_ == nullptr) Log::Error("Input cannot be injected: the input module is not installed");
}

void InputInjector::Send(InputEvent e, int extraFrames) {
  if (module_ != nullptr) module_->Queue(e, delay_ + extraFrames);
}

void InputInjector::TouchDown(int fingerId, Vec2 position) {
  Send({InputEvent::Kind::TouchDown, fingerId, position});
}
void InputInjector::TouchMove(int fingerId, Vec2 position) {
  Send({InputEvent::Kind::TouchMove, fingerId, position});
}
void InputInjector::TouchUp(int fingerId) {
  // The position is unused filler: the trailing false sets this apart from the overload below,
  // which passes true with a real one.
  Send({InputEvent::Kind::TouchUp, fingerId, Vec2(0.0f), false});
}
void InputInjector::TouchUp(int fingerId, Vec2 position) {
  Send({InputEvent::Kind::TouchUp, fingerId, position, true});
}
void InputInjector::TouchCancel(int fingerId) {
  Send({InputEvent::Kind::TouchCancel, fingerId, Vec2(0.0f), false});
}
void InputInjector::MouseMove(Vec2 position) {
  Send({InputEvent::Kind::MouseMove, 0, position});
}

namespace {
InputEvent ButtonEvent(InputEvent::Kind kind, MouseButton button) {
  InputEvent e{kind};
  e.button = button;
  return e;
}
InputEvent KeyEvent(InputEvent::Kind kind, Key key) {
  InputEvent e{kind};
  e.key = key;
  return e;
}
}  // namespace

void InputInjector::MouseDown(MouseButton b) {
  Send(ButtonEvent(InputEvent::Kind::MouseDown, b));
}
void InputInjector::MouseUp(MouseButton b) {
  Send(ButtonEvent(InputEvent::Kind::MouseUp, b));
}
void InputInjector::MouseScroll(Vec2 amount) {
  Send({InputEvent::Kind::MouseScroll, 0, amount});
}
void InputInjector::KeyDown(Key key) {
  Send(KeyEvent(InputEvent::Kind::KeyDown, key));
}
void InputInjector::KeyUp(Key key) {
  Send(KeyEvent(InputEvent::Kind::KeyUp, key));
}

void InputInjector::KeyPress(Key key) {
  KeyDown(key);
  After(1).KeyUp(key);
}

void InputInjector::Tap(Vec2 position, int fingerId) {
  TouchDown(fingerId, position);
  After(1).TouchUp(fingerId, position);
}

// The centre is read once, at the call, so press and release share a point even if the widget
// moves in between. True means that a centre was found, not that the events were queued.
bool InputInjector::Tap(const SceneObject& widget, int fingerId) {
  Vec2 centre;
  if (!CenterOf(widget, centre)) {
    Log::Error("Cannot tap '" + widget.Name() + "': it is not a UI object");
    return false;
  }
  Tap(centre, fingerId);
  return true;
}

void InputInjector::Click(Vec2 position, MouseButton button) {
  // Button events carry no position, so the move has to be queued ahead of the press.
  MouseMove(position);
  MouseDown(button);
  After(1).MouseUp(button);
}

void InputInjector::Drag(int fingerId, Vec2 from, Vec2 to, int moveFrames) {
  // At least one move is needed to reach `to` before the release.
  if (moveFrames < 1) moveFrames = 1;
  TouchDown(fingerId, from);
  for (int i = 1; i <= moveFrames; ++i) {
    // Running from 1 to moveFrames, t ends at exactly 1. A drag from x 0 to 100 in 4 frames moves
    // to 25, 50, 75 and 100, and the release follows through After(5).
    const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
    After(i).TouchMove(fingerId, from + (to - from) * t);
  }
  After(moveFrames + 1).TouchUp(fingerId, to);
}

// Only an object whose transform is a UiRect has a centre; for others `out` is left untouched.
bool InputInjector::CenterOf(const SceneObject& widget, Vec2& out) {
  auto* rect = dynamic_cast<UiRect*>(&widget.transform());
  if (rect == nullptr) return false;
  out = rect->WorldRect().Center();
  return true;
}

}  // namespace engine
