#pragma once

#include "engine/data/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class FieldContext;

// Places the children in a grid of equal cells of `cellSize`, `spacing`
// apart, filling rows (or columns) from a start corner. The number of
// columns (or rows) is fixed by the constraint, or, when flexible, as many as
// fit. The block of used cells is aligned in the rect by the child alignment.
// Authored fields: the group's, "cellSize", "spacing", "startCorner",
// "startAxis", "constraint", "constraintCount" (at least 1).
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  const Vec2& CellSize() const { return cellSize_; }
  void SetCellSize(const Vec2& size) { cellSize_ = size; }
  const Vec2& Spacing() const { return spacing_; }
  void SetSpacing(const Vec2& spacing) { spacing_ = spacing; }
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { startAxis_ = a; }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void Rebuild() override;

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_{0.0f, 0.0f};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

ENGINE_ENUM_NAMES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM_NAMES(GridLayoutGroup::Axis, Horizontal, Vertical)
ENGINE_ENUM_NAMES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)

}  // namespace engine
