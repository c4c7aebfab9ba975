#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. Positions are screen pixels (origin
// lower left, y up); the delta is the movement since the previous frame.
struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f, 0.0f};
  Vec2 deltaPosition{0.0f, 0.0f};
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kMouseButtonCount = 3;

enum class CursorLockMode { None, Locked, Confined };

// The input of one frame, built at the start of the frame. Edges (went down,
// went up, a touch that began or ended) hold for exactly that frame. A touch
// that ended is listed in the frame it ended and then dropped.
struct InputState {
  std::vector<Touch> touches;  // in the order the fingers went down
  bool mousePresent = false;   // a mouse has reported anything at all
  Vec2 mousePosition{0.0f, 0.0f};
  Vec2 mouseDelta{0.0f, 0.0f};
  Vec2 mouseScroll{0.0f, 0.0f};
  std::array<bool, kMouseButtonCount> mouseHeld{};
  std::array<bool, kMouseButtonCount> mouseDown{};
  std::array<bool, kMouseButtonCount> mouseUp{};
  std::bitset<kKeyCount> keysHeld;
  std::bitset<kKeyCount> keysDown;
  std::bitset<kKeyCount> keysUp;

  const Touch* FindTouch(int fingerId) const {
    for (const Touch& t : touches) {
      if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
  }
};

}  // namespace engine
