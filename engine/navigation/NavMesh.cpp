/*
 * Static entry points that look up the current engine's navigation on each call and forward to it.
 * Nothing is cached here, so a change of engine or module takes effect at the next query.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// Lookup for calls that cannot work without navigation: it logs the absence, and the callers still
// have to handle null.
INavigation* Require() {
  INavigation* nav = NavMesh::Navigation();
  if (nav == nullptr) Log::Error("Navigation query without a navigation module in the engine");
  return nav;
}

}  // namespace

INavigation* NavMesh::Navigation() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().FindModule<INavigation>();
}

bool NavMesh::BuildForScene(Scene& scene, const std::function<void(float)>& progress) {
  INavigation* nav = Require();
  return nav != nullptr && nav->BuildNavMesh(scene, progress);
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vec3& source, float maxDistance,
                                                  int areaMask) {
  INavigation* nav = Require();
  return nav ? nav->SamplePosition(source, maxDistance, areaMask) : std::nullopt;
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
  INavigation* nav = Require();
  if (nav == nullptr) {
    // The caller may reuse one path object, so corners from an earlier query must not survive a
    // failure.
    path.Clear();
    return false;
  }
  return nav->CalculatePath(from, to, areaMask, path);
}

int NavMesh::GetAreaFromName(std::string_view name) {
  // Uses the plain lookup, so asking for an area without navigation gives -1 and logs nothing.
  INavigation* nav = Navigation();
  return nav ? nav->AreaFromName(name) : -1;
}

}  // namespace engine
