#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/HeightField.h"

namespace engine {

class FieldContext;

// A terrain: a grid of heights over the object's local X-Z plane. The grid
// has `Columns` points along X and `Rows` along Z, spread over `Width` x
// `Depth` metres from the object's origin towards +X and +Z; heights are
// local Y values, row by row (index = row * Columns + column). Each grid cell
// is split into two triangles along the diagonal from (column, row + 1) to
// (column + 1, row).
//
// Authored fields: those of every collider and "heightField" (a HeightField
// asset, whose grid and size it takes; the terrain's own asset, so the ground
// one walks on is the ground one sees).
//
// Errors: run time: heights that do not fit are refused with an error; in data they are a located
// error.
class HeightFieldCollider : public Collider {
 public:
  // Takes the grid; a grid smaller than 2 x 2 or of the wrong length is
  // refused with an error and the collider keeps no heights.
  void SetHeights(int columns, int rows, std::vector<float> heights);
  void SetSize(float width, float depth);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  float Width() const { return width_; }
  float Depth() const { return depth_; }
  const std::vector<float>& Heights() const;
  // Local height at local (x, z) on the triangles; clamped to the grid.
  float HeightAt(float x, float z) const;

  void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Shape CreateShape(const Vec3& scale) const override;
  void CopyTo(Component& target) const override;

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  std::shared_ptr<const HeightField> field_;
  std::shared_ptr<const std::vector<float>> heights_;
  int columns_ = 0;
  int rows_ = 0;
  float width_ = 1.0f;
  float depth_ = 1.0f;
};

}  // namespace engine
