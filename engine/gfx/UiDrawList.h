#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class Engine;
class Graphic;

// One widget to draw, in screen pixels (origin lower left, y up).
struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const Graphic* graphic = nullptr;
  Rect rect;
  // The colour with the alpha it is drawn with: its own, the canvas groups'
  // and every soft mask's above it.
  Color color = Color::White();
  // Images: a sprite (Image) or a whole texture region (RawImage).
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Texture> texture;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // texture fractions
  Image::Type type = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  // Texts.
  std::string text;
  float pixelSize = 14.0f;  // font size in screen pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Masks above it clip it to this rect.
  bool clipped = false;
  Rect clip;
};

// The widgets of the screen-space canvases in the order they are drawn
// (first at the back): root canvases by sort order (equal orders in
// hierarchy order), a nested canvas that overrides sorting as a canvas of its
// own order, widgets of a canvas in hierarchy order. Disabled canvases,
// inactive objects, disabled graphics, fully transparent widgets, empty texts
// and a mask's own graphic when it does not show it are left out. This is the
// order the event system hits them in, back to front.
std::vector<UiDrawItem> BuildUiDrawList(Engine& engine);

// One corner of a UI triangle.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// The triangles of an image item (three vertices each): the sprite's region
// fitted into the rect (kept to its aspect when asked), and a filled image
// cut to its fill amount: horizontal and vertical fills from the origin's
// edge, radial fills swept around the origin's corner (90), edge (180) or the
// centre (360), clockwise or not. Sliced and tiled images draw as simple ones.
std::vector<UiVertex> ImageTriangles(const UiDrawItem& item);

}  // namespace engine
