/*
 * Builds small UI trees in code and records the pointer events their objects receive. A test makes
 * a canvas, hangs widgets under it, adds log components that share one vector, and then compares
 * that vector with the expected order of events across all the objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace testsupport {

// A screen-space canvas with a raycaster.
inline engine::SceneObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
  using namespace engine;
  SceneObject* o = SceneObject::Create(name, nullptr, SceneObject::TransformKind::Ui);
  o->AddComponent<Canvas>()->SetSortOrder(sortOrder);
  o->AddComponent<GraphicRaycaster>();
  return o;
}

// A UI object under `parent` whose rect is `r` in the parent's rect units,
// measured from the parent's lower left corner; with an image unless asked.
inline engine::SceneObject* MakeWidget(const std::string& name, engine::SceneObject* parent,
                                       const engine::Rect& r, bool withImage = true) {
  using namespace engine;
  // The Ui transform kind is what makes the static_cast to UiRect on the next line valid.
  SceneObject* o = SceneObject::Create(name, &parent->transform(), SceneObject::TransformKind::Ui);
  auto& rect = static_cast<UiRect&>(o->transform());
  // With both anchors on one point the size delta is the widget's full size, and with a zero pivot
  // the anchored position is its lower left corner. A rect of x 10, y 20, width 100, height 50
  // thus covers 10 to 110 across and 20 to 70 up.
  rect.SetAnchors(Vec2(0.0f), Vec2(0.0f));
  rect.SetPivot(Vec2(0.0f));
  rect.SetSizeDelta(Vec2(r.width, r.height));
  rect.SetAnchoredPosition(Vec2(r.x, r.y));
  if (withImage) o->AddComponent<Image>();
  return o;
}

// Writes every pointer event it gets as "<object>:<event>" into a shared log.
struct PointerLog : engine::Component,
                    engine::IPointerEnterHandler,
                    engine::IPointerExitHandler,
                    engine::IPointerDownHandler,
                    engine::IPointerUpHandler,
                    engine::IPointerClickHandler {
  // The log is borrowed, not owned, and must outlive the component.
  explicit PointerLog(std::vector<std::string>* log)
      : engine::Component(engine::ComponentKind::Passive), log_(log) {}
  void Say(const char* what, const engine::PointerEventData& e) {
    log_->push_back(Name() + ":" + what);
    // Every event overwrites these two, so they describe the latest one of whatever kind, drags
    // included.
    lastPointerId = e.pointerId;
    lastPosition = e.position;
  }
  void OnPointerEnter(engine::PointerEventData& e) override { Say("Enter", e); }
  void OnPointerExit(engine::PointerEventData& e) override { Say("Exit", e); }
  void OnPointerDown(engine::PointerEventData& e) override { Say("Down", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Say("Up", e); }
  void OnPointerClick(engine::PointerEventData& e) override { Say("Click", e); }

  std::vector<std::string>* log_;
  // Holds 999 until the first event arrives.
  int lastPointerId = 999;
  engine::Vec2 lastPosition{0.0f};
};

// As PointerLog, and also a drag source and drop target.
struct DragLog : PointerLog,
                 engine::IBeginDragHandler,
                 engine::IDragHandler,
                 engine::IEndDragHandler,
                 engine::IDropHandler {
  using PointerLog::PointerLog;
  void OnBeginDrag(engine::PointerEventData& e) override { Say("BeginDrag", e); }
  void OnDrag(engine::PointerEventData& e) override { Say("Drag", e); }
  void OnEndDrag(engine::PointerEventData& e) override { Say("EndDrag", e); }
  // Besides logging, keeps the object that was being dragged, which the text log doesn't name.
  void OnDrop(engine::PointerEventData& e) override {
    Say("Drop", e);
    dropped = e.pointerDrag.Get();
  }
  // Stays null until a drop arrives, and later drops replace it.
  engine::SceneObject* dropped = nullptr;
};

}  // namespace testsupport
