#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/navigation/FakeNavigation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

TEST(FakeNavigation, AnswersFromTheQueueThenTheScriptThenTheOpenPlane) {
  Engine e;
  FakeNavigation& fake = e.AddModule<FakeNavigation>();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vec3(0), Vec3(3, 0, 4), NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // The straight line over 3 and 4 metres has length 5.
  EXPECT_FLOAT_EQ(path.Length(), 5.0f);

  fake.QueuePath(
      FakeNavigation::MakePath({Vec3(0), Vec3(1, 0, 0)}, NavMeshPathStatus::PathPartial));
  fake.SetPathScript([](const Vec3& from, const Vec3&, int) {
    return FakeNavigation::MakePath({from}, NavMeshPathStatus::PathInvalid);
  });
  // The queued path wins although a script is set. This query uses it up, so the same call below
  // reaches the script.
  ASSERT_TRUE(NavMesh::CalculatePath(Vec3(0), Vec3(9, 0, 0), 1 << 2, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  EXPECT_FALSE(NavMesh::CalculatePath(Vec3(0), Vec3(9, 0, 0), 1 << 2, path));
  EXPECT_TRUE(path.corners.empty());  // an invalid answer carries no corners
  // The open plane query counts too, which makes the queued one index 1.
  ASSERT_EQ(fake.PathQueries().size(), 3u);
  EXPECT_EQ(fake.PathQueries()[1].areaMask, 1 << 2);

  auto hit = NavMesh::SamplePosition(Vec3(2, 3, 4), 5, NavMesh::kAllAreas);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->position, Vec3(2, 3, 4));
  // The script drops a point to y = 0 and gives its old height as the distance, and finds nothing
  // beyond x = 10.
  fake.SetSampleScript([](const Vec3& p, float, int) -> std::optional<NavMeshHit> {
    if (p.x > 10) return std::nullopt;
    return NavMeshHit{Vec3(p.x, 0, p.z), p.y, 1};
  });
  EXPECT_FALSE(NavMesh::SamplePosition(Vec3(11, 0, 0), 5, NavMesh::kAllAreas));
  EXPECT_EQ(NavMesh::SamplePosition(Vec3(1, 2, 3), 5, NavMesh::kAllAreas)->position, Vec3(1, 0, 3));
  EXPECT_EQ(fake.SampleQueries().size(), 3u);

  EXPECT_TRUE(NavMesh::BuildForScene(e.ActiveScene()));
  ASSERT_EQ(fake.Builds().size(), 1u);
  EXPECT_EQ(fake.Builds()[0], e.ActiveScene().Name());
  EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
}

TEST(NavMesh, QueriesWithoutANavigationModuleFindNothing) {
  Engine e;
  LogCapture log;
  NavMeshPath path;
  // The path starts with a corner in it to show that a failed query clears what the caller passed
  // in.
  path.corners.push_back(Vec3(1));
  EXPECT_FALSE(NavMesh::CalculatePath(Vec3(0), Vec3(1), -1, path));
  EXPECT_TRUE(path.corners.empty());
  EXPECT_FALSE(NavMesh::SamplePosition(Vec3(0), 1, -1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "without a navigation module"));
  EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), -1);
}

}  // namespace
}  // namespace engine
