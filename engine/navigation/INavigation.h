#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/navigation/NavigationTypes.h"

namespace engine {

class NavMeshAgent;
class Scene;

// What game code (and the agents) ask of navigation. NavigationWorld answers
// over Recast/Detour; FakeNavigation answers from a script in rule tests.
// Reach the current one through NavMesh (engine/navigation/NavMesh.h).
// Area masks have bit i for area i (-1: every area).
//
// Errors: run time: a query that finds nothing gives false or an empty optional.
class INavigation {
 public:
  virtual ~INavigation() = default;

  // Builds the navigation mesh of a scene from its enabled static colliders
  // that take part in navigation (Collider::NavigationArea). `progress`
  // hears values from 0 to 1 as the build goes on. The scene loader calls it
  // when a scene loads. True when a mesh was built.
  virtual bool BuildNavMesh(Scene& scene, const std::function<void(float)>& progress) = 0;
  virtual bool HasNavMesh() const = 0;

  // The same build spread over calls, for a scene loaded over several
  // frames: BeginBuild takes the scene's geometry at once (false: nothing to
  // build), each ContinueBuild does about `maxTiles` tiles and gives true
  // once the new mesh is complete and in use; until then the old mesh
  // answers queries. CancelBuild drops a build under way (the old mesh
  // stays). By default the whole build runs inside BeginBuild.
  virtual bool BeginBuild(Scene& scene) { return BuildNavMesh(scene, {}); }
  virtual bool ContinueBuild(int maxTiles) { return !IsBuilding(); }
  virtual bool IsBuilding() const { return false; }
  // From 0 when a build starts to 1 when it is complete.
  virtual float BuildProgress() const { return 1.0f; }
  virtual void CancelBuild() {}
  // Told once the scene of the last build from a scene has woken (its
  // objects' OnEnable has run): a mesh that carved the scene's obstacles
  // ahead drops those that did not wake.
  virtual void SceneWoken() {}

  // The mesh point nearest `source` within `maxDistance`, on an area of the mask.
  virtual std::optional<NavMeshHit> SamplePosition(const Vec3& source, float maxDistance,
                                                   int areaMask) = 0;
  // A path from `from` to `to` over the areas of the mask. True when a
  // complete or partial path was found; `path` holds its corners and status
  // (invalid, with no corners, when false).
  virtual bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) = 0;
  // Where a straight move from `from` (on the mesh) towards `to` ends when it
  // keeps to the mesh: it slides along edges it meets; the height is the
  // mesh's there.
  virtual Vec3 MoveAlongSurface(const Vec3& from, const Vec3& to, int areaMask) = 0;
  // Counts changes of the mesh (builds, carving obstacles) so agents re-plan.
  virtual uint64_t MeshVersion() const = 0;
  // The area's index by name, or -1.
  virtual int AreaFromName(std::string_view name) const = 0;
  // How far from the mesh an agent may stand to be placed on it.
  virtual float AgentBindDistance() const = 0;

  // Agents register on enable; the navigation moves them once per frame.
  virtual void AddAgent(NavMeshAgent& agent) = 0;
  virtual void RemoveAgent(NavMeshAgent& agent) = 0;
};

}  // namespace engine
