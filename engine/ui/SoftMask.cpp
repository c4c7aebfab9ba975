#include "engine/ui/SoftMask.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {

void SoftMask::SetAlpha(float alpha) {
  alpha_ = std::isnan(alpha) ? 0.0f : math::Clamp01(alpha);
}

}  // namespace engine
