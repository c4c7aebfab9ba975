/*
 * Answers navigation queries from queued paths, scripts or open-plane defaults, and records the
 * path, sample and build requests for tests to inspect. Once per frame it steps its agents,
 * passing itself as the navigation, so their queries go through the same answers and records.
 */
#include "engine/navigation/FakeNavigation.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

NavMeshPath FakeNavigation::MakePath(std::vector<Vec3> corners, NavMeshPathStatus status) {
  NavMeshPath path;
  path.corners = std::move(corners);
  path.status = status;
  return path;
}

void FakeNavigation::OnAfterRoutines() {
  agents_.StepAll(*this, Time::DeltaTime());
}

bool FakeNavigation::BuildNavMesh(Scene& scene, const std::function<void(float)>& progress) {
  builds_.push_back(scene.Name());
  if (progress) progress(1.0f);
  // Agents compare this number with the one they last saw and re-plan when it differs.
  ++meshVersion_;
  return true;
}

std::optional<NavMeshHit> FakeNavigation::SamplePosition(const Vec3& source, float maxDistance,
                                                         int areaMask) {
  sampleQueries_.push_back({source, maxDistance, areaMask});
  if (sampleScript_) return sampleScript_(source, maxDistance, areaMask);
  NavMeshHit hit;
  hit.position = source;
  // Bit 0, the mask of area 0.
  hit.mask = 1;
  return hit;
}

bool FakeNavigation::CalculatePath(const Vec3& from, const Vec3& to, int areaMask,
                                   NavMeshPath& path) {
  pathQueries_.push_back({from, to, areaMask});
  if (!queuedPaths_.empty()) {
    // Each queued answer serves one query, whatever its end points, before the script gets a turn.
    path = std::move(queuedPaths_.front());
    queuedPaths_.pop_front();
  } else if (pathScript_) {
    path = pathScript_(from, to, areaMask);
  } else {
    path = MakePath({from, to}, NavMeshPathStatus::PathComplete);
  }
  // An invalid answer may have been queued with corners; dropping them keeps the interface's
  // promise.
  if (path.status == NavMeshPathStatus::PathInvalid) path.corners.clear();
  // An answer without corners counts as not found, even if its status says complete.
  return path.status != NavMeshPathStatus::PathInvalid && !path.corners.empty();
}

Vec3 FakeNavigation::MoveAlongSurface(const Vec3& from, const Vec3& to, int areaMask) {
  return moveScript_ ? moveScript_(from, to, areaMask) : to;
}

}  // namespace engine
