#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class FieldVisitor;

// A scroll view: dragging (or the mouse wheel) moves its content rect inside
// the viewport. Clamped movement keeps the content covering the viewport on
// each axis where it is larger, and keeps it where it is on an axis where it
// is not. The normalized position is (0, 0) with the content's lower left
// corner at the viewport's and (1, 1) with its upper right corner there.
// Presses on buttons inside the view still click; once a drag begins the
// pressed button gets its up and no click.
//
// Authored fields: "content", "viewport" (UI objects of the same file),
// "horizontal", "vertical", "movementType", "scrollSensitivity".
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  ScrollRect() : Component(ComponentKind::Passive) {}

  UiRect* Content() const { return content_.Get(); }
  void SetContent(UiRect* rect) { content_.Reset(rect); }
  // The visible area; the scroll view's own rect when not set.
  UiRect* Viewport() const;
  void SetViewport(UiRect* rect) { viewport_.Reset(rect); }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  // Canvas units moved per unit of wheel scroll.
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
  bool IsDragging() const { return dragging_; }

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(const Vec2& position);
  Event<Vec2>& OnValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& event) override {}
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  void Fields(FieldVisitor& v);

 private:
  // Moves the content to `anchored` (canvas units), clamped as set, and
  // raises OnValueChanged when the normalized position changed.
  void MoveContentTo(Vec2 anchored);
  float CanvasScale() const;

  Ref<UiRect> content_;
  Ref<UiRect> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  float scrollSensitivity_ = 1.0f;
  bool dragging_ = false;
  Vec2 pointerStart_{0.0f};
  Vec2 contentStart_{0.0f};
  Event<Vec2> onValueChanged_;
};

ENGINE_ENUM_NAMES(ScrollRect::MovementType, Unrestricted, Clamped)

}  // namespace engine
