#pragma once

namespace engine::record {

// The closed range of values a number field of a save record can hold (see Record.h): a
// stored value outside it counts as damage.
struct Range {
  double min;
  double max;
};

}  // namespace engine::record
