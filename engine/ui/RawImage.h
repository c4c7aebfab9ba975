#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in a UI rect (a render target, a video frame, a photo).
// Authored fields: the graphic's, "texture" (a Texture asset), "uvRect".
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  // The part of the texture shown, in texture fractions. (engine::Rect, as
  // Graphic::Rect() names the widget's UI rect in here.)
  const engine::Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const engine::Rect& r) { uvRect_ = r; }

  void Fields(FieldVisitor& v);

 private:
  std::shared_ptr<Texture> texture_;
  engine::Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
