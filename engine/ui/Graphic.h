#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class UiRect;
class FieldContext;
class FieldVisitor;

// Base of the drawn widgets (image, raw image, text): a colour and whether
// pointers hit it. A graphic is hit by its rect whatever its alpha, so a
// fully transparent full-screen image still blocks what lies under it; it is
// not hit when it is disabled, inactive, not a raycast target, outside an
// enabled canvas with a raycaster, under a canvas group that lets pointers
// through, or outside a mask above it. Authored fields: "color",
// "raycastTarget".
class Graphic : public Component {
 public:
  Graphic() : Component(ComponentKind::Passive) {}

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) {
    if (raycastTarget_ != v) NoteUiChanged();
    raycastTarget_ = v;
  }

  // An extra alpha applied when drawing, beside the colour (toggles fade
  // their check mark with it, so the authored colour stays as it is).
  float RendererAlpha() const { return rendererAlpha_; }
  void SetRendererAlpha(float alpha);

  // The alpha it is drawn with: colour alpha x renderer alpha x the canvas
  // groups above it.
  float EffectiveAlpha() const;

  UiRect* Rect() const;
  Canvas* GetCanvas() const;
  // Drawn at all: active, enabled and inside an enabled canvas.
  bool IsDrawn() const;

  // Whether a hit at the screen point counts, beyond the rect (subclasses may
  // refine it).
  virtual bool IsRaycastLocationValid(const Vec2& screenPoint) const { return true; }

  void Fields(FieldVisitor& v);

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  float rendererAlpha_ = 1.0f;
};

}  // namespace engine
