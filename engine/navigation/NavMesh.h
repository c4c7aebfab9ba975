#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/navigation/INavigation.h"

namespace engine {

// The navigation of the current engine: the first engine module that
// implements INavigation (NavigationWorld in the game, FakeNavigation in rule
// tests). Without one, queries log an error and find nothing.
//
// Errors: run time (a log line and nothing found, as above).
class NavMesh {
 public:
  static constexpr int kAllAreas = -1;

  static INavigation* Navigation();

  // What the scene loader calls once a scene has loaded.
  static bool BuildForScene(Scene& scene, const std::function<void(float)>& progress = {});
  static std::optional<NavMeshHit> SamplePosition(const Vec3& source, float maxDistance,
                                                  int areaMask);
  static bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);
  // The area's index (-1 when unknown); its mask bit is 1 << index.
  static int GetAreaFromName(std::string_view name);
};

}  // namespace engine
