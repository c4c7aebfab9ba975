#include "engine/ui/Text.h"

namespace engine {

Vec2 TextAnchorFraction(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return Vec2(static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f);
}

}  // namespace engine
