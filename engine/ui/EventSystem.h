#pragma once

#include <map>
#include <vector>

#include "engine/modules/ComponentList.h"
#include "engine/runtime/EngineModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class IRaycastFilter;
class LayoutGroup;
class SceneObject;
struct Touch;

// Turns this frame's touches and mouse into pointer events on widgets
// (runs in the frame's OnBeforeUpdate, so handlers run before Update; the
// input snapshot was built at frame start). It also lays out the layout
// groups, before hit-testing and at the end of each frame.
//
// Hit test: the top-most raycast-target graphic whose screen rect contains
// the point (see Canvas for the draw order and Graphic for what can be hit).
//
// Per pointer and frame, in this order:
//  1. hit test at the pointer's position;
//  2. exit to the objects it left, enter to those it entered (the hit and
//     its parents; mouse left pointer and touches only);
//  3. at a press: down to the first object of the hit's parent chain that
//     handles it (or, when none does, the first that handles clicks: that
//     object then owns the press); the drag handler of the chain is noted
//     and gets InitializePotentialDrag;
//  4. while pressed and moving: begin drag once the pointer is `drag
//     threshold` pixels from the press (at once if the handler cleared
//     useDragThreshold), then drag every frame it moves. When a drag begins
//     on another object than the pressed one, the pressed one gets its up
//     and the press can no longer click;
//  5. at a release: up to the object that took the down (wherever the
//     pointer is), click to it when the release is over the same object's
//     click handler (also after a drag of that same object; the event's
//     `dragging` tells), drop to the drop handler of the chain under the pointer
//     and end drag to the drag object (when a drag was going on); a lifted
//     touch then exits everything it was over.
// Pointer ids: finger ids for touches, -1 / -2 / -3 for the mouse buttons.
class EventSystem : public EngineModule {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Pixels a pressed pointer must move before a drag begins (10 by default).
  int DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  // Every graphic that a pointer at `screenPoint` would hit, top-most first.
  std::vector<UiRaycastResult> RaycastAll(const Vec2& screenPoint);
  // The top-most hit (empty result when nothing is hit).
  UiRaycastResult Raycast(const Vec2& screenPoint);
  // Whether the pointer was over a widget at its last update.
  bool IsPointerOverUi(int pointerId = kMouseLeftPointerId) const;
  // The state of a pointer the system knows (null for an unknown id).
  const PointerEventData* Pointer(int pointerId) const;

  // Lays out every active layout group now, parents before children.
  void RebuildLayouts();

  void OnBeforeUpdate() override;
  void OnEndOfFrame() override;

  // Canvases and layout groups add themselves when they wake.
  void Register(Canvas* canvas);
  void Register(LayoutGroup* group);

 private:
  // A graphic that a pointer may hit, with what lies above it.
  struct Candidate {
    Graphic* graphic;
    int sortOrder;
    int group;     // sorting group (a root canvas or an overriding nested one)
    int depth;     // draw order
    bool blocked;  // a canvas group above lets pointers through
    int filter;    // innermost raycast filter above it (index into filters_), -1: none
  };
  struct FilterLink {
    const IRaycastFilter* filter;
    int parent;
  };
  struct Walk;
  void Collect(SceneObject& o, Walk walk, int& depth, int& groups);
  // The hit-test candidates, top-most first; collected again only when the
  // engine's UI version has moved (a widget, its activity, enabling, place in
  // the hierarchy or hit-test settings changed). Rects are read at each hit
  // test, so moves and layouts need no new list.
  const std::vector<Candidate>& Candidates();
  bool Hits(const Candidate& c, const Vec2& p) const;
  UiRaycastResult TopHit(const Vec2& screenPoint);
  template <class H>
  bool Deliver(SceneObject* target, PointerEventData& event, void (H::*method)(PointerEventData&));

  PointerEventData& PointerFor(int id, PointerButton button, const Vec2& position);
  void ProcessPointer(PointerEventData& p, const Vec2& position, bool pressed, bool released,
                      bool hover, bool liftsAway);
  void HandleEnterExit(PointerEventData& p, SceneObject* target);
  void Press(PointerEventData& p);
  void Drag(PointerEventData& p);
  void Release(PointerEventData& p, bool liftsAway);

  ComponentList<Canvas> canvases_;
  ComponentList<LayoutGroup> layouts_;
  std::vector<Candidate> candidates_;
  // The layout groups, parents before children, as of the UI version below.
  std::vector<Ref<LayoutGroup>> layoutOrder_;
  uint64_t layoutOrderVersion_ = 0;
  std::vector<FilterLink> filters_;
  uint64_t candidatesVersion_ = 0;  // the engine's UI version they were collected at
  bool enabled_ = true;
  int dragThreshold_ = 10;
  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
