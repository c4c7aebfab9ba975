/*
 * Converts points between world, viewport and screen space and builds rays from them, for
 * perspective and orthographic cameras. Viewport space is the middle step: screen functions map
 * through PixelRect to or from it, and ViewportToCamera with the transform leads on to the world.
 * In these points z carries the depth along the camera's forward axis.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

void Camera::Fields(FieldVisitor& v) {
  v.Field("fieldOfView", fieldOfView_);
  v.Field("orthographic", orthographic_);
  v.Field("orthographicSize", orthographicSize_);
  v.Field("nearClip", near_);
  v.Field("farClip", far_);
  v.Field("depth", depth_);
  v.Field("clearFlags", clearFlags_);
  v.Field("backgroundColor", background_);
  v.Field("cullingMask", cullingMask_);
  v.Field("viewportRect", viewport_);
}

void Camera::OnFieldsSet(FieldContext&) {
  // Passing the field through its own setter applies the 1 to 179 degree limit to values that were
  // set through Fields.
  SetFieldOfView(fieldOfView_);
}

void Camera::SetFieldOfView(float degrees) {
  // NaN has no place in a range, so the previous angle stays.
  if (std::isnan(degrees)) return;
  fieldOfView_ = math::Clamp(degrees, 1.0f, 179.0f);
}

Rect Camera::PixelRect() const {
  const Vec2 screen = Screen::Size();
  return {viewport_.x * screen.x, viewport_.y * screen.y, viewport_.width * screen.x,
          viewport_.height * screen.y};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// In perspective the offset grows with depth: at 90 degrees, aspect 2 and v = (1, 0.5, 10), halfH
// is 1 and the result is (20, 0, 10).
Vec3 Camera::ViewportToCamera(const Vec3& v) const {
  const float nx = v.x * 2.0f - 1.0f;
  const float ny = v.y * 2.0f - 1.0f;
  if (orthographic_) {
    return Vec3(nx * orthographicSize_ * Aspect(), ny * orthographicSize_, v.z);
  }
  const float halfH = std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad);
  return Vec3(nx * halfH * Aspect() * v.z, ny * halfH * v.z, v.z);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Transform& t = transform();
  // Only rotation and position are undone, so the scale of the camera's object has no effect.
  const Vec3 p = glm::inverse(t.Rotation()) * (world - t.Position());
  if (orthographic_) {
    const float h = orthographicSize_ != 0.0f ? orthographicSize_ : 1.0f;
    return Vec3((p.x / (h * Aspect()) + 1.0f) * 0.5f, (p.y / h + 1.0f) * 0.5f, p.z);
  }
  const float halfH = std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad);
  // The tiny depth only avoids dividing by zero; the returned z is still the real one.
  const float z = p.z != 0.0f ? p.z : 1e-6f;
  return Vec3((p.x / (z * halfH * Aspect()) + 1.0f) * 0.5f, (p.y / (z * halfH) + 1.0f) * 0.5f, p.z);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
  const Transform& t = transform();
  return t.Position() + t.Rotation() * ViewportToCamera(v);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 v = WorldToViewportPoint(world);
  const Rect r = PixelRect();
  return Vec3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

namespace {
Vec3 ScreenToViewport(const Rect& r, const Vec3& s) {
  return Vec3(r.width > 0.0f ? (s.x - r.x) / r.width : 0.0f,
              r.height > 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z);
}
}  // namespace

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
  return ViewportToWorldPoint(ScreenToViewport(PixelRect(), screenPoint));
}

Ray Camera::ViewportPointToRay(const Vec3& viewportPoint) const {
  const Transform& t = transform();
  const Quat rot = t.Rotation();
  Vec3 v = viewportPoint;
  if (orthographic_) {
    // Orthographic rays are parallel and start on the near plane, each at its own point.
    v.z = near_;
    return Ray{t.Position() + rot * ViewportToCamera(v), math::Normalized(rot * vec3::forward)};
  }
  // Perspective rays all start at the camera, so any positive depth would give the same direction.
  v.z = 1.0f;
  return Ray{t.Position(), math::Normalized(rot * ViewportToCamera(v))};
}

Ray Camera::ScreenPointToRay(const Vec3& screenPoint) const {
  return ViewportPointToRay(ScreenToViewport(PixelRect(), screenPoint));
}

Camera* Camera::Main() {
  // The first match in FindAll's order wins, and the result is null if no enabled camera has the
  // tag.
  for (Camera* c : Engine::Current().FindAll<Camera>()) {
    if (c->IsActiveAndEnabled() && c->sceneObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

}  // namespace engine
