#pragma once

#include <unordered_set>
#include <vector>

#include "core/IEventable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "world/creatures/RouteAssignSettings.h"

class AIRouteController;

namespace AI {

class ISpawnable;
class Route;

// Hands every creature a route and places it at the route's first waypoint
// (one per game scene). Its routes (`_routes`) are set up when it starts;
// those with waypoints are the ones a species' AvailableRoutes count in. A
// route is occupied from its assignment until its creature dies (unless the
// species may share routes).
//
// Creatures come to it through the spawn system's OnSpawn, and those that
// stand in the scene's data when the game starts are assigned at once.
//
// A creature that gets no route (every listed route occupied, or none
// listed) keeps where it stands. Errors: bad data: a route index outside the
// list of routes is reported when the game starts (and when a creature of
// it is assigned) and left out.
class RouteAssigner : public SingletonBehaviour<RouteAssigner>, public IEventable {
 public:
  static constexpr int AllocSize = 100;

  void Init();
  // Gives `controller` one of the routes its settings allow, picked at
  // random among the free ones (or any, when occupied ones may be given);
  // none when there is no candidate.
  void AssignRoute(AIRouteController* controller, const RouteAssignSettings& settings);
  void OnSpawn(ISpawnable* spawned);
  // The route is free again.
  void OnDespawn(Route* route);

  const std::vector<engine::Ref<Route>>& NonEmptyRoutes() const { return nonEmptyRoutes_; }
  bool IsFree(const Route* route) const;

  void SetEvents() override;
  void ClearEvents() override;

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  // Reports the indices of the settings outside the list of routes.
  void CheckIndices(const RouteAssignSettings& settings, const char* owner) const;

  std::vector<engine::Ref<Route>> routes_;
  std::vector<engine::Ref<Route>> nonEmptyRoutes_;
  std::unordered_set<engine::Ref<Route>> freeRoutes_;
  bool initialised_ = false;
  bool subscribed_ = false;
};

}  // namespace AI
