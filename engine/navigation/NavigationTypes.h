#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

// How far a computed path gets: to the target, to the reachable point
// nearest the target, or nowhere (start or target not on the mesh).
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path over the navigation mesh: its corners from the (snapped) start to
// the end, and its status.
struct NavMeshPath {
  std::vector<Vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void Clear() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
  // Length along the corners.
  float Length() const;
};

// A point found on the navigation mesh: where, how far from the point asked
// about, and the mask bit of its area.
struct NavMeshHit {
  Vec3 position{0.0f};
  float distance = 0.0f;
  int mask = 0;
};

}  // namespace engine
