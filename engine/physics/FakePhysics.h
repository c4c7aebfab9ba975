#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/IPhysicsQueries.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// A scriptable stand-in for the physics queries, for tests of game rules
// without geometry. Add it instead of PhysicsWorld
// (`engine.AddModule<FakePhysics>()`); game code reaches it through Physics.
//
// Answers, in this order: the next queued answer of the query's kind, else
// the script of that kind, else nothing (no hit, no overlap). Every query is
// recorded. Contact events are injected by hand and delivered exactly as the
// real world delivers them (ContactDispatcher: both sides, the collider's
// object and its rigid body's object).
class FakePhysics : public EngineModule, public IPhysicsQueries {
 public:
  enum class QueryKind { Raycast, RaycastAll, SphereCast, OverlapSphere, OverlapBox };
  struct Query {
    QueryKind kind;
    Ray ray;  // casts; the centre is ray.origin for overlaps
    float maxDistance = 0.0f;
    float radius = 0.0f;  // sphere cast and overlap sphere
    Vec3 halfExtents{0.0f};
    int layerMask = 0;
    QueryTriggers triggers = QueryTriggers::Ignore;
  };
  using CastScript = std::function<std::optional<RaycastHit>(const Query&)>;
  using AllScript = std::function<std::vector<RaycastHit>(const Query&)>;
  using OverlapScript = std::function<std::vector<Collider*>(const Query&)>;

  FakePhysics() = default;
  explicit FakePhysics(PhysicsLayers layers) : layers_(std::move(layers)) {}

  // Raycast and SphereCast answers.
  void QueueCast(std::optional<RaycastHit> answer) { queuedCasts_.push_back(std::move(answer)); }
  void SetCastScript(CastScript script) { castScript_ = std::move(script); }
  void SetRaycastAllScript(AllScript script) { allScript_ = std::move(script); }
  void SetOverlapScript(OverlapScript script) { overlapScript_ = std::move(script); }
  // A hit on `collider` at `point`, `distance` along the ray.
  static RaycastHit MakeHit(Collider& collider, const Vec3& point, const Vec3& normal,
                            float distance);

  const std::vector<Query>& Queries() const { return queries_; }
  void ClearQueries() { queries_.clear(); }

  // Delivers a trigger event to both sides: `a` hears of `b` and `b` of `a`.
  void InjectTrigger(ContactPhase phase, Collider& a, Collider& b);
  // Delivers a collision to both sides; contacts (normals pointing at `a`)
  // are mirrored for `b`.
  void InjectCollision(ContactPhase phase, Collider& a, Collider& b,
                       std::vector<ContactPoint> contactsOnA = {}, Vec3 relativeVelocity = {});

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask,
                                    QueryTriggers triggers) override;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggers triggers) override;
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                       int layerMask, QueryTriggers triggers) override;
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask,
                                       QueryTriggers triggers) override;
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                    const Quat& orientation, int layerMask,
                                    QueryTriggers triggers) override;
  const PhysicsLayers& Layers() const override { return layers_; }
  PhysicsLayers& MutableLayers() { return layers_; }
  Vec3 Gravity() const override { return gravity_; }
  void SetGravity(const Vec3& gravity) { gravity_ = gravity; }

 private:
  std::optional<RaycastHit> Cast(const Query& q);
  std::vector<Collider*> Overlap(const Query& q);

  PhysicsLayers layers_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::deque<std::optional<RaycastHit>> queuedCasts_;
  CastScript castScript_;
  AllScript allScript_;
  OverlapScript overlapScript_;
  std::vector<Query> queries_;
};

}  // namespace engine
