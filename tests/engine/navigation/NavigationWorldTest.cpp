/*
 * Builds real navigation meshes from colliders and checks what queries on them return. The usual
 * flow is to place floors and walls, build, then sample points or ask for paths; walls placed
 * after a build count only in the next one, while obstacles carve the finished mesh. Further tests
 * cover area masks, terrain, builds on several threads or in small portions, and the settings
 * file. Agents keep 0.5 m from edges, so the expected distances are those of the colliders plus
 * that radius.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

class NavigationWorldTest : public ::testing::Test {
 protected:
  // nav refers to a module inside engine, so engine must be declared, and thereby built, before
  // nav and run.
  NavigationWorldTest() : nav(engine.AddModule<NavigationWorld>()), run(engine) {}

  // A 30 m x 30 m floor, its top at y = 0, centred on the origin.
  BoxCollider* Floor(int area = Collider::kNavigationWalkable) {
    SceneObject* o = SceneObject::Create("Floor");
    o->transform().SetPosition(Vec3(0, -0.5f, 0));
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(Vec3(30, 1, 30));
    box->SetNavigationArea(area);
    return box;
  }
  // A wall of `size` standing on the floor around `center`.
  BoxCollider* Wall(const Vec3& center, const Vec3& size) {
    SceneObject* o = SceneObject::Create("Wall");
    // The given centre lies at floor height, so the collider is raised by half its size: a 2 m
    // wall has its middle at y = 1.
    o->transform().SetPosition(center + Vec3(0, size.y * 0.5f, 0));
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetNavigationArea(Collider::kNavigationNotWalkable);
    return box;
  }
  // ASSERT_TRUE needs a function that returns void. If it fails it ends only this helper, and the
  // test goes on to its own checks.
  void Build() { ASSERT_TRUE(nav.BuildNavMesh(engine.ActiveScene(), {})); }

  Engine engine;
  NavigationWorld& nav;
  ManualRunner run;
};

TEST_F(NavigationWorldTest, BuildsFromWalkableCollidersAndReportsProgress) {
  Floor();
  SceneObject* ignored = SceneObject::Create("Crate");  // not in navigation
  ignored->AddComponent<BoxCollider>()->SetSize(Vec3(2, 2, 2));
  std::vector<float> progress;
  ASSERT_TRUE(
      NavMesh::BuildForScene(engine.ActiveScene(), [&](float p) { progress.push_back(p); }));
  // Two values at least, a start at 0 and an end at 1, which must not go back in between.
  ASSERT_GE(progress.size(), 2u);
  EXPECT_FLOAT_EQ(progress.front(), 0.0f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_TRUE(nav.HasNavMesh());
  EXPECT_GT(nav.PolygonCount(), 0);

  auto hit = NavMesh::SamplePosition(Vec3(3, 1, 4), 2, NavMesh::kAllAreas);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->position.x, 3, 0.05f);
  EXPECT_NEAR(hit->position.y, 0, 0.11f);  // within half a voxel of the surface
  // The point asked about is 1 m above the floor, straight over the point found.
  EXPECT_NEAR(hit->distance, 1, 0.11f);
  // The mask has one bit set, that of the area found: Walkable is area 0.
  EXPECT_EQ(hit->mask, 1 << 0);
  // The unmarked crate does not cut the mesh.
  EXPECT_TRUE(NavMesh::SamplePosition(Vec3(0, 0, 0), 0.3f, NavMesh::kAllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition(Vec3(3, 5, 4), 2, NavMesh::kAllAreas));   // too high
  EXPECT_FALSE(NavMesh::SamplePosition(Vec3(40, 0, 0), 5, NavMesh::kAllAreas));  // off the floor
}

TEST_F(NavigationWorldTest, NothingToBuildIsReported) {
  SceneObject::Create("Empty");
  LogCapture log;
  // With no collider to build from, the build fails with a warning and leaves no mesh, so the path
  // query below finds nothing.
  EXPECT_FALSE(nav.BuildNavMesh(engine.ActiveScene(), {}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No collider takes part in navigation"));
  NavMeshPath path;
  EXPECT_FALSE(nav.CalculatePath(Vec3(0), Vec3(1, 0, 0), -1, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavigationWorldTest, PathsGoAroundWallsAndArePartialWhenCutOff) {
  Floor();
  // The wall covers z = -8 to 8 on a floor that reaches from -15 to 15.
  Wall(Vec3(0, 0, 0), Vec3(1, 2, 16));  // across the middle, open at both ends
  // A closed pen in one corner.
  Wall(Vec3(10, 0, 7), Vec3(6, 2, 0.6f));
  Wall(Vec3(10, 0, 13), Vec3(6, 2, 0.6f));
  Wall(Vec3(7, 0, 10), Vec3(0.6f, 2, 6));
  Wall(Vec3(13, 0, 10), Vec3(0.6f, 2, 6));
  Build();

  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(5, 0, 0), NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 3u);
  // The straight line would be 10 m. Going round means reaching about z = 8.5, the wall's end plus
  // the agent's radius, and coming back, at least 17 m in all.
  EXPECT_GT(path.Length(), 16.0f);  // round an end of the wall, not through it
  EXPECT_NEAR(path.corners.back().x, 5, 0.05f);

  ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(10, 0, 10), NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  const Vec3 end = path.corners.back();
  // The pen's outer face is 3.3 m from its centre; with the agent's radius the path ends about 3.8
  // m away.
  EXPECT_GT(math::Distance(end, Vec3(10, 0, 10)), 3.0f);  // stops outside the pen
  EXPECT_LT(math::Distance(end, Vec3(10, 0, 10)), 6.0f);

  // Start or end away from the mesh: no path at all.
  EXPECT_FALSE(NavMesh::CalculatePath(Vec3(-50, 0, 0), Vec3(5, 0, 0), NavMesh::kAllAreas, path));
  // The path still held the partial answer of the query before; a failed query replaces both its
  // status and its corners.
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners.empty());
  // The end point lies 20 m above the floor, too far to be taken as a point on the mesh.
  EXPECT_FALSE(NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(5, 20, 0), NavMesh::kAllAreas, path));
}

// A path with more corners than the settings keep ends at the last corner
// kept and is partial; one that fits the limit exactly is complete.
TEST(NavigationCornerLimit, APathCutByTheLimitIsPartial) {
  Engine engine;
  NavigationSettings settings;
  // The limit counts the start and the end, so 2 leaves room for a straight line only.
  settings.maxPathCorners = 2;
  NavigationWorld& nav = engine.AddModule<NavigationWorld>(settings);
  auto box = [](const Vec3& center, const Vec3& size, int area) {
    SceneObject* o = SceneObject::Create("Box");
    o->transform().SetPosition(center);
    auto* b = o->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetNavigationArea(area);
  };
  box(Vec3(0, -0.5f, 0), Vec3(30, 1, 30), Collider::kNavigationWalkable);
  box(Vec3(0, 1, 0), Vec3(1, 2, 16), Collider::kNavigationNotWalkable);
  ASSERT_TRUE(nav.BuildNavMesh(engine.ActiveScene(), {}));

  NavMeshPath path;
  // Round the end of the wall takes more than two corners.
  ASSERT_TRUE(nav.CalculatePath(Vec3(-5, 0, 0), Vec3(5, 0, 0), NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  ASSERT_EQ(path.corners.size(), 2u);
  // The last corner kept is a bend at the wall, not the target, which is why the status must not
  // read as complete.
  EXPECT_GT(math::Distance(path.corners.back(), Vec3(5, 0, 0)), 1.0f);
  // Past the wall in one straight leg: two corners, the start and the end.
  ASSERT_TRUE(nav.CalculatePath(Vec3(-5, 0, -12), Vec3(5, 0, -12), NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(path.corners.back().x, 5, 0.05f);
}

TEST_F(NavigationWorldTest, AreaMasksSelectTheAreasWalked) {
  NavigationSettings settings;
  settings.areas.push_back({"Ice", 1.0f});  // area 3
  // Settings are given when the module is added, so this test makes its own engine and does not
  // query the fixture's navigation.
  Engine e;
  NavigationWorld& world = e.AddModule<NavigationWorld>(settings);
  const int ice = world.AreaFromName("Ice");
  // An area's number is its place in the list. The defaults fill 0 to 2, so the one appended is 3.
  ASSERT_EQ(ice, 3);
  // Ground on both sides of an ice strip along x = -2..2.
  auto box = [&](float x, float width, int area) {
    SceneObject* o = SceneObject::Create("Part");
    o->transform().SetPosition(Vec3(x, -0.5f, 0));
    auto* b = o->AddComponent<BoxCollider>();
    b->SetSize(Vec3(width, 1, 20));
    b->SetNavigationArea(area);
  };
  // The centres and widths make three strips that touch: -10 to -2, -2 to 2 and 2 to 10.
  box(-6, 8, 0);
  box(0, 4, ice);
  box(6, 8, 0);
  ASSERT_TRUE(world.BuildNavMesh(e.ActiveScene(), {}));

  auto onIce = world.SamplePosition(Vec3(0, 0, 0), 0.5f, NavMesh::kAllAreas);
  ASSERT_TRUE(onIce);
  EXPECT_EQ(onIce->mask, 1 << ice);
  // Every bit is set except bit 3, so the other areas stay allowed.
  const int noIce = ~(1 << ice);
  EXPECT_FALSE(world.SamplePosition(Vec3(0, 0, 0), 0.5f, noIce));
  NavMeshPath path;
  ASSERT_TRUE(world.CalculatePath(Vec3(-6, 0, 0), Vec3(6, 0, 0), NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_TRUE(world.CalculatePath(Vec3(-6, 0, 0), Vec3(6, 0, 0), noIce, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  // Without the ice the mesh ends at about x = -2, and the path stops there.
  EXPECT_LT(path.corners.back().x, -1.5f);
}

TEST_F(NavigationWorldTest, ObstaclesCarveWhileEnabled) {
  Floor();
  Build();
  SceneObject* rock = SceneObject::Create("Rock");
  auto* obstacle = rock->AddComponent<NavMeshObstacle>();
  obstacle->SetRadius(1.5f);
  obstacle->SetCenter(Vec3(0, 1, 0));

  NavMeshPath path;
  // No step has run since the obstacle was set up, so it must already be carved when the query
  // comes.
  ASSERT_TRUE(nav.CalculatePath(Vec3(-6, 0, 0), Vec3(6, 0, 0), -1, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_GT(path.corners.size(), 2u);
  // The carved circle has a radius of 2 m. Two tangents of 5.66 m and an arc of 1.36 m make about
  // 12.7 m, against 12 m straight through.
  EXPECT_GT(path.Length(), 12.2f);
  EXPECT_FALSE(nav.SamplePosition(Vec3(0, 0, 0), 1.5f, -1));  // carved: 1.5 + agent 0.5

  obstacle->SetEnabled(false);
  // Disabling closes the hole at once: the next query already goes straight.
  ASSERT_TRUE(nav.CalculatePath(Vec3(-6, 0, 0), Vec3(6, 0, 0), -1, path));
  EXPECT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(path.Length(), 12.0f, 0.05f);

  // Moved further than its threshold, it carves at the new place (next frame).
  obstacle->SetEnabled(true);
  rock->transform().SetPosition(Vec3(0, 0, 8));
  run.Step(0.02f);
  // The old hole has to close as well as the new one open, or moving obstacles would leave gaps
  // behind.
  EXPECT_TRUE(nav.SamplePosition(Vec3(0, 0, 0), 0.3f, -1));
  EXPECT_FALSE(nav.SamplePosition(Vec3(0, 0, 8), 1.5f, -1));
  // Disabling, enabling and moving must not register the same obstacle twice.
  EXPECT_EQ(nav.ObstacleCount(), 1);
  Destroy(rock);
  run.Step(0.02f);
  EXPECT_EQ(nav.ObstacleCount(), 0);
  // The hole goes with the destroyed object.
  EXPECT_TRUE(nav.SamplePosition(Vec3(0, 0, 8), 0.3f, -1));
}

TEST_F(NavigationWorldTest, ManyObstaclesAtOnceAllCarve) {
  Floor();
  for (int i = 0; i < 200; ++i) {
    SceneObject* tree = SceneObject::Create("Tree");
    // A grid of 20 columns and 10 rows: i = 45 is column 5, row 2, at x = -6.4, z = -7.9. Each
    // tree carves 0.2 + 0.5 = 0.7 m, so neighbours 1.42 m apart have separate holes.
    tree->transform().SetPosition(Vec3(-13.5f + (i % 20) * 1.42f, 1, -13.5f + (i / 20) * 2.8f));
    tree->AddComponent<NavMeshObstacle>()->SetRadius(0.2f);
  }
  // The trees are there before the mesh, so the build has to carve all 200 itself.
  Build();
  int carved = 0;
  for (int i = 0; i < 200; ++i) {
    const Vec3 at(-13.5f + (i % 20) * 1.42f, 0, -13.5f + (i / 20) * 2.8f);
    // The search radius of 0.1 m stays inside the hole, so a point found means that this tree was
    // not carved.
    if (!nav.SamplePosition(at, 0.1f, -1)) ++carved;
  }
  EXPECT_EQ(carved, 200);
}

TEST_F(NavigationWorldTest, TerrainWithRocksBuildsAndMovesAlongTheSurface) {
  SceneObject* terrain = SceneObject::Create("Terrain");
  // The field starts at its corner, so this centres the 40 m square on the origin. 41 samples a
  // side are 1 m apart, and the ground rises 0.05 m per metre: world x = -6 is column 14, height
  // 0.7.
  terrain->transform().SetPosition(Vec3(-20, 0, -20));
  auto* field = terrain->AddComponent<HeightFieldCollider>();
  std::vector<float> heights;
  for (int r = 0; r < 41; ++r) {
    for (int c = 0; c < 41; ++c) heights.push_back(0.05f * c);  // gentle slope along X
  }
  field->SetHeights(41, 41, heights);
  field->SetSize(40, 40);
  field->SetNavigationArea(Collider::kNavigationWalkable);
  SceneObject* rock = SceneObject::Create("Rock");
  rock->transform().SetPosition(Vec3(0, 1, 0));
  auto* sphere = rock->AddComponent<SphereCollider>();
  sphere->SetRadius(2);
  sphere->SetNavigationArea(Collider::kNavigationNotWalkable);
  // A dynamic body never takes part.
  SceneObject* crate = SceneObject::Create("Crate");
  crate->transform().SetPosition(Vec3(8, 1, 8));
  auto* crateBox = crate->AddComponent<BoxCollider>();
  crateBox->SetSize(Vec3(3, 2, 3));
  crateBox->SetNavigationArea(Collider::kNavigationNotWalkable);
  crate->AddComponent<Rigidbody>();
  Build();

  EXPECT_FALSE(nav.SamplePosition(Vec3(0, 1, 0), 1.0f, -1));  // under the rock
  // The crate is marked not walkable just as the rock is, but its Rigidbody keeps it out of the
  // build, so the ground under it is mesh.
  EXPECT_TRUE(nav.SamplePosition(Vec3(8, 1.4f, 8), 0.5f, -1));
  const Vec3 moved = nav.MoveAlongSurface(Vec3(-10, 0.5f, 0), Vec3(-6, 0.7f, 0), -1);
  EXPECT_NEAR(moved.x, -6, 0.05f);
  // HeightAt takes coordinates local to the field: 14 and 20 are world x = -6 and z = 0.
  EXPECT_NEAR(moved.y, field->HeightAt(14, 20), 0.3f);
  // A move into the rock slides along its edge and stops short of it.
  const Vec3 blocked = nav.MoveAlongSurface(Vec3(-6, 0.7f, 0), Vec3(0, 1, 0), -1);
  // The rock's radius of 2 m and the agent's 0.5 m put the edge near x = -2.5.
  EXPECT_LT(blocked.x, -2.0f);
}

// Tiles rasterised on several threads make the mesh one thread makes, byte
// for byte, built at once or a few tiles at a time.
TEST_F(NavigationWorldTest, AParallelBuildIsTheSerialBuild) {
  SceneObject* terrain = SceneObject::Create("Terrain");
  terrain->transform().SetPosition(Vec3(-20, 0, -20));
  auto* field = terrain->AddComponent<HeightFieldCollider>();
  std::vector<float> heights;
  for (int r = 0; r < 41; ++r) {
    for (int c = 0; c < 41; ++c) heights.push_back(0.4f * std::sin(0.3f * c) * std::cos(0.2f * r));
  }
  field->SetHeights(41, 41, heights);
  field->SetSize(40, 40);
  field->SetNavigationArea(Collider::kNavigationWalkable);
  // The walls step along X and cycle through z = -3, 0 and 3, which gives the tiles different
  // contents.
  for (int i = 0; i < 12; ++i) Wall(Vec3(-15.0f + 2.6f * i, 0, 3.0f * (i % 3) - 3.0f), Vec3(1, 2, 4));
  // One worker makes the reference that the other builds are compared with.
  nav.SetBuildWorkers(1);
  Build();
  const uint64_t serial = nav.MeshDigest();
  const int tiles = nav.TileCount();
  ASSERT_NE(serial, 0u);
  // The comparison needs several tiles, or there would be little to share out between the workers.
  ASSERT_GT(tiles, 4);
  for (int workers : {2, 5, 16}) {
    // The old mesh is cleared first, so an equal digest cannot come from the build before.
    nav.ClearNavMesh();
    nav.SetBuildWorkers(workers);
    Build();
    EXPECT_EQ(nav.MeshDigest(), serial) << workers << " workers";
    EXPECT_EQ(nav.TileCount(), tiles);
  }
  ASSERT_TRUE(nav.BeginBuild(engine.ActiveScene()));
  while (!nav.ContinueBuild(3)) ASSERT_TRUE(nav.IsBuilding());
  EXPECT_EQ(nav.MeshDigest(), serial);
}

TEST_F(NavigationWorldTest, IncrementalBuildKeepsTheOldMeshUntilDone) {
  Floor();
  Build();
  // The wall spans the full 30 m, so the two halves are joined only in the old mesh. That makes
  // the path status tell which mesh answered.
  Wall(Vec3(0, 0, 0), Vec3(1, 2, 30));  // splits the floor in two
  ASSERT_TRUE(nav.BeginBuild(engine.ActiveScene()));
  NavMeshPath path;
  float last = nav.BuildProgress();
  EXPECT_FLOAT_EQ(last, 0.0f);
  int calls = 0;
  while (!nav.ContinueBuild(1)) {
    // ContinueBuild also returns false while work remains, so this check ends the loop if the
    // build was dropped.
    ASSERT_TRUE(nav.IsBuilding());
    EXPECT_GE(nav.BuildProgress(), last);
    last = nav.BuildProgress();
    // The old mesh still answers, without the wall.
    ASSERT_TRUE(nav.CalculatePath(Vec3(-5, 0, 0), Vec3(5, 0, 0), -1, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ++calls;
  }
  // At least two calls must have come back unfinished, or the checks in the loop would prove
  // little.
  EXPECT_GT(calls, 1);
  EXPECT_FLOAT_EQ(nav.BuildProgress(), 1.0f);
  // The new mesh takes over with the call that finished the build, and the wall now cuts the path
  // short.
  ASSERT_TRUE(nav.CalculatePath(Vec3(-5, 0, 0), Vec3(5, 0, 0), -1, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST(NavigationSettings, ReadsTheFileAndRefusesBadValues) {
  std::vector<std::string> errors;
  const auto shipped =
      NavigationSettings::LoadFile(FROSTBOUND_DATA_DIR "/navigation/settings.json", errors);
  // The message is evaluated only when the check fails, so errors.front() is not reached while the
  // list is empty.
  ASSERT_TRUE(shipped) << errors.front();
  EXPECT_GT(shipped->agentRadius, 0.0f);
  EXPECT_EQ(shipped->AreaFromName("Walkable"), 0);
  EXPECT_EQ(shipped->AreaFromName("Not Walkable"), 1);

  const auto s = NavigationSettings::Read(nlohmann::json::parse(
      R"({"agent": {"radius": 0.3}, "areas": [{"name": "Walkable"}, {"name": "Not Walkable"},
          {"name": "Mud", "cost": 3}]})"), "test", errors);
  ASSERT_TRUE(s) << errors.front();
  EXPECT_FLOAT_EQ(s->agentRadius, 0.3f);
  // A value left out of the JSON keeps its default.
  EXPECT_FLOAT_EQ(s->agentHeight, NavigationSettings{}.agentHeight);
  EXPECT_FLOAT_EQ(s->areas[2].cost, 3.0f);
  // The cases cover values out of range, a wrong type, too few areas, a repeated name, a missing
  // name and a cost below 1.
  for (const char* bad :
       {R"({"agent": {"radius": -1}})", R"({"agent": {"maxSlope": 95}})",
        R"({"build": {"tileSize": 300}})", R"({"agent": "big"})",
        R"({"areas": [{"name": "Only"}]})", R"({"areas": [{"name": "A"}, {"name": "A"}]})",
        R"({"areas": [{"name": "A"}, {"name": "B", "cost": 0.5}]})",
        R"({"areas": [{"name": "A"}, {"cost": 2}]})", R"({"build": {"cellSize": 0}})",
        // Cell counts beyond an int (the build would overflow).
        R"({"agent": {"radius": 1e30}})", R"({"agent": {"height": 1e30}})",
        R"({"agent": {"maxClimb": 1e30}})"}) {
    // Cleared for each case, so that the count shows one error for one bad value.
    errors.clear();
    EXPECT_FALSE(NavigationSettings::Read(nlohmann::json::parse(bad), "test", errors)) << bad;
    EXPECT_EQ(errors.size(), 1u) << bad;
  }
  // Settings made in code out of range are a mistake of the code.
  NavigationSettings made;
  made.cellSize = 0.0f;
  // Bad values from a file are returned as errors for the caller to report; the same values set in
  // code throw.
  EXPECT_THROW(made.Validate(), std::invalid_argument);
}

}  // namespace
}  // namespace engine
