/*
 * Turns a grid of heights into a Bullet terrain shape, a triangle list and a height lookup, all
 * splitting each cell along the same diagonal. Heights arrive through SetHeights or through the
 * authored asset in OnFieldsSet, and are then held by a shared pointer that shapes and copies
 * share. That data is replaced as a whole and not edited, so a shape built earlier stays valid.
 * Each accepted change ends in NotifyShapeChanged, after the grid and size agree.
 */
#include "engine/physics/HeightFieldCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/HeightFieldAsset.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

const std::vector<float> kNoHeights;

// A separate base listed before the Bullet base, so the heights are already held when Bullet's
// constructor receives their address and are released only after it is destroyed.
struct HeightHolder {
  explicit HeightHolder(std::shared_ptr<const std::vector<float>> h) : heights(std::move(h)) {}
  std::shared_ptr<const std::vector<float>> heights;
};

// Bullet reads the heights in place; the shape keeps them alive.
class OwningHeightfieldShape : private HeightHolder, public btHeightfieldTerrainShape {
 public:
  OwningHeightfieldShape(int columns, int rows, std::shared_ptr<const std::vector<float>> h,
                         float minHeight, float maxHeight)
      : HeightHolder(std::move(h)),
        btHeightfieldTerrainShape(columns, rows, heights->data(), minHeight, maxHeight, 1, false) {}
};

}  // namespace

void HeightFieldCollider::SetHeights(int columns, int rows, std::vector<float> heights) {
  // The two minimum checks run first, so a negative count never reaches the multiplication.
  if (columns < 2 || rows < 2 || heights.size() != static_cast<size_t>(columns) * rows) {
    Log::Error(
        "HeightFieldCollider: a grid needs at least 2 x 2 points and one height per point (" +
        std::to_string(columns) + " x " + std::to_string(rows) + " points, " +
        std::to_string(heights.size()) + " heights)");
    heights_.reset();
    columns_ = rows_ = 0;
  } else {
    // A new vector each time: shapes and copied colliders that hold the old one keep reading
    // unchanged data.
    heights_ = std::make_shared<const std::vector<float>>(std::move(heights));
    columns_ = columns;
    rows_ = rows;
  }
  NotifyShapeChanged();
}

void HeightFieldCollider::SetSize(float width, float depth) {
  // The floor keeps HeightAt from dividing by zero; a width of -5 becomes 5.
  width_ = std::max(std::fabs(width), 1e-3f);
  depth_ = std::max(std::fabs(depth), 1e-3f);
  NotifyShapeChanged();
}

const std::vector<float>& HeightFieldCollider::Heights() const {
  return heights_ ? *heights_ : kNoHeights;
}

float HeightFieldCollider::HeightAt(float x, float z) const {
  if (!heights_) return 0.0f;
  const std::vector<float>& h = *heights_;
  // Position in grid units: with width 10 and 5 columns, x = 6 gives gx = 2.4, so column 2 and fx
  // = 0.4.
  const float gx = math::Clamp(x / width_ * (columns_ - 1), 0.0f, float(columns_ - 1));
  const float gz = math::Clamp(z / depth_ * (rows_ - 1), 0.0f, float(rows_ - 1));
  // On the far edge gx equals columns_ - 1; stepping back one cell gives fx = 1 and keeps c + 1
  // inside the row.
  const int c = std::min(static_cast<int>(gx), columns_ - 2);
  const int r = std::min(static_cast<int>(gz), rows_ - 2);
  const float fx = gx - c;
  const float fz = gz - r;
  const float h00 = h[r * columns_ + c];
  const float h10 = h[r * columns_ + c + 1];
  const float h01 = h[(r + 1) * columns_ + c];
  const float h11 = h[(r + 1) * columns_ + c + 1];
  // Picks the triangle by the side of the diagonal. With h00 = 0, h10 = 1, h01 = 2, h11 = 5, fx =
  // 0.75 and fz = 0.5, the sum exceeds 1 and the height is 5 - 0.75 - 2 = 2.25.
  if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
  return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

void HeightFieldCollider::AppendTriangles(std::vector<Vec3>& vertices,
                                          std::vector<int>& indices) const {
  if (!heights_) return;
  const std::vector<float>& h = *heights_;
  const Transform& t = transform();
  // Taken before any vertex is added, since the lists may already hold other colliders' triangles.
  const int base = static_cast<int>(vertices.size());
  const float dx = width_ / (columns_ - 1);
  const float dz = depth_ / (rows_ - 1);
  vertices.reserve(vertices.size() + h.size());
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      vertices.push_back(t.TransformPoint(Vec3(c * dx, h[r * columns_ + c], r * dz)));
    }
  }
  indices.reserve(indices.size() + 6 * (columns_ - 1) * (rows_ - 1));
  for (int r = 0; r + 1 < rows_; ++r) {
    for (int c = 0; c + 1 < columns_; ++c) {
      const int i00 = base + r * columns_ + c;
      const int i10 = i00 + 1;
      const int i01 = i00 + columns_;
      const int i11 = i01 + 1;
      indices.insert(indices.end(), {i00, i01, i10, i10, i01, i11});
    }
  }
}

Collider::Shape HeightFieldCollider::CreateShape(const Vec3& scale) const {
  Shape out;
  if (!heights_) return out;
  const auto [lo, hi] = std::minmax_element(heights_->begin(), heights_->end());
  const float minHeight = *lo;
  const float maxHeight = *hi;
  auto* shape = new OwningHeightfieldShape(columns_, rows_, heights_, minHeight, maxHeight);
  // Bullet's grid has a spacing of 1, so the scaling carries the cell size: width 10, 5 columns
  // and scale 2 give 5.
  shape->setLocalScaling(
      btVector3(width_ / (columns_ - 1) * scale.x, scale.y, depth_ / (rows_ - 1) * scale.z));
  shape->buildAccelerator();
  out.shape.reset(shape);
  // Bullet centres the grid on its bounding box.
  out.offset = Vec3(width_ * 0.5f, (minHeight + maxHeight) * 0.5f, depth_ * 0.5f) * scale;
  out.concave = true;
  out.volume = width_ * depth_ * std::max(maxHeight - minHeight, 1.0f);
  return out;
}

void HeightFieldCollider::CopyTo(Component& target) const {
  auto* field = dynamic_cast<HeightFieldCollider*>(&target);
  if (field == nullptr) return;
  CopyColliderFields(*field);
  field->heights_ = heights_;  // shared, never changed in place
  field->columns_ = columns_;
  field->rows_ = rows_;
  // Last, because it notifies and the grid must be complete by then.
  field->SetSize(width_, depth_);
}

void HeightFieldCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("heightField", field_);
}

void HeightFieldCollider::OnFieldsSet(FieldContext& ctx) {
  // Without an asset, heights set by code stay as they are.
  if (!field_) return;
  if (!field_->Valid()) {
    auto scope = ctx.Enter("heightField");
    ctx.Error("the height field is not a valid grid");
    return;
  }
  // The asset's heights are shared, never copied.
  heights_ = std::shared_ptr<const std::vector<float>>(field_, &field_->heights);
  // These bypass the checks in SetHeights, so Valid() above is what vouches for the grid.
  columns_ = field_->columns;
  rows_ = field_->rows;
  SetSize(field_->width, field_->depth);
}

}  // namespace engine
