/*
 * Places children in a grid of equal cells. Rebuild() first settles how many cells go in a line,
 * then sizes the block of used cells, aligns it within the padding and writes each child's
 * position through the base class. Child sizes are overwritten by the cell size on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/scene/UiRect.h"

namespace engine {

void GridLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v.Field("cellSize", cellSize_);
  v.Field("spacing", spacing_);
  v.Field("startCorner", startCorner_);
  v.Field("startAxis", startAxis_);
  v.Field("constraint", constraint_);
  v.Field("constraintCount", constraintCount_);
}

void GridLayoutGroup::OnFieldsSet(FieldContext&) {
  // Fields writes the member directly, so the setter is run again to keep the count at 1 or more;
  // Rebuild() divides by it.
  SetConstraintCount(constraintCount_);
}

void GridLayoutGroup::Rebuild() {
  UiRect* own = OwnRect();
  if (own == nullptr) return;
  const std::vector<UiRect*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Vec2 size = own->Size();
  const Vec2 inner(size.x - PaddingTotal(0), size.y - PaddingTotal(1));

  auto fitting = [&](int axis) {
    const float step = cellSize_[axis] + spacing_[axis];
    // With no positive step any number fits, so all children go in one line and the division is
    // avoided.
    if (step <= 0.0f) return n;
    // A line of k cells has k - 1 gaps, hence the extra spacing: inner 320, cell 100, spacing 10
    // gives 330.001 / 110, so 3. The 0.001 stops rounding from dropping a cell that fits exactly.
    return std::max(1,
                    static_cast<int>(std::floor((inner[axis] + spacing_[axis] + 0.001f) / step)));
  };
  int columns = 1;
  int rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = (n + columns - 1) / columns;
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = (n + rows - 1) / rows;
  } else {
    columns = fitting(0);
    rows = fitting(1);
  }
  const bool byRows = startAxis_ == Axis::Horizontal;
  const int perLine = byRows ? columns : rows;
  // Rounded up from the child count, so a flexible grid adds lines beyond those that fit and
  // overflows.
  const int lines = (n + perLine - 1) / perLine;
  const int usedColumns = byRows ? std::min(columns, n) : lines;
  const int usedRows = byRows ? lines : std::min(rows, n);

  const Vec2 required(usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                      usedRows * cellSize_.y + (usedRows - 1) * spacing_.y);
  const Vec2 align = TextAnchorFraction(ChildAlignment());
  const Vec2 start(PaddingStart(0) + (inner.x - required.x) * align.x,
                   PaddingStart(1) + (inner.y - required.y) * align.y);
  const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;

  for (int i = 0; i < n; ++i) {
    int x = byRows ? i % perLine : i / perLine;
    int y = byRows ? i / perLine : i % perLine;
    // Mirrored within the used cells: with 3 columns, x 0 becomes 2, and a short last row leaves
    // its gap on the left.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace engine
