/*
 * Reads a height field straight into the asset's value, then reports each broken rule as an error
 * on the context.
 */
#include "engine/render/HeightFieldAsset.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void HeightFieldAsset::Fields(FieldVisitor& v) {
  HeightField& f = Value();
  v.Field("columns", f.columns);
  v.Field("rows", f.rows);
  v.Field("width", f.width);
  v.Field("depth", f.depth);
  v.Field("heights", f.heights);
}

void HeightFieldAsset::OnFieldsSet(FieldContext& ctx) {
  const HeightField& f = Value();
  if (f.columns < 2 || f.rows < 2) ctx.Error("a height field has at least 2 columns and 2 rows");
  // The negated comparison also rejects NaN, which a test for <= 0 would let through.
  if (!(f.width > 0.0f) || !(f.depth > 0.0f)) {
    ctx.Error("a height field's width and depth are above 0");
  }
  // The count is checked only for a legal grid, so a bad column count is not reported twice.
  if (f.columns >= 2 && f.rows >= 2 &&
      f.heights.size() != static_cast<size_t>(f.columns) * static_cast<size_t>(f.rows)) {
    auto scope = ctx.Enter("heights");
    ctx.Error("expected " + std::to_string(f.columns * f.rows) + " heights (" +
              std::to_string(f.columns) + " columns x " + std::to_string(f.rows) + " rows), got " +
              std::to_string(f.heights.size()));
  }
}

}  // namespace engine
