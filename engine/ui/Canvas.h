#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class UiRect;
class FieldContext;
class FieldVisitor;

// The root of a tree of widgets (or a nested canvas inside one).
//
// Coordinates: a screen-space root canvas covers the screen. Its rect is
// laid out in canvas units (screen pixels divided by the scale factor) and
// its transform maps them to screen pixels, so every widget's
// UiRect::WorldRect() is in screen pixels with the origin at the lower left
// corner and y up, the same space as pointer positions.
//
// Draw order: root canvases by sort order (higher on top; equal orders in
// hierarchy order, later on top), widgets in a canvas in hierarchy order
// (a later sibling and its children on top of an earlier one). A nested
// canvas draws with its parent canvas unless it overrides the sorting.
// A disabled canvas draws nothing and takes no pointer.
//
// Authored fields: "renderMode", "worldCamera" (a Camera of the same file),
// "planeDistance", "sortOrder", "overrideSorting", "scaleMode",
// "scaleFactor", "referenceResolution", "matchWidthOrHeight".
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  Canvas() : Component(ComponentKind::Passive) {}

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  // The camera a screen-space-camera canvas is drawn through (drawing only).
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_.Reset(camera); }
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) {
    if (sortOrder_ != order) NoteUiChanged();
    sortOrder_ = order;
  }
  // Nested canvases only: sort on their own sort order.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) {
    if (overrideSorting_ != v) NoteUiChanged();
    overrideSorting_ = v;
  }

  // Scaling of a screen-space root canvas.
  ScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode);
  // ConstantPixelSize: canvas units per screen pixel is 1 / this factor.
  void SetConstantScaleFactor(float factor);
  float ConstantScaleFactor() const { return constantScale_; }
  // ScaleWithScreenSize: the screen size the layout is authored for, and how
  // much the width (0) or the height (1) decides the scale.
  const Vec2& ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(const Vec2& size);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // Screen pixels per canvas unit (of the root canvas for a nested one).
  float ScaleFactor() const;

  bool IsRootCanvas() const;
  // This canvas when it is a root, else the root above it.
  Canvas* RootCanvas() const;
  // The sort order it is drawn with (its root's unless it overrides).
  int EffectiveSortOrder() const;
  // True when this canvas and every canvas above it are enabled.
  bool IsDrawn() const;

  // Lays a screen-space root canvas over the screen (done on enable and on
  // every screen resize; call it after changing the scaling settings by hand
  // if you need the rects before the next frame).
  void SyncToScreen();

  // The canvas a UI object belongs to: the nearest enabled-or-not canvas on
  // it or above it, null when none.
  static Canvas* Of(const SceneObject& object);

  void Awake() override;
  void OnEnable() override;

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  UiRect* Rect() const;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int sortOrder_ = 0;
  bool overrideSorting_ = false;
  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  float constantScale_ = 1.0f;
  Vec2 referenceResolution_{1920.0f, 1080.0f};
  float match_ = 0.0f;
  float appliedScale_ = 1.0f;
};

// The active, enabled root canvases among `canvases` that draw on the screen
// (not world-space ones), in hierarchy order: by scene in load order, then by
// sibling indices from the root down. Sort orders come on top of this order.
std::vector<Canvas*> ScreenRootsInHierarchyOrder(const std::vector<Canvas*>& canvases);

ENGINE_ENUM_NAMES(Canvas::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
ENGINE_ENUM_NAMES(Canvas::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// Lets pointers hit the widgets of its canvas. Disabled, the canvas (and any
// nested canvas without a raycaster of its own) takes no pointer, and the
// pointer goes to what lies under it.
class GraphicRaycaster : public Component {
 public:
  GraphicRaycaster() : Component(ComponentKind::Passive) {}
};

}  // namespace engine
