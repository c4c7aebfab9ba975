// The navigation world: the mesh built in tiles from static colliders, the
// tiles rasterised on worker threads and added in tile order.

#include "engine/navigation/NavigationWorldImpl.h"

#include <atomic>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Scene.h"

namespace engine {

// Decides whether a collider's triangles go into the mesh. An area index past the settings is
// refused here, so Begin can hand the area to AreaId without a check of its own.
bool NavigationWorld::Impl::Qualifies(const Collider& c) const {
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
  // A collider without a body or on a kinematic one counts. One on a simulated body would leave
  // its shape baked into the mesh after it had moved away.
  const Rigidbody* body = c.AttachedRigidbody();
  return body == nullptr || body->IsKinematic();
}

// Gathers without judging: Begin puts each entry through Qualifies and skips nulls.
std::vector<Collider*> NavigationWorld::Impl::CollidersOf(Scene& scene) {
  std::vector<Collider*> out;
  for (SceneObject* root : scene.RootObjects()) {
    for (Collider* c : root->GetComponentsInChildren<Collider>(true)) out.push_back(c);
  }
  return out;
}

// Prepares a build without rasterising anything: it collects the triangles, sizes the tile grid
// and sorts the triangles into tiles. A build in progress is dropped at once. The new job is
// stored only on the last lines, so a false return leaves no job, and the mesh in use is not
// touched either way.
bool NavigationWorld::Impl::Begin(const std::vector<Collider*>& colliders) {
  job.reset();
  auto j = std::make_unique<BuildJob>();
  std::vector<Vec3> verts;
  std::vector<int> tris;
  const float walkableY = std::cos(settings.agentMaxSlope * math::kDeg2Rad);
  for (Collider* c : colliders) {
    if (c == nullptr || !Qualifies(*c)) continue;
    // All colliders share the two arrays, so this marks where the collider's own indices start.
    // One area is pushed per three indices, which keeps areas[t] matched to the indices from 3t
    // on; RasterizeTile relies on that.
    const size_t firstTriangle = tris.size();
    c->AppendTriangles(verts, tris);
    const bool carves = c->NavigationArea() == Collider::kNavigationNotWalkable;
    for (size_t i = firstTriangle; i + 2 < tris.size(); i += 3) {
      const Vec3& a = verts[tris[i]];
      const Vec3 n = glm::cross(verts[tris[i + 1]] - a, verts[tris[i + 2]] - a);
      const float len = math::Magnitude(n);
      // The slope test compares the unit normal's y with the cosine of the steepest slope: at 45
      // degrees it must be at least about 0.707, so faces pointing down fail too. The length test
      // keeps degenerate triangles from dividing by zero. Triangles that fail stay in the list
      // with the null area, so they still block the space they fill.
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
  // Recast counts in cells, and the rounding is always to the cautious side: height and radius up,
  // climb down. With cells of 0.25, a height of 1.8 gives 8 cells, a climb of 0.4 gives 1 and a
  // radius of 0.5 gives 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxSimplificationError = settings.edgeMaxError;
  cfg.tileSize = settings.tileSize;
  // Each tile is rasterised with a margin, so that eroding by the agent's radius sees the geometry
  // just over the tile's edge. A radius of 2 cells gives a border of 5, and a tile of 48 cells
  // becomes a field of 58.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;
  int gridW = 0;
  int gridH = 0;
  rcCalcGridSize(j->bmin, j->bmax, cfg.cs, &gridW, &gridH);
  auto state = std::make_unique<MeshState>();
  // Rounds up so that a partly covered tile counts: 100 cells in tiles of 48 make 3 tiles.
  state->tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
  state->tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;

  // Room for a few layers per tile (floors above each other).
  const unsigned int maxTiles =
      NextPow2(static_cast<unsigned int>(state->tilesX * state->tilesZ * 4));
  const int tileBits = Log2(maxTiles);
  // Tile and polygon indices share 22 bits of Detour's 32-bit reference; the rest is the salt that
  // tells a reused tile from the old one. A grid of 10 x 10 asks for 400 tiles, rounded to 512, so
  // 9 bits go to tiles and 13 to polygons. Below 8 polygon bits the build is refused, which
  // happens beyond 4096 grid tiles.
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
  // Unlike rcConfig, the tile cache takes the agent's sizes in world units, so the settings go in
  // unrounded.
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
  // The cache keeps the addresses of the allocator, compressor and mesh process inside the state.
  // The state must therefore stay where it is on the heap; only the pointer that owns it may be
  // handed on.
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
    // The triangle's bounds are widened by the border, so it lands in each tile whose margin it
    // reaches. With tiles 12 wide and a border of 1.25, a triangle from x 11 to 11.5 goes to tiles
    // 0 and 1. The clamps keep the widened range inside the grid.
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

// Turns one tile's triangles into compressed layers, one for each floor. It runs on several
// threads at once, so it only reads the job and keeps its Recast objects local; adding to the
// cache is left to AddTile.
NavigationWorld::Impl::TileLayers NavigationWorld::Impl::RasterizeTile(const BuildJob& j, int tx, int tz) {
  TileLayers out;
  rcContext ctx(false);
  rcConfig cfg = j.config;
  const float tileWidth = cfg.tileSize * cfg.cs;
  const float border = cfg.borderSize * cfg.cs;
  // The bounds must match the width in cells set by Begin. With tiles 12 wide and a border of
  // 1.25, tile 1 spans 10.75 to 25.25, which is 58 cells of 0.25.
  cfg.bmin[0] = j.bmin[0] + tx * tileWidth - border;
  cfg.bmin[1] = j.bmin[1];
  cfg.bmin[2] = j.bmin[2] + tz * tileWidth - border;
  cfg.bmax[0] = j.bmin[0] + (tx + 1) * tileWidth + border;
  cfg.bmax[1] = j.bmax[1];
  cfg.bmax[2] = j.bmin[2] + (tz + 1) * tileWidth + border;

  const std::vector<int>& bucket = j.buckets[static_cast<size_t>(tz * j.state->tilesX + tx)];
  if (bucket.empty()) return out;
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
  // Failures are carried in ok instead of returning, so the three Recast objects are freed at the
  // end on every path from here.
  bool ok = solid && chf && layers &&
            rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                cfg.ch) &&
            rcRasterizeTriangles(&ctx, j.vertices.data(), static_cast<int>(j.vertices.size() / 3),
                                 tris.data(), areas.data(), static_cast<int>(areas.size()),
                                 *solid, cfg.walkableClimb);
  if (ok) {
    // This filter can make spans walkable again, so it runs before the two that take walkable
    // spans away. Erosion follows on the compact field and must come before the split into layers,
    // which stores the areas as they then are.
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
      // Detour's second tile axis is y; here it holds the world's z.
      header.ty = tz;
      header.tlayer = i;
      dtVcopy(header.bmin, layer.bmin);
      dtVcopy(header.bmax, layer.bmax);
      // A voxel's top lies up to one cell above the surface it holds:
      // centre the mesh on the surfaces instead of floating above them.
      header.bmin[1] -= 0.5f * cfg.ch;
      header.bmax[1] -= 0.5f * cfg.ch;
      // The header stores these in single bytes. A layer leaves out the border and is tileSize
      // cells wide, so the tile size must not exceed 255.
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
      // The compressor only copies: it may serve several threads.
      if (dtStatusFailed(dtBuildTileCacheLayer(&j.state->compressor, &header, layer.heights,
                                               layer.areas, layer.cons, &data, &size))) {
        // Layers already compressed stay in the list; AddTile frees them when it sees that the
        // tile failed.
        ok = false;
        break;
      }
      out.layers.emplace_back(data, size);
    }
  }
  rcFreeHeightfieldLayerSet(layers);
  rcFreeCompactHeightfield(chf);
  rcFreeHeightField(solid);
  out.ok = ok;
  return out;
}

// Hands a tile's layers to the cache, which owns the data once addTile succeeds; after a refusal
// the data is still ours to free. A refused layer is only warned about. The result is false just
// for a tile that failed to rasterise.
bool NavigationWorld::Impl::AddTile(BuildJob& j, TileLayers& tile) {
  for (auto& [data, size] : tile.layers) {
    if (!tile.ok) {
      dtFree(data);
      continue;
    }
    if (dtStatusFailed(
            j.state->cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      dtFree(data);
      Log::Warning("A navigation tile has more floors than there is room for; one is left out");
    }
  }
  tile.layers.clear();
  return tile.ok;
}

// Building a tile of the mesh from its cache layer costs a fraction of
// rasterising it: a finishing call makes this many per tile asked for.
constexpr int kBuildsPerTile = 4;

// Does one slice of the build: up to maxTiles tiles rasterised, or one finishing step once all are
// in. True comes only from the call that puts the new mesh in use. False can mean unfinished,
// failed or no job at all, and a failure also clears the job.
bool NavigationWorld::Impl::Continue(int maxTiles) {
  if (!job) return false;
  BuildJob& j = *job;
  const int total = j.state->tilesX * j.state->tilesZ;
  if (j.nextTile >= total) return FinishStep(maxTiles * kBuildsPerTile);
  const int first = j.nextTile;
  const int count = std::min(maxTiles, total - first);
  std::vector<TileLayers> tiles(static_cast<size_t>(std::max(count, 0)));
  auto rasterize = [&](int i) {
    const int t = first + i;
    tiles[static_cast<size_t>(i)] = RasterizeTile(j, t % j.state->tilesX, t / j.state->tilesX);
  };
  const int threads = std::min(workers, count);
  if (threads <= 1) {
    for (int i = 0; i < count; ++i) rasterize(i);
  } else {
    std::atomic<int> next{0};
    auto work = [&] {
      // The shared counter gives each index to one thread, and each thread writes only the slots
      // it drew, so the results need no lock. The calling thread works too, which is why the pool
      // starts one thread fewer.
      for (int i = next++; i < count; i = next++) rasterize(i);
    };
    std::vector<std::thread> pool;
    for (int w = 1; w < threads; ++w) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
  }
  bool ok = true;
  // AddTile stands before the && so that it runs for every tile even after a failure; otherwise
  // the layers of the later tiles would leak.
  for (TileLayers& tile : tiles) ok = AddTile(j, tile) && ok;
  j.nextTile = first + std::max(count, 0);
  if (!ok) {
    Log::Error("Building a navigation tile failed; the build is dropped");
    job.reset();
    return false;
  }
  return false;  // the finishing starts with the next call
}

// Records each cylinder as it stands now. Obstacles may move or go while the finishing is spread
// over calls, and PutInUse compares these records with the current state.
void NavigationWorld::Impl::ListCarves(BuildJob& j) {
  j.carvesListed = true;
  for (const NavMeshObstacle* o : j.dormant) {
    Carve c;
    c.obstacle = o;
    c.dormant = true;
    o->WorldCylinder(c.base, c.radius, c.height);
    j.carves.push_back(c);
  }
  for (ObstacleEntry* e : OrderedObstacles()) {
    Carve c;
    c.obstacle = e->obstacle;
    e->obstacle->WorldCylinder(c.base, c.radius, c.height);
    j.carves.push_back(c);
  }
  // In tile order: an obstacle batch then touches few tiles, and few tiles
  // are made twice.
  const float tileWidth = j.config.tileSize * j.config.cs;
  auto tileOf = [&](const Carve& c) {
    const int x = static_cast<int>(std::floor((c.base.x - j.bmin[0]) / tileWidth));
    const int z = static_cast<int>(std::floor((c.base.z - j.bmin[2]) / tileWidth));
    // Row first, then column, by the base centre alone. A centre outside the grid just sorts
    // before or after the others.
    return std::pair{z, x};
  };
  std::stable_sort(j.carves.begin(), j.carves.end(),
                   [&](const Carve& a, const Carve& b) { return tileOf(a) < tileOf(b); });
  j.carving = std::make_unique<ObstacleBatch>(*j.state, settings.agentRadius);
}

// Works through listing, carving and the untouched tiles, with flags in the job so that each call
// resumes where the last one stopped. The call that ends the carving returns false, so the
// remaining tiles start with the next one.
bool NavigationWorld::Impl::FinishStep(int maxBuilds) {
  BuildJob& j = *job;
  MeshState& state = *j.state;
  if (!j.carvesListed) ListCarves(j);
  if (!j.carved) {
    // Batches close by the tile cache's queue alone, whatever the calls ask,
    // so the mesh does not depend on how the build was spread.
    const size_t builtBefore = j.carving->Built().size();
    while (j.nextCarve < j.carves.size()) {
      Carve& c = j.carves[j.nextCarve++];
      c.ref = j.carving->Add(c.base, c.radius, c.height);
      // The limit counts tiles made in this call, not obstacles, since an Add may make none.
      // Testing after the Add means that each call gets at least one obstacle further.
      if (static_cast<int>(j.carving->Built().size() - builtBefore) >= maxBuilds) return false;
    }
    j.carving->Flush();
    j.carved = true;
    return false;
  }
  if (!j.restListed) {
    j.restListed = true;
    // Tiles made during carving are already in the mesh, so only the others are listed. The sorted
    // copy is what the binary search below needs.
    std::vector<dtCompressedTileRef> built = j.carving->Built();
    std::sort(built.begin(), built.end());
    for (int tz = 0; tz < state.tilesZ; ++tz) {
      for (int tx = 0; tx < state.tilesX; ++tx) {
        dtCompressedTileRef refs[32];
        const int n = state.cache->getTilesAt(tx, tz, refs, 32);
        for (int i = 0; i < n; ++i) {
          if (!std::binary_search(built.begin(), built.end(), refs[i])) j.rest.push_back(refs[i]);
        }
      }
    }
  }
  // With maxBuilds 8 and 20 tiles left, three calls make 8, 8 and 4, and the third goes on to put
  // the mesh in use.
  for (int made = 0; j.nextRest < j.rest.size() && made < maxBuilds; ++made) {
    state.cache->buildNavMeshTile(j.rest[j.nextRest++], state.mesh);
  }
  if (j.nextRest < j.rest.size()) return false;
  PutInUse(j);
  return true;
}

// Swaps the finished mesh in, after matching its carves with the obstacles registered now. The job
// is destroyed on the way, so neither j nor anything reached through it may be used after the
// reset.
void NavigationWorld::Impl::PutInUse(BuildJob& j) {
  // State and carves are moved out first because they must outlive the job.
  std::unique_ptr<MeshState> state = std::move(j.state);
  std::vector<Carve> carves = std::move(j.carves);
  job.reset();
  std::unordered_map<const NavMeshObstacle*, Carve*> registered;
  staged.clear();
  for (Carve& c : carves) {
    if (c.dormant) {
      // Copied, because the carves vector ends with this call. The other map can point into it, as
      // the vector does not change size meanwhile.
      if (c.ref != 0) staged.emplace(c.obstacle, c);
    } else {
      registered.emplace(c.obstacle, &c);
    }
  }
  {
    // The registered obstacles as they are now: each keeps its carve when it
    // stayed as it was carved; the others are carved again, or cleared.
    ObstacleBatch batch(*state, settings.agentRadius);
    for (ObstacleEntry* e : OrderedObstacles()) {
      Vec3 base;
      float radius = 0.0f;
      float height = 0.0f;
      e->obstacle->WorldCylinder(base, radius, height);
      e->dirty = false;
      e->queued = false;
      auto it = registered.find(e->obstacle);
      if (it != registered.end()) {
        Carve& c = *it->second;
        // Only the map entry goes; c refers to the vector and stays valid. What is left in the map
        // after the loop is no longer registered.
        registered.erase(it);
        // A shift of 0.00005 keeps the carve, while one of 0.01 removes it and carves anew. A zero
        // ref means that no carve was made, so there is nothing to keep or remove.
        if (c.ref != 0 && math::Distance(base, c.base) <= 1e-4f &&
            std::fabs(radius - c.radius) <= 1e-4f && std::fabs(height - c.height) <= 1e-4f) {
          e->ref = c.ref;
          e->base = c.base;
          e->radius = c.radius;
          e->height = c.height;
          continue;
        }
        if (c.ref != 0) batch.Remove(c.ref);
      }
      e->base = base;
      e->radius = radius;
      e->height = height;
      e->ref = batch.Add(base, radius, height);
    }
    // The obstacle may have been destroyed by now, so its pointer serves as a key and is not
    // followed.
    for (auto& [obstacle, c] : registered) {
      if (c->ref != 0) batch.Remove(c->ref);  // went while the mesh was finished
    }
    // Each registered obstacle has just been matched at its current place, so changes queued
    // earlier have nothing left to do.
    changedObstacles.clear();
    batch.Flush();
  }
  // The batch above has been flushed and is gone by now, so the carves are in the mesh before it
  // replaces the old one.
  live = std::move(state);
  removedRefs.clear();
  // A new number lets holders of the old one see that the mesh has changed.
  ++meshVersion;
}

// Gives 1 or 0 without a job, depending on whether a mesh is in use. With 50 of 100 tiles
// rasterised it gives 0.375. The cap of 0.99 keeps the value below 1 until the job is gone.
float NavigationWorld::Impl::Progress() const {
  if (!job) return live ? 1.0f : 0.0f;
  const BuildJob& j = *job;
  const int total = j.state->tilesX * j.state->tilesZ;
  if (total <= 0) return 0.0f;
  // Rasterising takes about three quarters of a forest's build; carving the
  // obstacles and making the tiles the rest.
  const float rasterised = static_cast<float>(j.nextTile) / total;
  if (j.nextTile < total) return 0.75f * rasterised;
  // Before the carves are listed, the count is taken from the same two groups that ListCarves will
  // read.
  const size_t carveUnits = j.carvesListed ? j.carves.size() : j.dormant.size() + obstacles.size();
  const float units = static_cast<float>(carveUnits + static_cast<size_t>(total));
  // Tiles made by carving count as done: of 100 tiles with 80 in the rest and 40 of those made, 60
  // are done. Floors can make the rest longer than the total, hence the clamps, which also keep
  // the unsigned subtraction from wrapping.
  const size_t madeTiles = j.restListed ? std::min(static_cast<size_t>(total), (static_cast<size_t>(total) - std::min(static_cast<size_t>(total), j.rest.size())) + j.nextRest)
                                        : 0;
  const float done = static_cast<float>(j.nextCarve + madeTiles);
  return 0.75f + 0.25f * std::min(0.99f, done / units);
}

}  // namespace engine
