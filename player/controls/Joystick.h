#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "player/controls/PointerTracker.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class SceneObject;
class UiRect;
}  // namespace engine

// Which axes a joystick reports.
enum class AxisOptions { Both, Horizontal, Vertical };

ENGINE_ENUM_NAMES(AxisOptions, Both, Horizontal, Vertical)

// The on-screen joystick: a pointer held on it gives a direction (each axis
// -1..1) from where the pointer is relative to the background's centre, in
// background radii. Dragging the thumb straight up past the autorun distance
// and letting go switches autorun on (IsAutorun): the mover keeps running
// forward with no input until the next touch on the joystick or until the
// controls disable movement.
class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler {
 public:
  // Autorun was switched on by a release.
  static inline engine::Event<> OnEnableAutorun;

  float Horizontal();
  float Vertical();
  // Each axis -1..1 (0 inside the dead zone, length at most 1); an axis
  // with its snap flag reads only -1, 0 or 1.
  engine::Vec2 Direction() { return engine::Vec2(Horizontal(), Vertical()); }
  bool IsAutorun() const { return isAutorun_; }
  bool IsAutorunAvailable() const { return isAutorunAvailable_; }
  bool IsPressed() const { return isPressed_; }
  // The drag before the dead zone and normalising, in background radii.
  engine::Vec2 LastUnhandledInput() const { return lastUnhandledInput_; }
  int PointerId() const { return pointer_.PointerId(); }
  const engine::Vec2& PointerPosition() const { return pointer_.Old(); }

  float HandleRange() const { return handleRange_; }
  void SetHandleRange(float value) { handleRange_ = value < 0.0f ? -value : value; }
  float DeadZone() const { return deadZone_; }
  void SetDeadZone(float value) { deadZone_ = value < 0.0f ? -value : value; }
  AxisOptions GetAxisOptions() const { return axisOptions_; }
  void SetAxisOptions(AxisOptions options) { axisOptions_ = options; }
  bool SnapX() const { return snapX_; }
  void SetSnapX(bool snap) { snapX_ = snap; }
  bool SnapY() const { return snapY_; }
  void SetSnapY(bool snap) { snapY_ = snap; }

  // Autorun off and its icon hidden.
  void DisableAutorun();
  // The tutorial makes autorun unavailable while it runs.
  void OnStartTutorial() { isAutorunAvailable_ = false; }
  void OnFinishTutorial() { isAutorunAvailable_ = true; }

  void OnPointerDown(engine::PointerEventData& event) override;
  // Ends a held drag and applies the autorun rule; ignored when nothing
  // holds the joystick.
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override {}

  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);

 private:
  // Once per frame, whoever asks first: follows the holding pointer and
  // works out the input.
  void Refresh();
  float SnapFloat(float value) const;
  void SetAutorunDistanceIconVisible(bool visible);
  void SetAutorunIconVisible(bool visible);
  void SetHandlePosition(const engine::Vec2& position);

  engine::Ref<engine::SceneObject> autorunDistanceIcon_;
  engine::Ref<engine::Image> autorunEnabledIcon_;
  engine::Ref<engine::SceneObject> pcAutorunHint_;
  float handleRange_ = 1.0f;
  float deadZone_ = 0.0f;
  AxisOptions axisOptions_ = AxisOptions::Both;
  bool snapX_ = false;
  bool snapY_ = false;
  engine::Ref<engine::UiRect> background_;
  engine::Ref<engine::UiRect> handle_;
  // In background radii: a release with |x| below .x and y above .y starts
  // autorun (the hint shows from 0.7 of .y on).
  engine::Vec2 autorunDistance_{0.35f, 3.0f};

  engine::Vec2 lastUnhandledInput_{0.0f, 0.0f};
  engine::Vec2 touchDistance_{0.0f, 0.0f};
  PointerTracker pointer_;
  bool isPressed_ = false;
  bool isAutorun_ = false;
  bool isAutorunAvailable_ = true;
  engine::Vec2 currentPosition_{0.0f, 0.0f};
  engine::Vec2 radius_{0.0f, 0.0f};
  engine::Ref<engine::UiRect> baseRect_;
  engine::Ref<engine::Canvas> controlCanvas_;
  engine::Ref<engine::Camera> controlCamera_;
  engine::Vec2 input_{0.0f, 0.0f};
  long long refreshedFrame_ = -1;
};
