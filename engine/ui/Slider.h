#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiRect;
class FieldContext;
class FieldVisitor;

// A value in a range, set by code or by pressing and dragging along the
// widget. The value is kept in [min, max] (rounded when whole numbers are
// asked for); OnValueChanged is raised only when it changes. The fill rect's
// anchors and the handle rect's anchors follow the value, so a window draws
// the bar from them.
//
// Authored fields: the selectable's, "minValue", "maxValue", "wholeNumbers",
// "direction", "value" (kept in the range), "fillRect", "handleRect" (UI
// objects of the same file).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d);

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  Event<float>& OnValueChanged() { return onValueChanged_; }

  UiRect* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(UiRect* rect);
  UiRect* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(UiRect* rect);

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void Awake() override { UpdateVisuals(); }

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& event);
  void UpdateVisuals();
  int Axis() const;
  bool Reversed() const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0.0f;
  Ref<UiRect> fillRect_;
  Ref<UiRect> handleRect_;
  Event<float> onValueChanged_;
};

ENGINE_ENUM_NAMES(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

}  // namespace engine
