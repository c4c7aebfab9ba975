/*
 * Forwards static physics calls to whichever module of the current engine implements
 * IPhysicsQueries. The module is looked up afresh on each call, so no pointer outlives an engine.
 * Geometry queries go through Require, which logs when there is no module, while the layer helpers
 * call Queries directly and fall back silently.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// Still returns null after logging, so each caller has to test the result.
IPhysicsQueries* Require() {
  IPhysicsQueries* q = Physics::Queries();
  if (q == nullptr) Log::Error("Physics query without a physics module in the engine");
  return q;
}

}  // namespace

IPhysicsQueries* Physics::Queries() {
  // Tested first so that Engine::Current() is only reached when an engine exists.
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().FindModule<IPhysicsQueries>();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggers triggers) {
  IPhysicsQueries* q = Require();
  // Without a module the result looks the same as a miss; only the log line tells them apart.
  return q ? q->Raycast(ray, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
  IPhysicsQueries* q = Require();
  return q ? q->RaycastAll(ray, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              int layerMask, QueryTriggers triggers) {
  IPhysicsQueries* q = Require();
  return q ? q->SphereCast(ray, radius, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
  IPhysicsQueries* q = Require();
  return q ? q->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation, int layerMask,
                                           QueryTriggers triggers) {
  IPhysicsQueries* q = Require();
  return q ? q->OverlapBox(center, halfExtents, orientation, layerMask, triggers)
           : std::vector<Collider*>{};
}

int Physics::NameToLayer(std::string_view name) {
  IPhysicsQueries* q = Queries();
  // -1 is not a layer index, so test it before shifting a bit by it.
  return q ? q->Layers().NameToLayer(name) : -1;
}

std::string Physics::LayerToName(int layer) {
  IPhysicsQueries* q = Queries();
  return q ? q->Layers().LayerToName(layer) : std::string();
}

int Physics::GetMask(std::initializer_list<std::string_view> names) {
  IPhysicsQueries* q = Queries();
  // A mask of 0 selects no layer, so a query given it finds nothing.
  return q ? q->Layers().GetMask(names) : 0;
}

}  // namespace engine
