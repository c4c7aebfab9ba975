/*
 * Turns queued raw events into the snapshot of one frame. Queue stamps an event with a target
 * frame and a sequence number; OnFrameStart ends the previous frame's edges, sorts the queue and
 * hands what is due to Apply, which edits state_ or returns false to hold the event back. Events
 * queued in frame N are due once frameCount reads N + 1, so the clock has to advance before
 * OnFrameStart for them to land in the next frame.
 */
#include "engine/input/InputModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {
bool Ended(const Touch& t) {
  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}
}  // namespace

void InputModule::Queue(const InputEvent& event, int framesLater) {
  // With frameCount at 10, a framesLater of 2 gives target frame 13. Zero and negative delays both
  // mean frame 11.
  const long long next = Engine::Current().Clock().frameCount + 1;
  pending_.push_back({next + (framesLater > 0 ? framesLater : 0), ++nextSeq_, event});
}

Touch* InputModule::FindTouch(int fingerId) {
  for (Touch& t : state_.touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void InputModule::OnFrameStart() {
  // The previous frame's edges end.
  std::erase_if(state_.touches, Ended);
  // Touches still down start the frame at rest, so Moved or a non-zero delta means movement in
  // this frame. Positions and held states carry over.
  for (Touch& t : state_.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }
  state_.mouseDelta = Vec2(0.0f);
  state_.mouseScroll = Vec2(0.0f);
  state_.mouseDown.fill(false);
  state_.mouseUp.fill(false);
  state_.keysDown.reset();
  state_.keysUp.reset();

  const long long frame = Engine::Current().Clock().frameCount;
  // Within one frame the queueing order decides, so a down queued before its up is applied first.
  std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.seq < b.seq;
  });
  std::vector<Pending> later;
  std::vector<Pending> due;
  for (Pending& p : pending_) (p.frame <= frame ? due : later).push_back(p);
  std::vector<Pending> deferred;
  for (Pending& p : due) {
    if (!Apply(p.event)) {
      // Key down and key up both due in frame 5: the down sets keysDown, the up is refused and
      // restamped 6, and it succeeds there because keysDown has been reset by then.
      p.frame = frame + 1;
      deferred.push_back(p);
    }
  }
  pending_ = std::move(deferred);
  pending_.insert(pending_.end(), later.begin(), later.end());
}

// True means the event is used up, dropped ones included; false is kept for events worth retrying
// next frame.
bool InputModule::Apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  // A negative enum value becomes a huge size_t, so the upper-bound checks below reject it too.
  const auto button = static_cast<size_t>(e.button);
  const auto key = static_cast<size_t>(e.key);
  switch (e.kind) {
    case K::TouchDown: {
      if (Touch* t = FindTouch(e.fingerId)) {
        // The old entry for this finger stays listed until the next frame start; waiting for that
        // keeps one entry per fingerId.
        if (Ended(*t)) return false;
        Log::Warning("Touch " + std::to_string(e.fingerId) + " is already down; ignored");
        return true;
      }
      state_.touches.push_back({e.fingerId, TouchPhase::Began, e.position, Vec2(0.0f)});
      return true;
    }
    case K::TouchMove: {
      Touch* t = FindTouch(e.fingerId);
      if (t == nullptr || Ended(*t)) {
        Log::Warning("Touch " + std::to_string(e.fingerId) + " moved but is not down; ignored");
        return true;
      }
      // Several moves in one frame add up: x going 0 to 3 to 5 gives a delta of 3 + 2 = 5.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // Began is left alone, so a finger that lands and moves in one frame still shows as new.
      if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      return true;
    }
    case K::TouchUp:
    case K::TouchCancel: {
      Touch* t = FindTouch(e.fingerId);
      if (t == nullptr || Ended(*t)) {
        Log::Warning("Touch " + std::to_string(e.fingerId) + " lifted but is not down; ignored");
        return true;
      }
      if (t->phase == TouchPhase::Began) return false;
      if (e.hasPosition) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      t->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    }
    case K::MouseMove:
      state_.mousePresent = true;
      state_.mouseDelta += e.position - state_.mousePosition;
      state_.mousePosition = e.position;
      return true;
    case K::MouseScroll:
      state_.mousePresent = true;
      state_.mouseScroll += e.position;
      return true;
    case K::MouseDown:
      if (button >= state_.mouseHeld.size()) return true;
      state_.mousePresent = true;
      if (state_.mouseHeld[button]) return true;
      // A press after a release in the same frame waits, so mouseUp and mouseDown are not both set
      // for one button.
      if (state_.mouseUp[button]) return false;
      state_.mouseHeld[button] = state_.mouseDown[button] = true;
      return true;
    case K::MouseUp:
      if (button >= state_.mouseHeld.size() || !state_.mouseHeld[button]) return true;
      if (state_.mouseDown[button]) return false;
      state_.mouseHeld[button] = false;
      state_.mouseUp[button] = true;
      return true;
    case K::KeyDown:
      // Index 0 is Key::None. A repeated down for a held key makes no new edge.
      if (key == 0 || key >= static_cast<size_t>(kKeyCount) || state_.keysHeld[key]) return true;
      if (state_.keysUp[key]) return false;
      state_.keysHeld[key] = state_.keysDown[key] = true;
      return true;
    case K::KeyUp:
      if (key == 0 || key >= static_cast<size_t>(kKeyCount) || !state_.keysHeld[key]) return true;
      if (state_.keysDown[key]) return false;
      state_.keysHeld[key] = false;
      state_.keysUp[key] = true;
      return true;
  }
  return true;
}

}  // namespace engine
