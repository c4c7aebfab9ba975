#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

// A grid of heights over a rectangle of the XZ plane: `columns` x `rows`
// samples (at least 2 each) spread evenly over `width` (x) and `depth` (z),
// heights in world units, row by row from z = 0 (index = row * columns +
// column).
struct HeightField {
  int columns = 2;
  int rows = 2;
  float width = 1.0f;
  float depth = 1.0f;
  std::vector<float> heights = std::vector<float>(4, 0.0f);

  bool Valid() const;
  float HeightAt(int column, int row) const;  // indices clamped into the grid
  // Bilinear height at local (x, z), clamped to the rectangle.
  float SampleHeight(float x, float z) const;
  // The surface normal at local (x, z).
  Vec3 SampleNormal(float x, float z) const;
};

}  // namespace engine
