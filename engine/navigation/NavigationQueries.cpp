// The navigation world: nearest points, paths and moves along the surface.

#include "engine/navigation/NavigationWorldImpl.h"

#include <cmath>

namespace engine {

dtQueryFilter NavigationWorld::Impl::Filter(int areaMask) const {
  dtQueryFilter f;
  // Only the low 16 bits of the mask count, as Detour keeps its flags in 16 bits: -1 becomes
  // 0xFFFF, and a mask of 0 lets no polygon through.
  f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xFFFFu));
  f.setExcludeFlags(0);
  for (size_t i = 0; i < settings.areas.size(); ++i) {
    f.setAreaCost(AreaId(static_cast<int>(i)), settings.areas[i].cost);
  }
  return f;
}

dtPolyRef NavigationWorld::Impl::Nearest(const Vec3& p, const float* extents, const dtQueryFilter& filter,
                  Vec3& nearest) const {
  dtPolyRef ref = 0;
  float point[3];
  const float center[3] = {p.x, p.y, p.z};
  // A search that succeeds can still find no polygon and leave ref at 0, so 0 stands for both
  // cases; callers test it before they use nearest.
  if (dtStatusFailed(live->query->findNearestPoly(center, extents, &filter, &ref, point))) {
    return 0;
  }
  nearest = Vec3(point[0], point[1], point[2]);
  return ref;
}

std::optional<NavMeshHit> NavigationWorld::Impl::Sample(const Vec3& source, float maxDistance, int areaMask) {
  // The negated test turns away NaN as well as zero and negative distances.
  if (!live || !(maxDistance > 0.0f)) return std::nullopt;
  // Carving rebuilds tiles and can invalidate polygon refs, so it comes before the first lookup.
  CarvePending();
  const dtQueryFilter filter = Filter(areaMask);
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  Vec3 nearest;
  const dtPolyRef ref = Nearest(source, extents, filter, nearest);
  if (ref == 0) return std::nullopt;
  const float d = math::Distance(source, nearest);
  // The search box reaches farther at its corners than along its axes: with maxDistance 1, a point
  // off by 0.9 in x and in y lies in the box but about 1.27 away, and is refused here.
  if (d > maxDistance) return std::nullopt;
  NavMeshHit hit;
  hit.position = nearest;
  hit.distance = d;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusSucceed(live->mesh->getTileAndPolyByRef(ref, &tile, &poly))) {
    // Detour's area id is one above the list index here: id 3 is area 2 and gives 1u << 2 = 4.
    hit.mask = static_cast<int>(1u << (poly->getArea() - 1));
  }
  return hit;
}

bool NavigationWorld::Impl::Path(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
  // Cleared first, so a return of false leaves no corners and the status PathInvalid.
  path.Clear();
  if (!live) return false;
  CarvePending();
  const dtQueryFilter filter = Filter(areaMask);
  const float extents[3] = {settings.queryExtents.x, settings.queryExtents.y,
                            settings.queryExtents.z};
  Vec3 start, end;
  const dtPolyRef startRef = Nearest(from, extents, filter, start);
  const dtPolyRef endRef = Nearest(to, extents, filter, end);
  if (startRef == 0 || endRef == 0) return false;
  std::vector<dtPolyRef> polys(static_cast<size_t>(settings.maxPathPolygons));
  int count = 0;
  const dtStatus status = live->query->findPath(startRef, endRef, &start.x, &end.x, &filter,
                                                polys.data(), &count, settings.maxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  // When the goal cannot be reached, findPath gives the way to the polygon nearest to it, so a
  // last polygon other than endRef marks a partial path. The call still returns true; the status
  // tells the difference.
  const bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  Vec3 target = end;
  // The corner search needs an end point on the last polygon reached, so the target is pulled from
  // end onto it.
  if (polys[count - 1] != endRef) {
    live->query->closestPointOnPoly(polys[count - 1], &end.x, &target.x, nullptr);
  }
  std::vector<float> corners(static_cast<size_t>(settings.maxPathCorners) * 3);
  std::vector<unsigned char> flags(static_cast<size_t>(settings.maxPathCorners));
  std::vector<dtPolyRef> refs(static_cast<size_t>(settings.maxPathCorners));
  int cornerCount = 0;
  const dtStatus straight = live->query->findStraightPath(
      &start.x, &target.x, polys.data(), count, corners.data(), flags.data(), refs.data(),
      &cornerCount, settings.maxPathCorners);
  if (dtStatusFailed(straight) || cornerCount == 0) return false;
  // More corners than the limit: the path stops at the last one kept
  // (a path that fills the limit exactly still ends at its end point).
  const bool cut = dtStatusDetail(straight, DT_BUFFER_TOO_SMALL) &&
                   (flags[static_cast<size_t>(cornerCount - 1)] & DT_STRAIGHTPATH_END) == 0;
  for (int i = 0; i < cornerCount; ++i) {
    path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  }
  path.status =
      partial || cut ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

Vec3 NavigationWorld::Impl::Move(const Vec3& from, const Vec3& to, int areaMask) {
  if (!live) return from;
  CarvePending();
  const dtQueryFilter filter = Filter(areaMask);
  const float extents[3] = {settings.agentRadius, settings.agentHeight, settings.agentRadius};
  Vec3 start;
  const dtPolyRef startRef = Nearest(from, extents, filter, start);
  if (startRef == 0) return from;
  Vec3 result;
  dtPolyRef visited[16];
  int visitedCount = 0;
  if (dtStatusFailed(live->query->moveAlongSurface(startRef, &start.x, &to.x, &filter, &result.x,
                                                   visited, &visitedCount, 16)) ||
      visitedCount == 0) {
    return from;
  }
  // moveAlongSurface keeps the point on the mesh but does not fit its height to the surface. The
  // height comes from the last polygon visited; if that lookup fails, the y already in result is
  // kept.
  float h = result.y;
  if (dtStatusSucceed(live->query->getPolyHeight(visited[visitedCount - 1], &result.x, &h))) {
    result.y = h;
  }
  return result;
}

}  // namespace engine
