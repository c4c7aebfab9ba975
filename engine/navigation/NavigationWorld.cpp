/*
 * Carries the public navigation interface on top of Impl: it registers obstacles and agents,
 * drives mesh builds and passes queries on. Obstacle changes are only queued here; they are carved
 * later by the frame hook, a query or UpdateObstacles. A build begins a job and works it off in
 * chunks, apart from the live mesh. Carves made ahead for a dormant scene wait in staged until
 * AddObstacle takes them over as obstacles wake; SceneWoken, called after that, drops the rest.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/navigation/NavigationWorldImpl.h"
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
  // Obstacles can outlive the world, so their transforms must stop calling into Impl and their
  // world_ must not dangle. Unwatch changes watches only, which keeps this loop over obstacles
  // valid.
  for (auto& [o, e] : impl_->obstacles) {
    impl_->Unwatch(e);
    e.obstacle->world_ = nullptr;
  }
}

void NavigationWorld::OnAfterRoutines() {
  // Carving comes first, so the agents step on a mesh that has this frame's obstacles.
  impl_->UpdateObstacles();
  impl_->agents.StepAll(*this, Time::DeltaTime());
}

void NavigationWorld::OnShutdown() {
  impl_->shuttingDown = true;
}

bool NavigationWorld::BuildNavMesh(Scene& scene, const std::function<void(float)>& progress) {
  if (!BeginBuild(scene)) return false;
  if (progress) progress(0.0f);
  return FinishBuild(progress);
}

bool NavigationWorld::BuildNavMesh(const std::vector<Collider*>& colliders,
                                   const std::function<void(float)>& progress) {
  if (!BeginBuild(colliders)) return false;
  if (progress) progress(0.0f);
  return FinishBuild(progress);
}

// A begun job must exist, since the tile counts are read from it at once.
bool NavigationWorld::FinishBuild(const std::function<void(float)>& progress) {
  // Report about every twentieth of the tiles.
  const int total = impl_->job->state->tilesX * impl_->job->state->tilesZ;
  // 120 tiles go in chunks of 6; fewer than 20 would divide to 0, so a chunk is at least 1.
  const int chunk = std::max(1, total / 20);
  // ContinueBuild returns false both while work remains and when it fails. A failed build has no
  // job left, so the loop ends and false is returned.
  while (IsBuilding()) {
    const bool done = ContinueBuild(chunk);
    if (progress) progress(BuildProgress());
    if (done) return true;
  }
  return false;
}

bool NavigationWorld::BeginBuild(Scene& scene) {
  if (!BeginBuild(Impl::CollidersOf(scene))) return false;
  // The obstacles of a dormant scene that will wake enabled are carved with
  // the build (see SceneWoken); awake ones are registered already.
  for (SceneObject* root : scene.RootObjects()) {
    for (NavMeshObstacle* o : root->GetComponentsInChildren<NavMeshObstacle>(true)) {
      // Skips an obstacle that is already registered, disabled, no longer alive, not dormant, or
      // due to stay inactive. A carve whose obstacle never registers would only be removed again
      // by SceneWoken.
      if (o->world_ != nullptr || impl_->obstacles.contains(o) || !o->Enabled() || !o->IsAlive() ||
          !o->sceneObject().IsDormant() || !o->sceneObject().ActiveInHierarchyOnceAwake()) {
        continue;
      }
      impl_->job->dormant.push_back(o);
    }
  }
  return true;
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
void NavigationWorld::CancelBuild() {
  impl_->job.reset();
}

// Must run once the scene's obstacles have registered: AddObstacle takes each carve it uses out of
// staged, so what is left belongs to obstacles that did not wake. Run earlier, it would drop
// carves that the waking obstacles then need made again.
void NavigationWorld::SceneWoken() {
  if (impl_->staged.empty()) return;
  std::unordered_map<const NavMeshObstacle*, Impl::Carve> left;
  left.swap(impl_->staged);
  if (!impl_->live) return;
  ObstacleBatch batch(*impl_->live, impl_->settings.agentRadius);
  for (auto& [obstacle, carve] : left) batch.Remove(carve.ref);
  batch.Flush();
  ++impl_->meshVersion;
}

void NavigationWorld::ClearNavMesh() {
  impl_->job.reset();
  impl_->staged.clear();
  impl_->live.reset();
  // These refs belong to the mesh just dropped; carried over, they could name other obstacles in
  // the next one.
  impl_->removedRefs.clear();
  for (auto& [o, e] : impl_->obstacles) {
    // No carve exists any more: ref 0 keeps UpdateObstacles from removing one, and dirty makes it
    // carve even an obstacle that has not moved.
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
  impl_->UpdateObstacles();
}

void NavigationWorld::SetBuildWorkers(int workers) {
  impl_->workers = std::max(1, workers);
}

int NavigationWorld::BuildWorkers() const {
  return impl_->workers;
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
    // getMaxTiles counts slots, used or not; a slot without a header holds no tile.
    if (tile == nullptr || tile->header == nullptr) continue;
    ++tiles;
    polygons += tile->header->polyCount;
  }
  return {tiles, polygons};
}

}  // namespace

uint64_t NavigationWorld::MeshDigest() const {
  const MeshState* state = impl_->live.get();
  if (state == nullptr) return 0;
  uint64_t h = 1469598103934665603ull;  // FNV-1a over every tile's data, in slot order
  const dtNavMesh* mesh = state->mesh;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    if (tile == nullptr || tile->header == nullptr) continue;
    // The slot number is mixed in, so the same tile in another slot changes the digest. The
    // products wrap modulo 2^64, as unsigned arithmetic does.
    h = (h ^ static_cast<uint64_t>(i)) * 1099511628211ull;
    for (int b = 0; b < tile->dataSize; ++b) h = (h ^ tile->data[b]) * 1099511628211ull;
  }
  return h;
}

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
  // Set before Watch, which reaches the transform through it.
  it->second.obstacle = &obstacle;
  it->second.order = impl_->nextObstacleOrder++;
  // Carved ahead with the mesh of its scene: the carve is taken over, and
  // the queued look below finds it in place unless the obstacle moved.
  if (auto ahead = impl_->staged.find(&obstacle); ahead != impl_->staged.end()) {
    it->second.ref = ahead->second.ref;
    it->second.base = ahead->second.base;
    it->second.radius = ahead->second.radius;
    it->second.height = ahead->second.height;
    // With dirty off and a ref set, UpdateObstacles skips the entry as long as base, radius and
    // height still agree, so no tile is rebuilt for it.
    it->second.dirty = false;
    // Taken out of staged so that SceneWoken does not remove a carve now in use.
    impl_->staged.erase(ahead);
  }
  obstacle.world_ = this;
  impl_->Watch(it->second);
  impl_->Queue(it->second);
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
  auto it = impl_->obstacles.find(&obstacle);
  if (it == impl_->obstacles.end()) return;
  // The entry goes now, but its carve stays in the mesh until the next UpdateObstacles, so the ref
  // is kept apart. A ref of 0 means there is no carve to clear.
  if (it->second.ref != 0) impl_->removedRefs.push_back(it->second.ref);
  // watches and changedObstacles both hold the entry's address, so it must leave them before the
  // erase below destroys it.
  impl_->Unwatch(it->second);
  if (it->second.queued) std::erase(impl_->changedObstacles, &it->second);
  impl_->obstacles.erase(it);
  obstacle.world_ = nullptr;
}

void NavigationWorld::ObstacleChanged(NavMeshObstacle& obstacle) {
  auto it = impl_->obstacles.find(&obstacle);
  if (it == impl_->obstacles.end()) return;
  // dirty forces a new carve even when the cylinder is within tolerance, whereas a transform
  // change only queues the entry for comparison.
  it->second.dirty = true;
  impl_->Queue(it->second);
}

}  // namespace engine
