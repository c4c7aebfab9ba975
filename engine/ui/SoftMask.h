#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Mask.h"

namespace engine {

class FieldContext;

// A mask with soft edges (drawn from a sprite's alpha) and an overall alpha
// that fades everything under it. Pointers hit its children only inside its
// rect, as with a plain mask. Authored fields: the mask's, "alpha" (kept in
// [0, 1]), "sprite" (a Sprite asset).
class SoftMask : public Mask {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clipped to [0, 1]; NaN reads as 0
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  float alpha_ = 1.0f;
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
