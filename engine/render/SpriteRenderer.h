#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world, tinted by a colour (whose alpha fades it).
// Authored fields: the renderer's, "sprite" (a Sprite asset), "color",
// "flipX", "flipY".
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool v) { flipX_ = v; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool v) { flipY_ = v; }

  void Fields(FieldVisitor& v);

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
