/*
 * Keeps the scene's usable routes and the set of those that are unoccupied, and links creatures to
 * them. Init filters the authored routes into an indexed list and a free set. SetEvents makes sure
 * both exist, subscribes, then serves the creatures already present. A spawn runs through OnSpawn
 * into AssignRoute, which picks a candidate, takes it out of the free set and hands it to the
 * creature's controller; the creature is then moved to the controller's position. OnDespawn puts
 * the route back into the set.
 */
#include "world/creatures/RouteAssigner.h"

#include <string>

#include "core/common/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/AIRouteController.h"
#include "world/creatures/AISpawnSystem.h"
#include "world/creatures/IMovementController.h"
#include "world/creatures/ISpawnable.h"
#include "world/creatures/Route.h"

namespace AI {

void RouteAssignSettings::Fields(engine::FieldVisitor& v) {
  v.Field("CanAssignOccupiedRoute", CanAssignOccupiedRoute);
  v.Field("AvailableRoutes", AvailableRoutes);
}

void RouteAssignSettingsSO::Fields(engine::FieldVisitor& v) { v.Field("Settings", Settings); }

// Only the lower bound can be judged here, since the settings do not know a scene's routes; Init
// checks the upper bound through CheckIndices. A negative third entry is reported under
// Settings.AvailableRoutes[2].
void RouteAssignSettingsSO::OnFieldsSet(engine::FieldContext& ctx) {
  for (size_t i = 0; i < Settings.AvailableRoutes.size(); ++i) {
    if (Settings.AvailableRoutes[i] < 0) {
      ctx.ErrorAt("Settings.AvailableRoutes[" + std::to_string(i) + "]", "must not be negative");
    }
  }
}

void RouteAssigner::Fields(engine::FieldVisitor& v) { v.Field("_routes", routes_); }

void RouteAssigner::Start() { Init(); }

void RouteAssigner::Init() {
  nonEmptyRoutes_.clear();
  freeRoutes_.clear();
  freeRoutes_.reserve(AllocSize);
  for (const engine::Ref<Route>& ref : routes_) {
    Route* route = ref.Get();
    if (route == nullptr) continue;
    route->Init();
    // Empty routes are dropped before anything is indexed, so an index counts usable routes only:
    // with A, an empty route and B authored in that order, index 1 means B.
    if (route->IsEmpty()) continue;
    nonEmptyRoutes_.push_back(ref);
    freeRoutes_.insert(ref);
  }
  initialised_ = true;
  for (const AIRouteController* controller : engine::FindAll<AIRouteController>(true)) {
    CheckIndices(controller->RouteAssignSettings(), controller->sceneObject().Name().c_str());
  }
}

void RouteAssigner::CheckIndices(const RouteAssignSettings& settings, const char* owner) const {
  for (const int index : settings.AvailableRoutes) {
    if (index < 0 || index >= static_cast<int>(nonEmptyRoutes_.size())) {
      engine::Log::Error(std::string("Route index ") + std::to_string(index) + " of " + owner +
                         " is outside the " + std::to_string(nonEmptyRoutes_.size()) +
                         " routes; it is left out");
    }
  }
}

// The set is keyed by non-const references, hence the cast; the lookup changes nothing. Null
// counts as not free.
bool RouteAssigner::IsFree(const Route* route) const {
  return route != nullptr && freeRoutes_.count(engine::Ref<Route>(const_cast<Route*>(route))) != 0;
}

void RouteAssigner::SetEvents() {
  // Creatures are assigned further down, so the route lists must exist even when Start has not run
  // yet.
  if (!initialised_) Init();
  if (!subscribed_) {
    if (AISpawnSystem* spawn = AISpawnSystem::Instance()) spawn->OnSpawn.Add(this, &RouteAssigner::OnSpawn);
    AIMovementController::OnClearRoute.Add(this, &RouteAssigner::OnDespawn);
    subscribed_ = true;
  }
  // The creatures that stand in the scene from its start.
  for (AIRouteController* controller : engine::FindAll<AIRouteController>()) {
    // A creature that already has a route is passed over, so a repeated call does not take a
    // second one out of the free set for it.
    if (controller->Route() != nullptr) continue;
    if (ISpawnable* spawnable = controller->sceneObject().GetComponent<ISpawnable>()) OnSpawn(spawnable);
  }
}

void RouteAssigner::ClearEvents() {
  if (!subscribed_) return;
  if (AISpawnSystem* spawn = AISpawnSystem::Instance()) spawn->OnSpawn.Remove(this, &RouteAssigner::OnSpawn);
  AIMovementController::OnClearRoute.Remove(this, &RouteAssigner::OnDespawn);
  subscribed_ = false;
}

void RouteAssigner::OnSpawn(ISpawnable* spawned) {
  engine::SceneObject* object = spawned != nullptr ? spawned->GetGameObject() : nullptr;
  if (object == nullptr) return;
  AIRouteController* controller = object->GetComponentInChildren<AIRouteController>(true);
  // The assignment has to come first, because the position read below is taken from the same
  // controller.
  if (controller != nullptr) AssignRoute(controller, controller->RouteAssignSettings());
  // Without a route the creature keeps where it was made.
  if (controller == nullptr || !controller->HasPosition()) return;
  if (IMovementController* movement = object->GetComponentInChildren<IMovementController>(true)) {
    movement->SetPosition(controller->GetCurrentPosition());
  }
}

void RouteAssigner::AssignRoute(AIRouteController* controller, const RouteAssignSettings& settings) {
  if (controller == nullptr) return;
  std::vector<engine::Ref<Route>> candidates;
  for (const int index : settings.AvailableRoutes) {
    if (index < 0 || index >= static_cast<int>(nonEmptyRoutes_.size())) {
      // Wraps the single index in temporary settings so that the report names just this one;
      // CheckIndices does not read the flag.
      CheckIndices(RouteAssignSettings{false, {index}}, controller->sceneObject().Name().c_str());
      continue;
    }
    const engine::Ref<Route>& route = nonEmptyRoutes_[index];
    if (route.Get() == nullptr) continue;
    if (settings.CanAssignOccupiedRoute || freeRoutes_.count(route) != 0) candidates.push_back(route);
  }
  if (candidates.empty()) return;
  const engine::Ref<Route> picked = Common::ExtensionMethods::PickRandom(candidates);
  // When a shared route is already occupied, the erase finds nothing and has no effect.
  freeRoutes_.erase(picked);
  controller->SetRoute(picked.Get());
}

void RouteAssigner::OnDespawn(Route* route) {
  if (route == nullptr) return;
  freeRoutes_.insert(engine::Ref<Route>(route));
}

}  // namespace AI
