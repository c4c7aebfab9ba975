#pragma once

#include <vector>

// A construction site's saved record: how many units of each requirement
// were handed in, one entry per requirement in their order.
struct BuildingData {
  std::vector<int> CurrentCounts;

  template <class V>
  static void Fields(V& v) {
    v("CurrentCounts", &BuildingData::CurrentCounts);
  }
};
