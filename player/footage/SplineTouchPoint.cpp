/*
 * Lets a pointer drag the marker through the scene and extends a spline behind it. Each frame
 * CurrentPointer merges touch and mouse into one form, PressedOnMe decides whether a press starts
 * a drag, and Drag moves the marker and adds points. The last recorded position sets the spacing
 * between points.
 */
#include "player/footage/SplineTouchPoint.h"

#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/SplinePath.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {
// How far a press looks for the marker (metres).
constexpr float kPressReach = 1000.0f;
}  // namespace

void SplineTouchPoint::Fields(engine::FieldVisitor& v) {
  v.Field("_cameraToInput", cameraToInput_);
  v.Field("_spline", spline_);
  v.Field("_distance", distance_);
}

void SplineTouchPoint::OnFieldsSet(engine::FieldContext& ctx) {
  // Written as a negated comparison so that NaN is refused as well as zero and negative depths.
  if (!(distance_ > 0.0f)) ctx.ErrorAt("_distance", "is a depth in front of the camera, above 0");
}

void SplineTouchPoint::Start() { lastPosition_ = transform().Position(); }

std::optional<SplineTouchPoint::Pointer> SplineTouchPoint::CurrentPointer() {
  // While a finger is on the screen the mouse is not read at all.
  if (engine::Input::TouchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    Pointer p;
    p.position = touch.position;
    p.down = touch.phase == engine::TouchPhase::Began;
    p.up = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    return p;
  }
  if (!engine::Input::MousePresent()) return std::nullopt;
  Pointer p;
  p.position = engine::Input::MousePosition();
  p.down = engine::Input::GetMouseButtonDown(engine::MouseButton::Left);
  p.up = engine::Input::GetMouseButtonUp(engine::MouseButton::Left);
  return p;
}

bool SplineTouchPoint::PressedOnMe(const engine::Vec2& screen) const {
  const engine::Camera* camera = cameraToInput_.Get();
  if (camera == nullptr) return false;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vec3(screen.x, screen.y, 0.0f));
  // Triggers are included, so the marker's collider may be one; another collider hit in front of
  // the marker keeps the press from reaching it.
  const auto hit = engine::Physics::Raycast(ray, kPressReach, engine::PhysicsLayers::kAllLayers,
                                            engine::QueryTriggers::Collide);
  const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
  return collider != nullptr && &collider->sceneObject() == &sceneObject();
}

void SplineTouchPoint::Update() {
  const std::optional<Pointer> pointer = CurrentPointer();
  if (!pointer) return;
  if (!isDragged_ && pointer->down && PressedOnMe(pointer->position)) isDragged_ = true;
  // Dragging comes before the release is handled, so the marker still moves to the place where the
  // pointer was let go.
  if (isDragged_) Drag(pointer->position);
  if (pointer->up) isDragged_ = false;
}

void SplineTouchPoint::Drag(const engine::Vec2& screen) {
  const engine::Camera* camera = cameraToInput_.Get();
  if (camera == nullptr) return;
  transform().SetPosition(camera->ScreenToWorldPoint(engine::Vec3(screen.x, screen.y, distance_)));
  const engine::Vec3 here = transform().Position();
  // Both sides are squared: a move of 0.2 m gives 0.04 and adds nothing, one of 0.25 m gives
  // 0.0625 and adds a point.
  if (engine::math::SqrMagnitude(here - lastPosition_) <= DistanceToCreatePoint) return;
  if (engine::SplinePath* spline = spline_.Get()) {
    // The list is read afresh from the spline, so points it already holds are kept and the new one
    // goes at the end.
    points_ = spline->Points();
    points_.push_back(here);
    spline->SetPoints(points_);
    spline->Rebuild();
  }
  lastPosition_ = here;
}
