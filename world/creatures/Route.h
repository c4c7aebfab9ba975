#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace AI {

// A creature's route: the children of its object are the waypoints, in
// order, walked round and round. With `_hideChildren` (the default) the
// waypoint objects are switched off when the route is set up.
class Route : public engine::Component {
 public:
  // Takes the children as the waypoints (and their positions now).
  void Init();
  bool IsEmpty() const { return children_.empty(); }
  int GetLength() const { return static_cast<int>(children_.size()); }
  // Where waypoint `index` is now; outside the list, logs "There is no
  // position with index {0}" and gives waypoint 0 (the route's own
  // position when it has none).
  engine::Vec3 GetPosition(int index) const;

  void Fields(engine::FieldVisitor& v);

 private:
  bool hideChildren_ = true;
  std::vector<engine::Ref<engine::Transform>> children_;
  std::vector<engine::Vec3> positions_;
};

}  // namespace AI
