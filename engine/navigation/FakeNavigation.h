#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/AgentRoster.h"
#include "engine/navigation/INavigation.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

// A scriptable stand-in for navigation, for tests of game rules without a
// mesh. Add it instead of NavigationWorld (`engine.AddModule<FakeNavigation>()`);
// game code and agents reach it through NavMesh.
//
// By default the world is an open plane: every point is on the mesh (a
// sample finds the point itself), every path is the straight line (complete)
// and moves are never blocked. Paths come from the queued answers first, then
// the script; samples from the sample script. Every query is recorded. Agents
// move along the answered paths once per frame, as with the real navigation.
class FakeNavigation : public EngineModule, public INavigation {
 public:
  struct PathQuery {
    Vec3 from, to;
    int areaMask;
  };
  struct SampleQuery {
    Vec3 source;
    float maxDistance;
    int areaMask;
  };
  using PathScript = std::function<NavMeshPath(const Vec3& from, const Vec3& to, int areaMask)>;
  using SampleScript =
      std::function<std::optional<NavMeshHit>(const Vec3& source, float maxDistance, int mask)>;
  using MoveScript = std::function<Vec3(const Vec3& from, const Vec3& to, int areaMask)>;

  FakeNavigation() = default;
  explicit FakeNavigation(NavigationSettings settings) : settings_(std::move(settings)) {}

  void QueuePath(NavMeshPath answer) { queuedPaths_.push_back(std::move(answer)); }
  void SetPathScript(PathScript script) { pathScript_ = std::move(script); }
  void SetSampleScript(SampleScript script) { sampleScript_ = std::move(script); }
  void SetMoveScript(MoveScript script) { moveScript_ = std::move(script); }
  // A path answer from corners and a status.
  static NavMeshPath MakePath(std::vector<Vec3> corners, NavMeshPathStatus status);
  // Makes the agents re-plan as after a change of the mesh.
  void ChangeMesh() { ++meshVersion_; }

  const std::vector<PathQuery>& PathQueries() const { return pathQueries_; }
  const std::vector<SampleQuery>& SampleQueries() const { return sampleQueries_; }
  // Names of the scenes BuildNavMesh was asked for.
  const std::vector<std::string>& Builds() const { return builds_; }
  int AgentCount() const { return agents_.Count(); }

  void OnAfterRoutines() override;

  bool BuildNavMesh(Scene& scene, const std::function<void(float)>& progress) override;
  bool HasNavMesh() const override { return true; }
  std::optional<NavMeshHit> SamplePosition(const Vec3& source, float maxDistance,
                                           int areaMask) override;
  bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) override;
  Vec3 MoveAlongSurface(const Vec3& from, const Vec3& to, int areaMask) override;
  uint64_t MeshVersion() const override { return meshVersion_; }
  int AreaFromName(std::string_view name) const override { return settings_.AreaFromName(name); }
  float AgentBindDistance() const override { return settings_.agentBindDistance; }
  void AddAgent(NavMeshAgent& agent) override { agents_.Add(agent); }
  void RemoveAgent(NavMeshAgent& agent) override { agents_.Remove(agent); }

 private:
  NavigationSettings settings_;
  std::deque<NavMeshPath> queuedPaths_;
  PathScript pathScript_;
  SampleScript sampleScript_;
  MoveScript moveScript_;
  std::vector<PathQuery> pathQueries_;
  std::vector<SampleQuery> sampleQueries_;
  std::vector<std::string> builds_;
  AgentRoster agents_;
  uint64_t meshVersion_ = 1;
};

}  // namespace engine
