/*
 * Hit-tests touches and mouse buttons against the widgets and sends the resulting pointer events
 * to handlers. OnBeforeUpdate() first lays out the layout groups, so the rects are current, then
 * passes each pointer to ProcessPointer(), which runs hit test, enter/exit, press, drag, release
 * and scroll in that order. Candidates() keeps a sorted hit list that is rebuilt when the UI
 * version moves. What a pointer is doing lives in its PointerEventData between frames. Handlers
 * may destroy objects, so the press, drag and hover targets are kept as Refs and read again after
 * events go out.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/InputModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// Measured from press to press; a gap of exactly this length starts a new count.
constexpr double kMultiClickSeconds = 0.3;

template <class H>
bool HasHandler(const SceneObject& o) {
  for (const auto& c : o.Components()) {
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return true;
  }
  return false;
}

// The first object from `start` up through its parents with an active,
// enabled handler of H.
template <class H>
SceneObject* HandlerInChain(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->Parent()) {
    if (o->IsAlive() && HasHandler<H>(*o)) return o;
  }
  return nullptr;
}

// The nearest object on a's parent chain that b descends from; null when either is null or they
// share no ancestor.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  if (a == nullptr || b == nullptr) return nullptr;
  for (SceneObject* t = a; t; t = t->Parent()) {
    if (b->IsDescendantOf(*t)) return t;
  }
  return nullptr;
}

int DepthOf(const SceneObject& o) {
  int d = 0;
  for (const SceneObject* p = o.Parent(); p; p = p->Parent()) ++d;
  return d;
}

}  // namespace

// Calls the handler method on every active, enabled H of `target`; a
// handler may destroy or disable the others.
template <class H>
bool EventSystem::Deliver(SceneObject* target, PointerEventData& event,
                          void (H::*method)(PointerEventData&)) {
  if (target == nullptr || !target->IsAlive()) return false;
  // A copy of the list, since a handler that adds or removes components would upset a loop over
  // Components() itself.
  std::vector<Ref<Component>> components;
  for (const auto& c : target->Components()) components.emplace_back(c.get());
  bool any = false;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      (h->*method)(event);
      any = true;
    }
  }
  return any;
}

// What an object inherits from those above it during Collect(). It is passed by value, so changes
// reach the object's descendants but not its siblings.
struct EventSystem::Walk {
  bool covered = false;  // a raycaster lets pointers hit this part
  bool blocked = false;  // a canvas group above lets pointers through
  int sortOrder = 0;
  int group = 0;
  int filter = -1;
};

// Visits the object before its children and numbers it from the shared depth counter, so a child
// or a later sibling gets a higher number and counts as further on top. The group counter is
// shared across all roots in the same way.
void EventSystem::Collect(SceneObject& o, Walk walk, int& depth, int& groups) {
  if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
  if (Canvas* canvas = o.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;  // nothing under a disabled canvas is drawn
    const bool root = canvas->IsRootCanvas();
    // Starts a new sorting group. A nested canvas that does not override keeps its parent's order
    // and group, and so sorts among the parent's widgets.
    if (root || canvas->OverrideSorting()) {
      walk.sortOrder = canvas->SortOrder();
      walk.group = groups++;
    }
    if (root) walk.covered = false;
    // Without a raycaster of its own a nested canvas keeps the inherited coverage; with one, its
    // enabled state decides for the subtree.
    if (GraphicRaycaster* raycaster = o.GetComponent<GraphicRaycaster>()) {
      walk.covered = raycaster->Enabled();
    }
  }
  // Held back until all components are read, so a group or filter listed after a graphic on the
  // same object still applies to it.
  std::vector<Graphic*> graphics;
  for (const auto& c : o.Components()) {
    if (!c->IsAlive() || !c->Enabled()) continue;
    Component* component = c.get();
    if (auto* g = dynamic_cast<CanvasGroup*>(component)) {
      // A group that ignores its parents drops the inherited state before adding its own: under a
      // blocked parent, an ignoring group that blocks raycasts makes the subtree hittable again.
      walk.blocked = (g->IgnoreParentGroups() ? false : walk.blocked) || !g->BlocksRaycasts();
    } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
      if (graphic->RaycastTarget()) graphics.push_back(graphic);
    }
    if (auto* f = dynamic_cast<const IRaycastFilter*>(component)) {
      // Filters form linked chains inside one vector: each entry points to the previous filter on
      // the way up, and a candidate stores just the innermost index. Sibling subtrees share the
      // links above them.
      filters_.push_back({f, walk.filter});
      walk.filter = static_cast<int>(filters_.size() - 1);
    }
  }
  const int d = depth++;
  if (walk.covered) {
    for (Graphic* g : graphics) {
      candidates_.push_back({g, walk.sortOrder, walk.group, d, walk.blocked, walk.filter});
    }
  }
  for (const auto& child : o.Children()) Collect(*child, walk, depth, groups);
}

const std::vector<EventSystem::Candidate>& EventSystem::Candidates() {
  const uint64_t version = Engine::Current().UiVersion();
  // The cached entries hold raw pointers, so a change that removes a widget must move the UI
  // version before the next hit test.
  if (candidatesVersion_ == version) return candidates_;
  candidatesVersion_ = version;
  candidates_.clear();
  filters_.clear();
  std::vector<Canvas*> all;
  canvases_.ForEach([&](Canvas& c) { all.push_back(&c); });
  const std::vector<Canvas*> roots = ScreenRootsInHierarchyOrder(all);
  int depth = 0;
  int groups = 0;
  for (Canvas* canvas : roots) Collect(canvas->sceneObject(), Walk{}, depth, groups);
  // Sort order decides first, then the later group, then the later object. Graphics on one object
  // tie on all three and keep their component order, hence the stable sort.
  std::stable_sort(candidates_.begin(), candidates_.end(),
                   [](const Candidate& a, const Candidate& b) {
                     if (a.sortOrder != b.sortOrder) return a.sortOrder > b.sortOrder;
                     if (a.group != b.group) return a.group > b.group;
                     return a.depth > b.depth;
                   });
  return candidates_;
}

bool EventSystem::Hits(const Candidate& c, const Vec2& p) const {
  // A refused candidate does not end the search; the callers go on to the next one below, which is
  // how pointers pass through.
  if (c.blocked) return false;
  UiRect* rect = c.graphic->Rect();
  if (rect == nullptr || !rect->WorldRect().Contains(p)) return false;
  if (!c.graphic->IsRaycastLocationValid(p)) return false;
  // Follows the chain outwards until -1; one refusal anywhere on it rejects the hit.
  for (int f = c.filter; f >= 0; f = filters_[f].parent) {
    if (!filters_[f].filter->IsRaycastLocationValid(p)) return false;
  }
  return true;
}

namespace {
UiRaycastResult ResultOf(Graphic& g, const Vec2& p, int sortOrder, int depth) {
  UiRaycastResult r;
  r.object.Reset(&g.sceneObject());
  r.graphic.Reset(&g);
  r.screenPosition = p;
  r.sortOrder = sortOrder;
  r.depth = depth;
  return r;
}
}  // namespace

std::vector<UiRaycastResult> EventSystem::RaycastAll(const Vec2& screenPoint) {
  std::vector<UiRaycastResult> out;
  for (const Candidate& c : Candidates()) {
    if (Hits(c, screenPoint))
      out.push_back(ResultOf(*c.graphic, screenPoint, c.sortOrder, c.depth));
  }
  return out;
}

UiRaycastResult EventSystem::Raycast(const Vec2& screenPoint) {
  return TopHit(screenPoint);
}

UiRaycastResult EventSystem::TopHit(const Vec2& screenPoint) {
  for (const Candidate& c : Candidates()) {
    if (Hits(c, screenPoint)) return ResultOf(*c.graphic, screenPoint, c.sortOrder, c.depth);
  }
  UiRaycastResult none;
  none.screenPosition = screenPoint;
  return none;
}

void EventSystem::Register(Canvas* canvas) {
  canvases_.Add(canvas);
  // Makes the next Candidates() call collect again with the new canvas, provided the engine's UI
  // version is not 0.
  candidatesVersion_ = 0;
}

void EventSystem::Register(LayoutGroup* group) {
  layouts_.Add(group);
  layoutOrderVersion_ = 0;
}

// Answers from the stored hit of the pointer's last hit test. A touch that has lifted is
// forgotten, so its id gives false.
bool EventSystem::IsPointerOverUi(int pointerId) const {
  const PointerEventData* p = Pointer(pointerId);
  return p != nullptr && p->currentRaycast.object.Get() != nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::RebuildLayouts() {
  const uint64_t version = Engine::Current().UiVersion();
  if (layoutOrderVersion_ != version) {
    layoutOrderVersion_ = version;
    std::vector<std::pair<int, LayoutGroup*>> groups;
    layouts_.ForEach([&](LayoutGroup& g) { groups.emplace_back(DepthOf(g.sceneObject()), &g); });
    // Ascending depth puts parents first, so a child group lays out inside a rect its parent has
    // already set.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    layoutOrder_.clear();
    for (const auto& [depth, g] : groups) layoutOrder_.emplace_back(g);
  }
  // A group's rebuild may change the widgets (and so the order kept above).
  const std::vector<Ref<LayoutGroup>> order = layoutOrder_;
  for (const Ref<LayoutGroup>& ref : order) {
    LayoutGroup* g = ref.Get();
    if (g != nullptr && g->IsActiveAndEnabled()) g->Rebuild();
  }
}

void EventSystem::OnEndOfFrame() {
  RebuildLayouts();
}

PointerEventData& EventSystem::PointerFor(int id, PointerButton button, const Vec2& position) {
  // A new pointer starts at its current position, so its first delta is zero instead of a jump
  // from the origin.
  auto [it, added] = pointers_.try_emplace(id);
  if (added) {
    it->second.pointerId = id;
    it->second.button = button;
    it->second.position = position;
  }
  return it->second;
}

void EventSystem::OnBeforeUpdate() {
  // Comes before the enabled test: layouts are kept up even while pointer events are switched off.
  RebuildLayouts();
  if (!enabled_) return;
  InputModule* input = Engine::Current().GetModule<InputModule>();
  if (input == nullptr) return;
  const InputState& state = input->State();

  // The snapshot may change under a handler only at the next frame start, so
  // iterating it here is safe.
  for (const Touch& t : state.touches) {
    const bool pressed = t.phase == TouchPhase::Began;
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    PointerEventData& p = PointerFor(t.fingerId, PointerButton::Left, t.position);
    p.scrollDelta = Vec2(0.0f);
    ProcessPointer(p, t.position, pressed, released, true, true);
    // Forgets the finger after its release was processed, so a later touch with the same id starts
    // from fresh state. The reference p is dead from here on.
    if (released) pointers_.erase(t.fingerId);
  }
  if (state.mousePresent) {
    for (int b = 0; b < kMouseButtonCount; ++b) {
      // Buttons 0, 1 and 2 get ids -1, -2 and -3. They share one cursor, so just button 0 carries
      // scroll and hover; otherwise one movement would send enter, exit and scroll several times.
      const int id = kMouseLeftPointerId - b;
      PointerEventData& p = PointerFor(id, static_cast<PointerButton>(b), state.mousePosition);
      p.scrollDelta = b == 0 ? state.mouseScroll : Vec2(0.0f);
      ProcessPointer(p, state.mousePosition, state.mouseDown[b], state.mouseUp[b], b == 0, false);
    }
  }
}

void EventSystem::ProcessPointer(PointerEventData& p, const Vec2& position, bool pressed,
                                 bool released, bool hover, bool liftsAway) {
  // A mouse button that is not in use needs no hit test.
  if (!hover && !pressed && !released && p.pointerDrag.Get() == nullptr &&
      p.pointerPress.Get() == nullptr && !p.IsScrolling()) {
    // Keeps the position current, so the delta at the next use does not include all the movement
    // made while idle.
    p.position = position;
    return;
  }
  // Needs the old position, so it is computed before the store below.
  p.delta = position - p.position;
  p.position = position;
  p.currentRaycast = TopHit(position);
  if (hover) HandleEnterExit(p, p.currentRaycast.object.Get());
  // Press, drag and release are tested in this order, so a button that goes down and up within one
  // frame can still click.
  if (pressed) Press(p);
  Drag(p);
  if (released) Release(p, liftsAway);
  if (p.IsScrolling()) {
    Deliver(HandlerInChain<IScrollHandler>(p.currentRaycast.object.Get()), p,
            &IScrollHandler::OnScroll);
  }
}

void EventSystem::HandleEnterExit(PointerEventData& p, SceneObject* target) {
  SceneObject* current = p.pointerEnter.Get();
  if (target == nullptr || current == nullptr) {
    // Reached when the pointer leaves everything or when the hovered object is gone. In the second
    // case its surviving parents get their exit here, and the whole chain of the new target is
    // entered below.
    std::vector<Ref<SceneObject>> hovered;
    hovered.swap(p.hovered);
    for (Ref<SceneObject>& h : hovered) Deliver(h.Get(), p, &IPointerExitHandler::OnPointerExit);
    if (target == nullptr) {
      p.pointerEnter = nullptr;
      return;
    }
    current = nullptr;
  }
  if (current == target) return;
  // Objects at or above the common ancestor hear nothing. Moving between two icons of one panel
  // exits the first icon and enters the second, while the panel stays hovered.
  SceneObject* common = CommonRoot(current, target);
  for (SceneObject* o = current; o && o != common; o = o->Parent()) {
    Deliver(o, p, &IPointerExitHandler::OnPointerExit);
    std::erase_if(p.hovered, [o](const Ref<SceneObject>& h) { return h.RawUnchecked() == o; });
  }
  p.pointerEnter.Reset(target);
  Ref<SceneObject> keep(target);
  for (SceneObject* o = target; o && o != common; o = o->Parent()) {
    Deliver(o, p, &IPointerEnterHandler::OnPointerEnter);
    p.hovered.emplace_back(o);
  }
}

void EventSystem::Press(PointerEventData& p) {
  p.eligibleForClick = true;
  p.delta = Vec2(0.0f);
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pressRaycast = p.currentRaycast;

  // The press owner must be the same object that Release() finds as click handler. If a child
  // handles just the down and its parent the click, the child owns the press and no click follows.
  SceneObject* pressTarget = HandlerInChain<IPointerDownHandler>(p.currentRaycast.object.Get());
  if (pressTarget != nullptr) {
    Deliver(pressTarget, p, &IPointerDownHandler::OnPointerDown);
  } else {
    pressTarget = HandlerInChain<IPointerClickHandler>(p.currentRaycast.object.Get());
  }
  // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap exceeds
  // the limit. The count is set after OnPointerDown went out, so that handler still reads the
  // previous one.
  const double now = Engine::Current().Clock().unscaledTime;
  if (pressTarget != nullptr && p.lastPress.Get() == pressTarget &&
      now - p.clickTime < kMultiClickSeconds) {
    ++p.clickCount;
  } else {
    p.clickCount = 1;
  }
  p.clickTime = now;
  p.pointerPress.Reset(pressTarget);
  p.rawPointerPress = p.currentRaycast.object;
  p.lastPress.Reset(pressTarget);

  // IDragHandler alone selects the drag object; the initialize, begin and end events go to that
  // object if it handles them. The initialize call comes after useDragThreshold was set, so a
  // handler can clear it.
  SceneObject* drag = HandlerInChain<IDragHandler>(p.currentRaycast.object.Get());
  p.pointerDrag.Reset(drag);
  if (drag != nullptr) {
    Deliver(drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void EventSystem::Drag(PointerEventData& p) {
  if (p.pointerDrag.Get() == nullptr || !p.IsPointerMoving()) return;
  if (!p.dragging) {
    const float threshold = static_cast<float>(dragThreshold_);
    const Vec2 moved = p.position - p.pressPosition;
    // Compares squared lengths to spare a root. With a threshold of 10, a move of (6, 8) gives 100
    // and starts the drag; (6, 7) gives 85 and does not.
    if (!p.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
      Deliver(p.pointerDrag.Get(), p, &IBeginDragHandler::OnBeginDrag);
      // Set after the begin event, so OnBeginDrag still sees dragging as false.
      p.dragging = true;
    }
  }
  if (!p.dragging) return;
  // Dragging a list by a button inside it ends the button's press. On later frames the press is
  // already null and Deliver() ignores it.
  if (SceneObject* press = p.pointerPress.Get(); press != p.pointerDrag.Get()) {
    Deliver(press, p, &IPointerUpHandler::OnPointerUp);
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  Deliver(p.pointerDrag.Get(), p, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& p, bool liftsAway) {
  Deliver(p.pointerPress.Get(), p, &IPointerUpHandler::OnPointerUp);
  SceneObject* clickHandler = HandlerInChain<IPointerClickHandler>(p.currentRaycast.object.Get());
  // Read again after the up event, whose handler may have destroyed the object.
  SceneObject* press = p.pointerPress.Get();
  if (press != nullptr && press == clickHandler && p.eligibleForClick) {
    Deliver(press, p, &IPointerClickHandler::OnPointerClick);
  }
  // Sampled after the click, so a drag object destroyed by a click handler gets no end event and
  // no drop is sent.
  const bool wasDragging = p.dragging && p.pointerDrag.Get() != nullptr;
  if (wasDragging) {
    Deliver(HandlerInChain<IDropHandler>(p.currentRaycast.object.Get()), p, &IDropHandler::OnDrop);
  }
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  // The press is cleared by now, but dragging and pointerDrag are reset after this call, so
  // OnEndDrag can still read them.
  if (wasDragging) Deliver(p.pointerDrag.Get(), p, &IEndDragHandler::OnEndDrag);
  p.dragging = false;
  p.pointerDrag = nullptr;
  // A lifted finger is no longer over anything, whereas the mouse stays where it is and keeps its
  // hover.
  if (liftsAway) HandleEnterExit(p, nullptr);
}

}  // namespace engine
