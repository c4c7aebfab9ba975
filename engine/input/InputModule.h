#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// One raw input event, as a window or an injector reports it.
struct InputEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseScroll,
    KeyDown,
    KeyUp
  };
  Kind kind = Kind::MouseMove;
  int fingerId = 0;
  Vec2 position{0.0f, 0.0f};  // touch / mouse position, or the scroll amount
  bool hasPosition = true;    // touch up / cancel: whether to move there first
  MouseButton button = MouseButton::Left;
  Key key = Key::None;
};

// Builds each frame's input snapshot (touches, mouse, keys) at frame start
// from the events queued since, and keeps the cursor state the game asks for.
//
// An event queued between frames or during frame N is applied at the start
// of frame N + 1 (plus any frames of delay asked for). Every edge is seen for
// at least one frame: an event that would undo an edge of the same touch,
// button or key made in the same frame (a touch that would end in the frame
// it began, a key released in the frame it went down) moves to the next
// frame, ahead of what was queued for that frame. Events that make no sense
// (moving or lifting a finger that is not down) are dropped with a warning.
//
// Errors: run time: impossible touch events are dropped with a warning.
class InputModule : public EngineModule {
 public:
  void Queue(const InputEvent& event, int framesLater = 0);
  int PendingCount() const { return static_cast<int>(pending_.size()); }
  const InputState& State() const { return state_; }

  bool CursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  CursorLockMode CursorLock() const { return cursorLock_; }
  void SetCursorLock(CursorLockMode mode) { cursorLock_ = mode; }

  void OnFrameStart() override;

 private:
  struct Pending {
    long long frame;
    uint64_t seq;
    InputEvent event;
  };
  // Applies one event to the snapshot; false when it must wait a frame.
  bool Apply(const InputEvent& e);
  Touch* FindTouch(int fingerId);

  std::vector<Pending> pending_;
  uint64_t nextSeq_ = 0;
  InputState state_;
  bool cursorVisible_ = true;
  CursorLockMode cursorLock_ = CursorLockMode::None;
};

}  // namespace engine
