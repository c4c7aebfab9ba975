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

// Calls the handler method on every active, enabled H of `target`; a
// handler may destroy or disable the others.
template <class H>
bool Execute(SceneObject* target, PointerEventData& event, void (H::*method)(PointerEventData&)) {
  if (target == nullptr || !target->IsAlive()) return false;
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

struct Candidate {
  Graphic* graphic;
  int sortOrder;
  int group;
  int depth;
};

struct Walk {
  bool inCanvas = false;
  bool covered = false;  // a raycaster lets pointers hit this part
  int sortOrder = 0;
  int group = 0;
};

void Collect(SceneObject& o, Walk walk, std::vector<Candidate>& out, int& depth, int& groups) {
  if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
  if (Canvas* canvas = o.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;  // nothing under a disabled canvas is drawn
    const bool root = !walk.inCanvas;
    if (root) {
      if (canvas->GetRenderMode() == Canvas::RenderMode::WorldSpace) return;
      walk.inCanvas = true;
      walk.covered = false;
      walk.sortOrder = canvas->SortOrder();
      walk.group = groups++;
    } else if (canvas->OverrideSorting()) {
      walk.sortOrder = canvas->SortOrder();
      walk.group = groups++;
    }
    if (GraphicRaycaster* raycaster = o.GetComponent<GraphicRaycaster>()) {
      walk.covered = raycaster->Enabled();
    }
  }
  if (walk.inCanvas) {
    const int d = depth++;
    if (walk.covered) {
      for (Graphic* g : o.GetComponents<Graphic>()) {
        if (g->Enabled() && g->RaycastTarget()) out.push_back({g, walk.sortOrder, walk.group, d});
      }
    }
  }
  for (const auto& child : o.Children()) Collect(*child, walk, out, depth, groups);
}

bool Hits(const Graphic& g, const Vec2& p) {
  UiRect* rect = g.Rect();
  if (rect == nullptr || !rect->WorldRect().Contains(p)) return false;
  if (!g.IsRaycastLocationValid(p)) return false;
  const SceneObject& object = g.sceneObject();
  if (!CanvasGroup::AllowsRaycasts(object)) return false;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      if (!c->Enabled()) continue;
      if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get())) {
        if (!filter->IsRaycastLocationValid(p)) return false;
      }
    }
  }
  return true;
}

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

std::vector<UiRaycastResult> EventSystem::RaycastAll(const Vec2& screenPoint) const {
  std::vector<Candidate> candidates;
  int depth = 0;
  int groups = 0;
  for (Scene* scene : Engine::Current().LoadedScenes()) {
    for (SceneObject* root : scene->RootObjects())
      Collect(*root, Walk{}, candidates, depth, groups);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     if (a.sortOrder != b.sortOrder) return a.sortOrder > b.sortOrder;
                     if (a.group != b.group) return a.group > b.group;
                     return a.depth > b.depth;
                   });
  std::vector<UiRaycastResult> out;
  for (const Candidate& c : candidates) {
    if (!Hits(*c.graphic, screenPoint)) continue;
    UiRaycastResult r;
    r.object.Reset(&c.graphic->sceneObject());
    r.graphic.Reset(c.graphic);
    r.screenPosition = screenPoint;
    r.sortOrder = c.sortOrder;
    r.depth = c.depth;
    out.push_back(r);
  }
  return out;
}

UiRaycastResult EventSystem::Raycast(const Vec2& screenPoint) const {
  std::vector<UiRaycastResult> all = RaycastAll(screenPoint);
  if (all.empty()) {
    UiRaycastResult none;
    none.screenPosition = screenPoint;
    return none;
  }
  return all.front();
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  const PointerEventData* p = Pointer(pointerId);
  return p != nullptr && p->currentRaycast.object.Get() != nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::RebuildLayouts() {
  std::vector<LayoutGroup*> groups = Engine::Current().FindAll<LayoutGroup>();
  std::erase_if(groups, [](LayoutGroup* g) { return !g->IsActiveAndEnabled(); });
  std::stable_sort(groups.begin(), groups.end(), [](LayoutGroup* a, LayoutGroup* b) {
    return DepthOf(a->sceneObject()) < DepthOf(b->sceneObject());
  });
  for (LayoutGroup* g : groups) {
    if (g->IsActiveAndEnabled()) g->Rebuild();
  }
}

void EventSystem::OnEndOfFrame() {
  RebuildLayouts();
}

PointerEventData& EventSystem::PointerFor(int id, PointerButton button, const Vec2& position) {
  auto [it, added] = pointers_.try_emplace(id);
  if (added) {
    it->second.pointerId = id;
    it->second.button = button;
    it->second.position = position;
  }
  return it->second;
}

void EventSystem::OnBeforeUpdate() {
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
    if (released) pointers_.erase(t.fingerId);
  }
  if (state.mousePresent) {
    for (int b = 0; b < kMouseButtonCount; ++b) {
      const int id = kMouseLeftPointerId - b;
      PointerEventData& p = PointerFor(id, static_cast<PointerButton>(b), state.mousePosition);
      p.scrollDelta = b == 0 ? state.mouseScroll : Vec2(0.0f);
      ProcessPointer(p, state.mousePosition, state.mouseDown[b], state.mouseUp[b], b == 0, false);
    }
  }
}

void EventSystem::ProcessPointer(PointerEventData& p, const Vec2& position, bool pressed,
                                 bool released, bool hover, bool liftsAway) {
  p.delta = position - p.position;
  p.position = position;
  p.currentRaycast = Raycast(position);
  if (hover) HandleEnterExit(p, p.currentRaycast.object.Get());
  if (pressed) Press(p);
  Drag(p);
  if (released) Release(p, liftsAway);
  if (p.IsScrolling()) {
    Execute(HandlerInChain<IScrollHandler>(p.currentRaycast.object.Get()), p,
            &IScrollHandler::OnScroll);
  }
}

void EventSystem::HandleEnterExit(PointerEventData& p, SceneObject* target) {
  SceneObject* current = p.pointerEnter.Get();
  if (target == nullptr || current == nullptr) {
    std::vector<Ref<SceneObject>> hovered;
    hovered.swap(p.hovered);
    for (Ref<SceneObject>& h : hovered) Execute(h.Get(), p, &IPointerExitHandler::OnPointerExit);
    if (target == nullptr) {
      p.pointerEnter = nullptr;
      return;
    }
    current = nullptr;
  }
  if (current == target) return;
  SceneObject* common = CommonRoot(current, target);
  for (SceneObject* o = current; o && o != common; o = o->Parent()) {
    Execute(o, p, &IPointerExitHandler::OnPointerExit);
    std::erase_if(p.hovered, [o](const Ref<SceneObject>& h) { return h.RawUnchecked() == o; });
  }
  p.pointerEnter.Reset(target);
  Ref<SceneObject> keep(target);
  for (SceneObject* o = target; o && o != common; o = o->Parent()) {
    Execute(o, p, &IPointerEnterHandler::OnPointerEnter);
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

  SceneObject* pressTarget = HandlerInChain<IPointerDownHandler>(p.currentRaycast.object.Get());
  if (pressTarget != nullptr) {
    Execute(pressTarget, p, &IPointerDownHandler::OnPointerDown);
  } else {
    pressTarget = HandlerInChain<IPointerClickHandler>(p.currentRaycast.object.Get());
  }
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

  SceneObject* drag = HandlerInChain<IDragHandler>(p.currentRaycast.object.Get());
  p.pointerDrag.Reset(drag);
  if (drag != nullptr) {
    Execute(drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void EventSystem::Drag(PointerEventData& p) {
  if (p.pointerDrag.Get() == nullptr || !p.IsPointerMoving()) return;
  if (!p.dragging) {
    const float threshold = static_cast<float>(dragThreshold_);
    const Vec2 moved = p.position - p.pressPosition;
    if (!p.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
      Execute(p.pointerDrag.Get(), p, &IBeginDragHandler::OnBeginDrag);
      p.dragging = true;
    }
  }
  if (!p.dragging) return;
  if (SceneObject* press = p.pointerPress.Get(); press != p.pointerDrag.Get()) {
    Execute(press, p, &IPointerUpHandler::OnPointerUp);
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  Execute(p.pointerDrag.Get(), p, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& p, bool liftsAway) {
  Execute(p.pointerPress.Get(), p, &IPointerUpHandler::OnPointerUp);
  SceneObject* clickHandler = HandlerInChain<IPointerClickHandler>(p.currentRaycast.object.Get());
  SceneObject* press = p.pointerPress.Get();
  if (press != nullptr && press == clickHandler && p.eligibleForClick) {
    Execute(press, p, &IPointerClickHandler::OnPointerClick);
  }
  const bool wasDragging = p.dragging && p.pointerDrag.Get() != nullptr;
  if (wasDragging) {
    Execute(HandlerInChain<IDropHandler>(p.currentRaycast.object.Get()), p, &IDropHandler::OnDrop);
  }
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  if (wasDragging) Execute(p.pointerDrag.Get(), p, &IEndDragHandler::OnEndDrag);
  p.dragging = false;
  p.pointerDrag = nullptr;
  if (liftsAway) HandleEnterExit(p, nullptr);
}

}  // namespace engine
