#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;
class Graphic;

// Which button a pointer stands for. Touches are always Left.
enum class PointerButton { Left, Right, Middle };

// Pointer ids: touches use their finger id (0 and up); the mouse buttons use
// -1 (left), -2 (right) and -3 (middle).
inline constexpr int kMouseLeftPointerId = -1;
inline constexpr int kMouseRightPointerId = -2;
inline constexpr int kMouseMiddlePointerId = -3;

// One hit of a UI raycast: the graphic's object, the graphic, and the screen
// position tested. Empty (no object) when nothing was hit.
struct UiRaycastResult {
  Ref<SceneObject> object;
  Ref<Graphic> graphic;
  Vec2 screenPosition{0.0f, 0.0f};
  int sortOrder = 0;  // of the canvas (or overriding nested canvas) drawing it
  int depth = 0;      // draw order within the canvases: higher is drawn later, on top
};

// The state of one pointer as the event system sees it, passed to every
// pointer handler. Positions are screen pixels (origin lower left, y up).
// Handlers may change it: a handler of InitializePotentialDrag may clear
// `useDragThreshold` so that the drag starts on the first movement.
struct PointerEventData {
  int pointerId = kMouseLeftPointerId;
  PointerButton button = PointerButton::Left;
  Vec2 position{0.0f, 0.0f};
  Vec2 delta{0.0f, 0.0f};  // movement since the previous frame
  Vec2 pressPosition{0.0f, 0.0f};
  Vec2 scrollDelta{0.0f, 0.0f};

  Ref<SceneObject> pointerEnter;          // the object under the pointer that got the last enter
  Ref<SceneObject> pointerPress;          // the object that took the down (gets the up)
  Ref<SceneObject> rawPointerPress;       // the object hit at the press
  Ref<SceneObject> pointerDrag;           // the object that handles the drag
  Ref<SceneObject> lastPress;             // the previous press target (for click counting)
  std::vector<Ref<SceneObject>> hovered;  // every object that got an enter and no exit yet

  UiRaycastResult currentRaycast;
  UiRaycastResult pressRaycast;

  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;       // consecutive clicks on the same target, 0.3 s apart at most
  double clickTime = -1e9;  // unscaled time of the last press

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
  bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
};

}  // namespace engine
