#include "engine/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/navigation/AgentRoster.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Recast area ids: 0 carves; area i of the settings is id i + 1 and gives its
// polygons the flag bit i (what the area masks select).
unsigned char AreaId(int area) {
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

unsigned int NextPow2(unsigned int v) {
  unsigned int p = 1;
  while (p < v) p <<= 1;
  return p;
}

int Log2(unsigned int v) {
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

}  // namespace

struct NavigationWorld::Impl {
  struct ObstacleEntry {
    NavMeshObstacle* obstacle = nullptr;
    uint64_t order = 0;
    dtObstacleRef ref = 0;
    Vec3 base{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    bool dirty = true;
  };

  // The triangles of the sources, each with its area id, and the triangles
  // that touch each tile (with its border).
  struct BuildJob {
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
  };

  NavigationSettings settings;
  std::unique_ptr<MeshState> live;
  std::unique_ptr<BuildJob> job;
  AgentRoster agents;
  std::unordered_map<const NavMeshObstacle*, ObstacleEntry> obstacles;
  std::vector<dtObstacleRef> removedRefs;
  uint64_t nextObstacleOrder = 1;
  bool obstaclesDirty = false;
  uint64_t meshVersion = 1;
  bool shuttingDown = false;

  explicit Impl(NavigationSettings s) : settings(std::move(s)) { settings.Validate(); }

  // -------------------------------------------------------------------------
  // Building

  bool Qualifies(const Collider& c) const {
    // A scene being loaded is built first and woken after its mesh is built.
    if (!c.Enabled() || !c.IsAlive() || !c.sceneObject().ActiveInHierarchyOnceAwake() ||
        c.IsTrigger()) {
      return false;
    }
    const int area = c.NavigationArea();
    if (area < 0) return false;
    if (area >= static_cast<int>(settings.areas.size())) {
      Log::Warning("Collider '" + c.Name() + "' names navigation area " + std::to_string(area) +
                   ", which the settings do not have; it is left out");
      return false;
    }
    const Rigidbody* body = c.AttachedRigidbody();
    return body == nullptr || body->IsKinematic();
  }

  static std::vector<Collider*> CollidersOf(Scene& scene) {
    std::vector<Collider*> out;
    for (SceneObject* root : scene.RootObjects()) {
      for (Collider* c : root->GetComponentsInChildren<Collider>(true)) out.push_back(c);
    }
    return out;
  }

  bool Begin(const std::vector<Collider*>& colliders) {
    job.reset();
    auto j = std::make_unique<BuildJob>();
    std::vector<Vec3> verts;
    std::vector<int> tris;
    const float walkableY = std::cos(settings.agentMaxSlope * math::kDeg2Rad);
    for (Collider* c : colliders) {
      if (c == nullptr || !Qualifies(*c)) continue;
      const size_t firstTriangle = tris.size();
      c->AppendTriangles(verts, tris);
      const bool carves = c->NavigationArea() == Collider::kNavigationNotWalkable;
      for (size_t i = firstTriangle; i + 2 < tris.size(); i += 3) {
        const Vec3& a = verts[tris[i]];
        const Vec3 n = glm::cross(verts[tris[i + 1]] - a, verts[tris[i + 2]] - a);
        const float len = math::Magnitude(n);
        const bool walkable = !carves && len > 0.0f && n.y / len >= walkableY;
        j->areas.push_back(walkable ? AreaId(c->NavigationArea()) : RC_NULL_AREA);
      }
    }
    if (tris.empty()) {
      Log::Warning("No collider takes part in navigation: no navigation mesh is built");
      return false;
    }
    j->vertices.reserve(verts.size() * 3);
    for (const Vec3& v : verts) j->vertices.insert(j->vertices.end(), {v.x, v.y, v.z});
    j->triangles = std::move(tris);
    rcCalcBounds(j->vertices.data(), static_cast<int>(verts.size()), j->bmin, j->bmax);

    rcConfig& cfg = j->config;
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxSimplificationError = settings.edgeMaxError;
    cfg.tileSize = settings.tileSize;
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    int gridW = 0;
    int gridH = 0;
    rcCalcGridSize(j->bmin, j->bmax, cfg.cs, &gridW, &gridH);
    auto state = std::make_unique<MeshState>();
    state->tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
    state->tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;

    // Room for a few layers per tile (floors above each other).
    const unsigned int maxTiles =
        NextPow2(static_cast<unsigned int>(state->tilesX * state->tilesZ * 4));
    const int tileBits = Log2(maxTiles);
    const int polyBits = std::min(14, 22 - tileBits);
    if (polyBits < 8) {
      Log::Error("The navigation area is too large for its tile size: " +
                 std::to_string(state->tilesX) + " x " + std::to_string(state->tilesZ) + " tiles");
      return false;
    }
    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, j->bmin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = cfg.tileSize;
    tcp.height = cfg.tileSize;
    tcp.walkableHeight = settings.agentHeight;
    tcp.walkableRadius = settings.agentRadius;
    tcp.walkableClimb = settings.agentMaxClimb;
    tcp.maxSimplificationError = settings.edgeMaxError;
    tcp.maxTiles = static_cast<int>(maxTiles);
    tcp.maxObstacles = settings.maxObstacles;
    state->cache = dtAllocTileCache();
    state->mesh = dtAllocNavMesh();
    state->query = dtAllocNavMeshQuery();
    dtNavMeshParams np{};
    dtVcopy(np.orig, j->bmin);
    np.tileWidth = cfg.tileSize * cfg.cs;
    np.tileHeight = cfg.tileSize * cfg.cs;
    np.maxTiles = static_cast<int>(maxTiles);
    np.maxPolys = 1 << polyBits;
    if (state->cache == nullptr || state->mesh == nullptr || state->query == nullptr ||
        dtStatusFailed(
            state->cache->init(&tcp, &state->alloc, &state->compressor, &state->process)) ||
        dtStatusFailed(state->mesh->init(&np)) ||
        dtStatusFailed(state->query->init(state->mesh, settings.maxSearchNodes))) {
      Log::Error("The navigation mesh could not be set up");
      return false;
    }

    // Triangles by tile, with the tile's border.
    const float tileWidth = cfg.tileSize * cfg.cs;
    const float border = cfg.borderSize * cfg.cs;
    j->buckets.assign(static_cast<size_t>(state->tilesX * state->tilesZ), {});
    const float* v = j->vertices.data();
    for (size_t t = 0; t + 2 < j->triangles.size(); t += 3) {
      float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
      float hi[2] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
      for (int k = 0; k < 3; ++k) {
        const float* p = &v[j->triangles[t + k] * 3];
        lo[0] = std::min(lo[0], p[0]);
        hi[0] = std::max(hi[0], p[0]);
        lo[1] = std::min(lo[1], p[2]);
        hi[1] = std::max(hi[1], p[2]);
      }
      const int x0 =
          std::max(0, static_cast<int>(std::floor((lo[0] - border - j->bmin[0]) / tileWidth)));
      const int x1 =
          std::min(state->tilesX - 1,
                   static_cast<int>(std::floor((hi[0] + border - j->bmin[0]) / tileWidth)));
      const int z0 =
          std::max(0, static_cast<int>(std::floor((lo[1] - border - j->bmin[2]) / tileWidth)));
      const int z1 =
          std::min(state->tilesZ - 1,
                   static_cast<int>(std::floor((hi[1] + border - j->bmin[2]) / tileWidth)));
      for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
          j->buckets[static_cast<size_t>(z * state->tilesX + x)].push_back(static_cast<int>(t / 3));
        }
      }
    }
    j->state = std::move(state);
    job = std::move(j);
    return true;
  }

  // Rasterises one tile into tile cache layers.
  bool RasterizeTile(BuildJob& j, int tx, int tz) {
    rcContext ctx(false);
    rcConfig cfg = j.config;
    const float tileWidth = cfg.tileSize * cfg.cs;
    const float border = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = j.bmin[0] + tx * tileWidth - border;
    cfg.bmin[1] = j.bmin[1];
    cfg.bmin[2] = j.bmin[2] + tz * tileWidth - border;
    cfg.bmax[0] = j.bmin[0] + (tx + 1) * tileWidth + border;
    cfg.bmax[1] = j.bmax[1];
    cfg.bmax[2] = j.bmin[2] + (tz + 1) * tileWidth + border;

    const std::vector<int>& bucket = j.buckets[static_cast<size_t>(tz * j.state->tilesX + tx)];
    if (bucket.empty()) return true;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(bucket.size() * 3);
    areas.reserve(bucket.size());
    for (int t : bucket) {
      tris.insert(tris.end(), {j.triangles[t * 3], j.triangles[t * 3 + 1], j.triangles[t * 3 + 2]});
      areas.push_back(j.areas[static_cast<size_t>(t)]);
    }

    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
    bool ok = solid && chf && layers &&
              rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                  cfg.ch) &&
              rcRasterizeTriangles(&ctx, j.vertices.data(), static_cast<int>(j.vertices.size() / 3),
                                   tris.data(), areas.data(), static_cast<int>(areas.size()),
                                   *solid, cfg.walkableClimb);
    if (ok) {
      rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
      rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
      rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
      ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
           rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers);
    }
    if (ok) {
      for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // A voxel's top lies up to one cell above the surface it holds:
        // centre the mesh on the surfaces instead of floating above them.
        header.bmin[1] -= 0.5f * cfg.ch;
        header.bmax[1] -= 0.5f * cfg.ch;
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&j.state->compressor, &header, layer.heights,
                                                 layer.areas, layer.cons, &data, &size))) {
          ok = false;
          break;
        }
        if (dtStatusFailed(
                j.state->cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
          dtFree(data);
          Log::Warning("A navigation tile has more floors than there is room for; one is left out");
        }
      }
    }
    rcFreeHeightfieldLayerSet(layers);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(solid);
    return ok;
  }

  bool Continue(int maxTiles) {
    if (!job) return false;
    BuildJob& j = *job;
    const int total = j.state->tilesX * j.state->tilesZ;
    for (int done = 0; done < maxTiles && j.nextTile < total; ++done, ++j.nextTile) {
      if (!RasterizeTile(j, j.nextTile % j.state->tilesX, j.nextTile / j.state->tilesX)) {
        Log::Error("Building a navigation tile failed; the build is dropped");
        job.reset();
        return false;
      }
    }
    if (j.nextTile < total) return false;
    Finish();
    return true;
  }

  // Carves the obstacles into the new mesh, builds its remaining tiles and
  // puts it in use.
  void Finish() {
    std::unique_ptr<MeshState> state = std::move(job->state);
    job.reset();
    std::vector<dtCompressedTileRef> built;
    {
      ObstacleBatch batch(*state, settings.agentRadius);
      for (ObstacleEntry* e : OrderedObstacles()) {
        e->obstacle->WorldCylinder(e->base, e->radius, e->height);
        e->ref = batch.Add(e->base, e->radius, e->height);
        e->dirty = false;
      }
      batch.Flush();
      built = batch.Built();
    }
    std::sort(built.begin(), built.end());
    for (int tz = 0; tz < state->tilesZ; ++tz) {
      for (int tx = 0; tx < state->tilesX; ++tx) {
        dtCompressedTileRef refs[32];
        const int n = state->cache->getTilesAt(tx, tz, refs, 32);
        for (int i = 0; i < n; ++i) {
          if (!std::binary_search(built.begin(), built.end(), refs[i])) {
            state->cache->buildNavMeshTile(refs[i], state->mesh);
          }
        }
      }
    }
    live = std::move(state);
    removedRefs.clear();
    obstaclesDirty = false;
    ++meshVersion;
  }

  float Progress() const {
    if (!job) return live ? 1.0f : 0.0f;
    const int total = job->state->tilesX * job->state->tilesZ;
    // Carving the obstacles and assembling the tiles, done in the last call,
    // takes about a quarter of a forest's build.
    return total > 0 ? 0.75f * static_cast<float>(job->nextTile) / total : 0.0f;
  }

  // -------------------------------------------------------------------------
  // Obstacles

  std::vector<ObstacleEntry*> OrderedObstacles() {
    std::vector<ObstacleEntry*> out;
    for (auto& [o, e] : obstacles) out.push_back(&e);
    std::sort(out.begin(), out.end(),
              [](const ObstacleEntry* a, const ObstacleEntry* b) { return a->order < b->order; });
    return out;
  }

  void UpdateObstacles(bool checkMoves) {
    if (!live) return;
    if (!checkMoves && !obstaclesDirty) return;
    obstaclesDirty = false;
    ObstacleBatch batch(*live, settings.agentRadius);
    for (dtObstacleRef ref : removedRefs) batch.Remove(ref);
    removedRefs.clear();
    for (ObstacleEntry* e : OrderedObstacles()) {
      Vec3 base;
      float radius = 0.0f;
      float height = 0.0f;
      e->obstacle->WorldCylinder(base, radius, height);
      const bool moved = math::Distance(base, e->base) > e->obstacle->CarvingMoveThreshold();
      const bool resized =
          std::fabs(radius - e->radius) > 1e-4f || std::fabs(height - e->height) > 1e-4f;
      if (!e->dirty && e->ref != 0 && !moved && !resized) continue;
      if (e->ref != 0) batch.Remove(e->ref);
      e->base = base;
      e->radius = radius;
      e->height = height;
      e->ref = batch.Add(base, radius, height);
      e->dirty = false;
    }
    batch.Flush();
    if (batch.Changed()) ++meshVersion;
  }

  void CarvePending() { UpdateObstacles(false); }

  // -------------------------------------------------------------------------
  // Queries

  dtQueryFilter Filter(int areaMask) const {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xFFFFu));
    f.setExcludeFlags(0);
    for (size_t i = 0; i < settings.areas.size(); ++i) {
      f.setAreaCost(AreaId(static_cast<int>(i)), settings.areas[i].cost);
    }
    return f;
  }

  dtPolyRef Nearest(const Vec3& p, const float* extents, const dtQueryFilter& filter,
                    Vec3& nearest) const {
    dtPolyRef ref = 0;
    float point[3];
    const float center[3] = {p.x, p.y, p.z};
    if (dtStatusFailed(live->query->findNearestPoly(center, extents, &filter, &ref, point))) {
      return 0;
    }
    nearest = Vec3(point[0], point[1], point[2]);
    return ref;
  }

  std::optional<NavMeshHit> Sample(const Vec3& source, float maxDistance, int areaMask) {
    if (!live || !(maxDistance > 0.0f)) return std::nullopt;
    CarvePending();
    const dtQueryFilter filter = Filter(areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    Vec3 nearest;
    const dtPolyRef ref = Nearest(source, extents, filter, nearest);
    if (ref == 0) return std::nullopt;
    const float d = math::Distance(source, nearest);
    if (d > maxDistance) return std::nullopt;
    NavMeshHit hit;
    hit.position = nearest;
    hit.distance = d;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusSucceed(live->mesh->getTileAndPolyByRef(ref, &tile, &poly))) {
      hit.mask = static_cast<int>(1u << (poly->getArea() - 1));
    }
    return hit;
  }

  bool Path(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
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
    const bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    Vec3 target = end;
    if (polys[count - 1] != endRef) {
      live->query->closestPointOnPoly(polys[count - 1], &end.x, &target.x, nullptr);
    }
    std::vector<float> corners(static_cast<size_t>(settings.maxPathCorners) * 3);
    std::vector<unsigned char> flags(static_cast<size_t>(settings.maxPathCorners));
    std::vector<dtPolyRef> refs(static_cast<size_t>(settings.maxPathCorners));
    int cornerCount = 0;
    if (dtStatusFailed(live->query->findStraightPath(&start.x, &target.x, polys.data(), count,
                                                     corners.data(), flags.data(), refs.data(),
                                                     &cornerCount, settings.maxPathCorners)) ||
        cornerCount == 0) {
      return false;
    }
    for (int i = 0; i < cornerCount; ++i) {
      path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
  }

  Vec3 Move(const Vec3& from, const Vec3& to, int areaMask) {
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
    float h = result.y;
    if (dtStatusSucceed(live->query->getPolyHeight(visited[visitedCount - 1], &result.x, &h))) {
      result.y = h;
    }
    return result;
  }
};

// ---------------------------------------------------------------------------

NavigationWorld::NavigationWorld(NavigationSettings settings)
    : impl_(std::make_unique<Impl>(std::move(settings))) {
  // Obstacles enabled before the module arrived join now.
  if (!Engine::HasCurrent()) return;
  for (NavMeshObstacle* o : Engine::Current().FindAll<NavMeshObstacle>()) {
    if (o->IsActiveAndEnabled() && o->IsAwake()) AddObstacle(*o);
  }
}

NavigationWorld::~NavigationWorld() {
  for (auto& [o, e] : impl_->obstacles) e.obstacle->world_ = nullptr;
}

void NavigationWorld::OnAfterRoutines() {
  impl_->UpdateObstacles(true);
  impl_->agents.StepAll(*this, Time::DeltaTime());
}

void NavigationWorld::OnShutdown() {
  impl_->shuttingDown = true;
}

bool NavigationWorld::BuildNavMesh(Scene& scene, const std::function<void(float)>& progress) {
  return BuildNavMesh(Impl::CollidersOf(scene), progress);
}

bool NavigationWorld::BuildNavMesh(const std::vector<Collider*>& colliders,
                                   const std::function<void(float)>& progress) {
  if (!BeginBuild(colliders)) return false;
  if (progress) progress(0.0f);
  // Report about every twentieth of the tiles.
  const int total = impl_->job->state->tilesX * impl_->job->state->tilesZ;
  const int chunk = std::max(1, total / 20);
  while (IsBuilding()) {
    const bool done = ContinueBuild(chunk);
    if (progress) progress(BuildProgress());
    if (done) return true;
  }
  return false;
}

bool NavigationWorld::BeginBuild(Scene& scene) {
  return BeginBuild(Impl::CollidersOf(scene));
}
bool NavigationWorld::BeginBuild(const std::vector<Collider*>& colliders) {
  return impl_->Begin(colliders);
}
bool NavigationWorld::ContinueBuild(int maxTiles) {
  return impl_->Continue(std::max(1, maxTiles));
}
bool NavigationWorld::IsBuilding() const {
  return impl_->job != nullptr;
}
float NavigationWorld::BuildProgress() const {
  return impl_->Progress();
}

void NavigationWorld::ClearNavMesh() {
  impl_->job.reset();
  impl_->live.reset();
  impl_->removedRefs.clear();
  for (auto& [o, e] : impl_->obstacles) {
    e.ref = 0;
    e.dirty = true;
  }
  ++impl_->meshVersion;
}

bool NavigationWorld::HasNavMesh() const {
  return impl_->live != nullptr;
}

std::optional<NavMeshHit> NavigationWorld::SamplePosition(const Vec3& source, float maxDistance,
                                                          int areaMask) {
  return impl_->Sample(source, maxDistance, areaMask);
}

bool NavigationWorld::CalculatePath(const Vec3& from, const Vec3& to, int areaMask,
                                    NavMeshPath& path) {
  return impl_->Path(from, to, areaMask, path);
}

Vec3 NavigationWorld::MoveAlongSurface(const Vec3& from, const Vec3& to, int areaMask) {
  return impl_->Move(from, to, areaMask);
}

uint64_t NavigationWorld::MeshVersion() const {
  return impl_->meshVersion;
}
int NavigationWorld::AreaFromName(std::string_view name) const {
  return impl_->settings.AreaFromName(name);
}
float NavigationWorld::AgentBindDistance() const {
  return impl_->settings.agentBindDistance;
}
void NavigationWorld::AddAgent(NavMeshAgent& agent) {
  impl_->agents.Add(agent);
}
void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
  impl_->agents.Remove(agent);
}

void NavigationWorld::UpdateObstacles() {
  impl_->UpdateObstacles(true);
}

const NavigationSettings& NavigationWorld::Settings() const {
  return impl_->settings;
}

namespace {

// Tiles and polygons of a mesh.
std::pair<int, int> CountTiles(const MeshState* state) {
  int tiles = 0;
  int polygons = 0;
  if (state == nullptr) return {0, 0};
  const dtNavMesh* mesh = state->mesh;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    if (tile == nullptr || tile->header == nullptr) continue;
    ++tiles;
    polygons += tile->header->polyCount;
  }
  return {tiles, polygons};
}

}  // namespace

int NavigationWorld::TileCount() const {
  return CountTiles(impl_->live.get()).first;
}
int NavigationWorld::PolygonCount() const {
  return CountTiles(impl_->live.get()).second;
}

int NavigationWorld::AgentCount() const {
  return impl_->agents.Count();
}
int NavigationWorld::ObstacleCount() const {
  return static_cast<int>(impl_->obstacles.size());
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle) {
  auto [it, inserted] = impl_->obstacles.try_emplace(&obstacle);
  if (!inserted) return;
  it->second.obstacle = &obstacle;
  it->second.order = impl_->nextObstacleOrder++;
  obstacle.world_ = this;
  impl_->obstaclesDirty = true;
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
  auto it = impl_->obstacles.find(&obstacle);
  if (it == impl_->obstacles.end()) return;
  if (it->second.ref != 0) impl_->removedRefs.push_back(it->second.ref);
  impl_->obstacles.erase(it);
  obstacle.world_ = nullptr;
  impl_->obstaclesDirty = true;
}

void NavigationWorld::ObstacleChanged(NavMeshObstacle& obstacle) {
  auto it = impl_->obstacles.find(&obstacle);
  if (it == impl_->obstacles.end()) return;
  it->second.dirty = true;
  impl_->obstaclesDirty = true;
}

}  // namespace engine
