#pragma once

// The navigation world's own parts, shared by its sources (NavigationWorld.cpp,
// the facade; NavigationBuild.cpp, building the mesh; NavigationQueries.cpp;
// NavigationObstacles.cpp, carving). Nothing else includes it.

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/AgentRoster.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace navigation_detail {

// Recast area ids: 0 carves; area i of the settings is id i + 1 and gives its
// polygons the flag bit i (what the area masks select).
inline unsigned char AreaId(int area) {
  return static_cast<unsigned char>(area + 1);
}

// Layers of one tile are kept as they are: small, and copying beats packing.
struct PlainCompressor : public dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

struct AreaFlags : public dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      const int id = polyAreas[i];
      polyFlags[i] = id >= 1 && id <= NavigationSettings::kMaxAreas
                         ? static_cast<unsigned short>(1u << (id - 1))
                         : 0;
    }
  }
};

inline unsigned int NextPow2(unsigned int v) {
  unsigned int p = 1;
  while (p < v) p <<= 1;
  return p;
}

inline int Log2(unsigned int v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

// A navigation mesh with its tile cache and query object; replaced whole.
struct MeshState {
  PlainCompressor compressor;
  dtTileCacheAlloc alloc;
  AreaFlags process;
  dtTileCache* cache = nullptr;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  int tilesX = 0;
  int tilesZ = 0;

  MeshState() = default;
  MeshState(const MeshState&) = delete;
  MeshState& operator=(const MeshState&) = delete;
  ~MeshState() {
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(cache);
    dtFreeNavMesh(mesh);
  }
};

// Obstacle requests for one tile cache, in batches small enough for its
// request and tile-update queues (64 each); each batch is carved at once.
class ObstacleBatch {
 public:
  ObstacleBatch(MeshState& state, float agentRadius) : state_(state), agentRadius_(agentRadius) {}
  ~ObstacleBatch() { Flush(); }

  dtObstacleRef Add(const Vec3& base, float radius, float height) {
    const float r = radius + agentRadius_;  // room for the agent around it
    const float lo[3] = {base.x - r, base.y, base.z - r};
    const float hi[3] = {base.x + r, base.y + height, base.z + r};
    dtCompressedTileRef tiles[32];
    int count = 0;
    state_.cache->queryTiles(lo, hi, tiles, &count, 32);
    if (count > DT_MAX_TOUCHED_TILES && !warned_) {
      Log::Warning("A navigation obstacle of radius " + std::to_string(radius) +
                   " spans more tiles than can be carved; part of it is not carved");
      warned_ = true;
    }
    Reserve(tiles, std::min(count, DT_MAX_TOUCHED_TILES));
    const float pos[3] = {base.x, base.y, base.z};
    dtObstacleRef ref = 0;
    if (dtStatusFailed(state_.cache->addObstacle(pos, r, height, &ref))) {
      Log::Error("The navigation mesh holds no more obstacles (maxObstacles in the settings)");
      return 0;
    }
    return ref;
  }

  void Remove(dtObstacleRef ref) {
    const dtTileCacheObstacle* ob = state_.cache->getObstacleByRef(ref);
    if (ob == nullptr) return;
    Reserve(ob->touched, ob->ntouched);
    state_.cache->removeObstacle(ref);
  }

  void Flush() {
    if (requests_ == 0) return;
    bool upToDate = false;
    for (int guard = 0; !upToDate && guard < 100000; ++guard) {
      state_.cache->update(0.0f, state_.mesh, &upToDate);
    }
    for (dtCompressedTileRef t : tiles_) built_.push_back(t);
    tiles_.clear();
    requests_ = 0;
    changed_ = true;
  }

  bool Changed() const { return changed_; }
  // Tiles rebuilt by the batches so far.
  const std::vector<dtCompressedTileRef>& Built() const { return built_; }
  // Forgets the requests not yet carved (the tile cache they went to is
  // being dropped).
  void Drop() {
    tiles_.clear();
    requests_ = 0;
  }

 private:
  static constexpr int kQueue = 64;

  void Reserve(const dtCompressedTileRef* tiles, int count) {
    int fresh = 0;
    for (int i = 0; i < count; ++i) {
      if (std::find(tiles_.begin(), tiles_.end(), tiles[i]) == tiles_.end()) ++fresh;
    }
    if (requests_ + 1 > kQueue || static_cast<int>(tiles_.size()) + fresh > kQueue) Flush();
    for (int i = 0; i < count; ++i) {
      if (std::find(tiles_.begin(), tiles_.end(), tiles[i]) == tiles_.end()) {
        tiles_.push_back(tiles[i]);
      }
    }
    ++requests_;
  }

  MeshState& state_;
  float agentRadius_;
  std::vector<dtCompressedTileRef> tiles_;
  std::vector<dtCompressedTileRef> built_;
  int requests_ = 0;
  bool changed_ = false;
  bool warned_ = false;
};

}  // namespace navigation_detail

using namespace navigation_detail;

struct NavigationWorld::Impl : public TransformListener {
  struct ObstacleEntry {
    NavMeshObstacle* obstacle = nullptr;
    uint64_t order = 0;
    dtObstacleRef ref = 0;
    Vec3 base{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    bool dirty = true;    // changed: carved again whatever the distance moved
    bool queued = false;  // in the list of obstacles to look at
  };

  // The layers of one rasterised tile, made on a worker and added to the
  // tile cache on the main thread, in tile order.
  struct TileLayers {
    bool ok = true;
    std::vector<std::pair<unsigned char*, int>> layers;  // tile cache layer data, size
  };

  // An obstacle carved into a mesh being built: one of a dormant scene's,
  // or one registered when the finishing began.
  struct Carve {
    const NavMeshObstacle* obstacle = nullptr;
    bool dormant = false;
    dtObstacleRef ref = 0;
    Vec3 base{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
  };

  // The triangles of the sources, each with its area id, and the triangles
  // that touch each tile (with its border). Once the tiles are rasterised
  // the build finishes over further calls: the obstacles are carved (in
  // batches of the tile cache's queue, in tile order, so each tile is made
  // about once), then the tiles no obstacle touched are made, and the last
  // call puts the mesh in use.
  struct BuildJob {
    ~BuildJob() {
      if (carving) carving->Drop();
    }
    std::unique_ptr<MeshState> state;
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    std::vector<std::vector<int>> buckets;
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
    rcConfig config{};
    int nextTile = 0;
    bool failed = false;
    // The dormant scene's obstacles that will wake enabled.
    std::vector<const NavMeshObstacle*> dormant;
    // Finishing.
    bool carvesListed = false;
    std::vector<Carve> carves;
    size_t nextCarve = 0;
    std::unique_ptr<ObstacleBatch> carving;
    bool carved = false;
    bool restListed = false;
    std::vector<dtCompressedTileRef> rest;
    size_t nextRest = 0;
  };
  NavigationSettings settings;
  std::unique_ptr<MeshState> live;
  std::unique_ptr<BuildJob> job;
  AgentRoster agents;
  std::unordered_map<const NavMeshObstacle*, ObstacleEntry> obstacles;
  // Obstacles that appeared, changed or moved since they were last carved,
  // and what their transforms tell (nothing else is looked at).
  std::vector<ObstacleEntry*> changedObstacles;
  std::unordered_map<const Transform*, std::vector<ObstacleEntry*>> watches;
  std::vector<dtObstacleRef> removedRefs;
  // Carves of a dormant scene's obstacles in the mesh in use, waiting for
  // their obstacles to wake (AddObstacle takes them; SceneWoken drops the rest).
  std::unordered_map<const NavMeshObstacle*, Carve> staged;
  uint64_t nextObstacleOrder = 1;
  uint64_t meshVersion = 1;
  int workers = DefaultWorkers();
  bool shuttingDown = false;
  explicit Impl(NavigationSettings s) : settings(std::move(s)) { settings.Validate(); }

  static int DefaultWorkers() {
    const unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
  }

  // -------------------------------------------------------------------------
  // Building

  bool Qualifies(const Collider& c) const;
  static std::vector<Collider*> CollidersOf(Scene& scene);
  bool Begin(const std::vector<Collider*>& colliders);

  // Rasterises one tile into tile cache layers. Reads the job only, so tiles
  // are rasterised on several threads at once.
  static TileLayers RasterizeTile(const BuildJob& j, int tx, int tz);

  // Adds a rasterised tile's layers to the job's tile cache (main thread).
  static bool AddTile(BuildJob& j, TileLayers& tile);

  // Rasterises the next `maxTiles` tiles on the workers (tiles do not
  // depend on each other), then adds them in tile order, so the mesh is the
  // one a build on one thread makes.
  bool Continue(int maxTiles);

  // A step of the finishing (see BuildJob) of about `maxBuilds` tiles; true
  // once the new mesh is in use.
  bool FinishStep(int maxBuilds);
  void ListCarves(BuildJob& j);
  void PutInUse(BuildJob& j);
  float Progress() const;

  // -------------------------------------------------------------------------
  // Obstacles

  std::vector<ObstacleEntry*> OrderedObstacles();
  void Queue(ObstacleEntry& e);
  void OnTransformChanged(Transform& watched, const Transform&) override;
  void Watch(ObstacleEntry& e);
  void Unwatch(ObstacleEntry& e);

  // Carves what appeared, changed or moved past its threshold and clears
  // what went; the obstacles that stayed put are not looked at.
  void UpdateObstacles();
  void CarvePending() { UpdateObstacles(); }

  // -------------------------------------------------------------------------
  // Queries

  dtQueryFilter Filter(int areaMask) const;
  dtPolyRef Nearest(const Vec3& p, const float* extents, const dtQueryFilter& filter,
                    Vec3& nearest) const;

  std::optional<NavMeshHit> Sample(const Vec3& source, float maxDistance, int areaMask);
  bool Path(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);
  Vec3 Move(const Vec3& from, const Vec3& to, int areaMask);
};

}  // namespace engine
