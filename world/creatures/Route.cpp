/*
 * Gathers an object's child transforms as waypoints and answers where one is, by index. Init must
 * run first; until then the route is empty.
 */
#include "world/creatures/Route.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace AI {

void Route::Fields(engine::FieldVisitor& v) { v.Field("_hideChildren", hideChildren_); }

void Route::Init() {
  children_.clear();
  positions_.clear();
  engine::Transform& self = transform();
  for (int i = 0; i < self.ChildCount(); ++i) {
    engine::Transform* child = self.GetChild(i);
    children_.emplace_back(child);
    child->sceneObject().SetActive(!hideChildren_);
    // This copy stands in for the waypoint in GetPosition once the child itself is gone.
    positions_.push_back(child->Position());
  }
}

engine::Vec3 Route::GetPosition(int index) const {
  if (index < 0 || index >= GetLength()) {
    engine::Log::Error("There is no position with index " + std::to_string(index));
    index = 0;
  }
  // Index 0 is still out of range on an empty route, hence the second test.
  if (index >= GetLength()) return transform().Position();
  const engine::Transform* waypoint = children_[index].Get();
  return waypoint != nullptr ? waypoint->Position() : positions_[index];
}

}  // namespace AI
