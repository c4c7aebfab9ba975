#pragma once

#include "engine/data/FieldVisitor.h"

namespace AI {

// The identity of a spawn rule, handed to every creature it spawns (the
// spawn system books its creatures under it). Two records are equal when
// their IDs are; Same compares records that may be missing: a missing one
// equals only another missing one.
struct SpawnableID {
  int ID = 0;

  friend bool operator==(const SpawnableID& a, const SpawnableID& b) { return a.ID == b.ID; }
  friend bool operator<(const SpawnableID& a, const SpawnableID& b) { return a.ID < b.ID; }
  static bool Same(const SpawnableID* a, const SpawnableID* b) {
    if (a == b) return true;
    return a != nullptr && b != nullptr && *a == *b;
  }

  void Fields(engine::FieldVisitor& v);
};

}  // namespace AI
