#pragma once

#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A view of the world from its object (looking along the object's forward,
// +Z, with its up as up). Screen points are pixels with the origin at the
// lower left corner of the screen, y up; their z is the distance in front of
// the camera along its forward. Viewport points are the same in fractions of
// the camera's pixel rect.
//
// Authored fields: "fieldOfView", "orthographic", "orthographicSize",
// "nearClip", "farClip", "depth", "clearFlags", "backgroundColor",
// "cullingMask", "viewportRect".
class Camera : public Component {
 public:
  enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

  Camera() : Component(ComponentKind::Passive) {}

  // Vertical field of view in degrees, kept in [1, 179].
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool v) { orthographic_ = v; }
  // Half the view's height in world units (orthographic cameras).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float NearClip() const { return near_; }
  void SetNearClip(float d) { near_ = d; }
  float FarClip() const { return far_; }
  void SetFarClip(float d) { far_ = d; }
  // Cameras draw in increasing depth (later on top).
  float Depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  ClearFlags GetClearFlags() const { return clearFlags_; }
  void SetClearFlags(ClearFlags f) { clearFlags_ = f; }
  const Color& BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  // Layers drawn, one bit per layer.
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // The part of the screen drawn to, in screen fractions.
  const Rect& ViewportRect() const { return viewport_; }
  void SetViewportRect(const Rect& r) { viewport_ = r; }

  Rect PixelRect() const;
  float Aspect() const;

  Ray ScreenPointToRay(const Vec3& screenPoint) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
  Ray ViewportPointToRay(const Vec3& viewportPoint) const;

  // The first active, enabled camera tagged "MainCamera" (null when none).
  static Camera* Main();

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  // Camera-space point (x right, y up, z forward) for a viewport point.
  Vec3 ViewportToCamera(const Vec3& viewportPoint) const;

  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
  ClearFlags clearFlags_ = ClearFlags::Skybox;
  Color background_{0.19f, 0.30f, 0.47f, 0.0f};
  int cullingMask_ = -1;
  Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
};

ENGINE_ENUM_NAMES(Camera::ClearFlags, Skybox, SolidColor, Depth, Nothing)

}  // namespace engine
