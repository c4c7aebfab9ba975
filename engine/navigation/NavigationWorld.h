#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/navigation/INavigation.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Collider;
class NavMeshObstacle;

// The navigation of the engine, over Recast (building) and Detour (queries,
// tile cache carving). Add it once per engine
// (`engine.AddModule<NavigationWorld>(settings)`).
//
// The mesh is built in tiles from static colliders: a collider takes part
// when it is enabled, not a trigger, moves with no rigid body (or a kinematic
// one) and has a navigation area (Collider::NavigationArea). Its surfaces no
// steeper than the agent's slope become that area; area 1 ("Not Walkable")
// only carves. A build runs all at once (BuildNavMesh) or a few tiles at a
// time (BeginBuild / ContinueBuild, for a loading screen); the old mesh
// answers queries until the new one is complete.
//
// Tiles do not depend on each other: a build rasterises them on several
// worker threads (BuildWorkers) and adds them to the mesh in tile order, so
// the mesh is the one a build on one thread makes.
//
// A build from a scene that is still dormant (being loaded) carves the
// scene's obstacles that will wake enabled into the new mesh while it builds
// it, so the tiles are made once, with them; an obstacle that then wakes
// unchanged finds its carve in place, and SceneWoken drops the carves of
// those that did not wake. The finishing of a build (carving, assembling
// the tiles) is spread over the calls as the rasterising is.
//
// Once per frame, after the routines (OnAfterRoutines), it carves the
// obstacles that appeared, moved or changed, clears those that went, and then
// moves the agents. Obstacles' transforms tell it what moved, so obstacles
// that stay put are not looked at. Queries carve pending obstacle changes
// first, so they always see the obstacles as they are.
//
// Errors: run time: a build or query it cannot do gives false or nothing, with a log line where the
// data is at fault; settings out of range throw std::invalid_argument (a programmer's mistake).
class NavigationWorld : public EngineModule, public INavigation {
 public:
  explicit NavigationWorld(NavigationSettings settings = {});
  ~NavigationWorld() override;
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  void OnAfterRoutines() override;
  void OnShutdown() override;

  bool BuildNavMesh(Scene& scene, const std::function<void(float)>& progress) override;
  bool HasNavMesh() const override;
  std::optional<NavMeshHit> SamplePosition(const Vec3& source, float maxDistance,
                                           int areaMask) override;
  bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) override;
  Vec3 MoveAlongSurface(const Vec3& from, const Vec3& to, int areaMask) override;
  uint64_t MeshVersion() const override;
  int AreaFromName(std::string_view name) const override;
  float AgentBindDistance() const override;
  void AddAgent(NavMeshAgent& agent) override;
  void RemoveAgent(NavMeshAgent& agent) override;

  // Builds from a given set of colliders (those that qualify, see above).
  bool BuildNavMesh(const std::vector<Collider*>& colliders,
                    const std::function<void(float)>& progress = {});
  // Starts a build that ContinueBuild carries out a few tiles per call; a
  // build already under way is dropped. False when there is nothing to build.
  bool BeginBuild(Scene& scene) override;
  bool BeginBuild(const std::vector<Collider*>& colliders);
  // Works for about `maxTiles` tiles; true once the build is complete (the
  // new mesh is then in use), false while work remains or when it failed
  // (IsBuilding() tells which).
  bool ContinueBuild(int maxTiles) override;
  bool IsBuilding() const override;
  // From 0 when a build starts to 1 when it is complete.
  float BuildProgress() const override;
  // Drops the build under way; the mesh in use stays.
  void CancelBuild() override;
  void SceneWoken() override;
  void ClearNavMesh();

  // Carves obstacle changes now (queries and the frame hook do it anyway).
  void UpdateObstacles();

  // Threads a build rasterises tiles on (at least 1; by default the
  // machine's processors, at most 8).
  void SetBuildWorkers(int workers);
  int BuildWorkers() const;
  // A digest of the mesh's tiles: two meshes with the same digest are the
  // same mesh, byte for byte (0 without a mesh).
  uint64_t MeshDigest() const;

  const NavigationSettings& Settings() const;
  int TileCount() const;
  int PolygonCount() const;
  int AgentCount() const;
  int ObstacleCount() const;

  // Registration, called by the obstacles themselves.
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);
  void ObstacleChanged(NavMeshObstacle& obstacle);

 private:
  // Carries a begun build to its end, reporting progress.
  bool FinishBuild(const std::function<void(float)>& progress);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
