#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture drawn by images and sprite renderers. `rectSize` is
// the region's size in pixels; `pivot` is a fraction of it.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Vec2 rectPosition{0.0f, 0.0f};
  Vec2 rectSize{0.0f, 0.0f};
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
};

}  // namespace engine
