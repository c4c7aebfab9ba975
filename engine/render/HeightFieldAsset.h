#pragma once

#include "engine/data/SharedAsset.h"
#include "engine/render/HeightField.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A terrain's height field authored in data (type "HeightField"): the grid
// size, the rectangle it covers and the heights row by row from z = 0.
//
//   {"type": "HeightField", "name": "Valley", "fields": {
//     "columns": 3, "rows": 2, "width": 200, "depth": 100,
//     "heights": [0, 1, 0,  2, 3, 2]}}
//
// It must be valid (HeightField::Valid): at least 2 columns and 2 rows,
// width and depth above 0, and columns x rows heights.
//
// Errors: bad data: authoring faults are located load errors of its file.
class HeightFieldAsset : public SharedAsset<HeightField> {
 public:
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);
};

template <>
struct AssetFor<HeightField> {
  using type = HeightFieldAsset;
};

}  // namespace engine
