/*
 * Holds a creature's place on its route as an index into the waypoints. SetRoute starts at the
 * first one, ChangePosition steps round, and HasPosition tells whether the index can be read.
 */
#include "world/creatures/AIRouteController.h"

#include "engine/data/FieldCodec.h"
#include "world/creatures/Route.h"

namespace {
const AI::RouteAssignSettings kNoRoutes{};
}

void AIRouteController::Fields(engine::FieldVisitor& v) {
  v.Field("_routeAssignSettingsSO", routeAssignSettingsSO_);
}

const AI::RouteAssignSettings& AIRouteController::RouteAssignSettings() const {
  const AI::RouteAssignSettingsSO* so = routeAssignSettingsSO_.Get();
  // The fallback lives as long as the program, so the returned reference stays valid without an
  // asset.
  return so != nullptr ? so->Settings : kNoRoutes;
}

void AIRouteController::SetRoute(AI::Route* route) {
  route_ = route;
  currentIndex_ = 0;
}

bool AIRouteController::HasPosition() const {
  const AI::Route* route = route_.Get();
  return route != nullptr && currentIndex_ >= 0 && currentIndex_ < route->GetLength();
}

engine::Vec3 AIRouteController::GetCurrentPosition() const {
  // The zero vector stands for no waypoint but is also a real place, so callers ask HasPosition
  // first.
  if (!HasPosition()) return engine::Vec3(0.0f);
  return route_.Get()->GetPosition(currentIndex_);
}

void AIRouteController::ChangePosition(int delta) {
  const AI::Route* route = route_.Get();
  const int length = route != nullptr ? route->GetLength() : 0;
  currentIndex_ += delta;
  // The remainder of a negative number is negative in C++, so the length is added before the
  // second one: from 0 by -1 with length 4, -1 becomes 3.
  if (length > 0) currentIndex_ = ((currentIndex_ % length) + length) % length;
}
