/*
 * Interpolates heights and normals from the sample grid. Each query checks Valid first and falls
 * back to a flat result, so a grid with the wrong number of heights is not indexed.
 */
#include "engine/render/HeightField.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool HeightField::Valid() const {
  return columns >= 2 && rows >= 2 && width > 0.0f && depth > 0.0f &&
         heights.size() == static_cast<size_t>(columns) * static_cast<size_t>(rows);
}

float HeightField::HeightAt(int column, int row) const {
  if (!Valid()) return 0.0f;
  column = std::clamp(column, 0, columns - 1);
  row = std::clamp(row, 0, rows - 1);
  return heights[static_cast<size_t>(row) * columns + column];
}

float HeightField::SampleHeight(float x, float z) const {
  if (!Valid()) return 0.0f;
  const float gx = math::Clamp(x / width, 0.0f, 1.0f) * static_cast<float>(columns - 1);
  const float gz = math::Clamp(z / depth, 0.0f, 1.0f) * static_cast<float>(rows - 1);
  // Capping the cell at columns - 2 keeps c + 1 on the grid: with 3 columns, x = width gives gx =
  // 2, c = 1 and fx = 1, the last sample.
  const int c = std::min(static_cast<int>(std::floor(gx)), columns - 2);
  const int r = std::min(static_cast<int>(std::floor(gz)), rows - 2);
  const float fx = gx - static_cast<float>(c);
  const float fz = gz - static_cast<float>(r);
  const float h0 = math::LerpUnclamped(HeightAt(c, r), HeightAt(c + 1, r), fx);
  const float h1 = math::LerpUnclamped(HeightAt(c, r + 1), HeightAt(c + 1, r + 1), fx);
  return math::LerpUnclamped(h0, h1, fz);
}

Vec3 HeightField::SampleNormal(float x, float z) const {
  if (!Valid()) return vec3::up;
  const float dx = width / static_cast<float>(columns - 1);
  const float dz = depth / static_cast<float>(rows - 1);
  const float hx = SampleHeight(x + dx, z) - SampleHeight(x - dx, z);
  const float hz = SampleHeight(x, z + dz) - SampleHeight(x, z - dz);
  // The surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz): hx = 2 with dx = 2 gives x = -0.5
  // before normalising.
  return math::Normalized(Vec3(-hx / (2.0f * dx), 1.0f, -hz / (2.0f * dz)));
}

}  // namespace engine
