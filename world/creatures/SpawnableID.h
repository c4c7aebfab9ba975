#pragma once

namespace AI {

// The identity of a spawn rule, handed to every creature it spawns; two
// records are equal when their IDs are.
struct SpawnableID {
  int ID = 0;

  friend bool operator==(const SpawnableID& a, const SpawnableID& b) { return a.ID == b.ID; }
};

}  // namespace AI
