#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "world/creatures/RouteAssignSettings.h"

namespace AI {
class Route;
}

// The route a creature walks and the waypoint it walks to. A creature
// without a route has no waypoint (HasPosition is false).
class AIRouteController : public engine::Component {
 public:
  // The species' route settings (none assigned: no route may be given).
  const AI::RouteAssignSettings& RouteAssignSettings() const;
  AI::Route* Route() const { return route_.Get(); }
  int CurrentIndex() const { return currentIndex_; }

  void SetRoute(AI::Route* route);
  void Reset() { currentIndex_ = 0; }
  // Whether the index names a waypoint of the route.
  bool HasPosition() const;
  // The waypoint walked to; the zero vector without one.
  engine::Vec3 GetCurrentPosition() const;
  // Moves the index by `delta`, wrapping round the route.
  void ChangePosition(int delta);

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<AI::RouteAssignSettingsSO> routeAssignSettingsSO_;
  int currentIndex_ = 0;
  engine::Ref<AI::Route> route_;
};
