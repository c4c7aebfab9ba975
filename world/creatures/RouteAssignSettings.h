#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

namespace AI {

// Which routes a kind of creature may walk: indices into the scene's route
// assigner's list of routes with waypoints, and whether a route another
// creature walks may be given again.
struct RouteAssignSettings {
  bool CanAssignOccupiedRoute = false;
  std::vector<int> AvailableRoutes;

  void Fields(engine::FieldVisitor& v);
};

// An asset holding one RouteAssignSettings (a species' routes). Negative
// indices keep its file from loading.
class RouteAssignSettingsSO : public engine::Asset {
 public:
  RouteAssignSettings Settings;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
};

}  // namespace AI
