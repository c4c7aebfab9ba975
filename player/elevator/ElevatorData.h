#pragma once

#include "engine/storage/RecordRange.h"

// The elevator's saved record (under its SaveName): whether it is riding,
// which way, and where the platform is along its travel (0 the lower stop,
// 1 the upper one).
struct ElevatorData {
  bool IsMoving = false;
  bool MovingUp = false;
  float MovingValue = 0.0f;

  template <class V>
  static void Fields(V& v) {
    v("IsMoving", &ElevatorData::IsMoving);
    v("MovingUp", &ElevatorData::MovingUp);
    v("MovingValue", &ElevatorData::MovingValue, engine::record::Range{0.0, 1.0});
  }
};
