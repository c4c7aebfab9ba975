/*
 * Drives NavMeshAgent frame by frame in two settings. AgentOnMeshTest builds a real mesh with
 * walls and a pen, to check routes, obstacles and arrival by position. AgentTest uses the fake
 * navigation, where paths are scripted and queries are counted, to check speeds, stopping and
 * re-planning exactly. A destination is only a request: the path is asked for in the next step, so
 * tests step once before they look at it. MakeAgent, Arrived and kFrame serve both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/navigation/FakeNavigation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// The object is placed before the agent is added, because the agent looks for the mesh as it is
// added. An agent made off the mesh logs its warning inside this call, so a LogCapture has to
// exist before it.
NavMeshAgent* MakeAgent(const Vec3& at, float speed = 4.0f) {
  SceneObject* o = SceneObject::Create("Wolf");
  o->transform().SetPosition(at);
  auto* agent = o->AddComponent<NavMeshAgent>();
  agent->SetSpeed(speed);
  agent->SetAcceleration(20);
  agent->SetAngularSpeed(720);
  return agent;
}

// On the mesh, heights are within half a voxel (0.1 m) of the surface.
void ExpectAt(const Vec3& actual, const Vec3& expected) {
  // The ground distance is measured apart from the height, so the looser height tolerance does not
  // hide a sideways error.
  EXPECT_LT(math::Distance(Vec3(actual.x, 0, actual.z), Vec3(expected.x, 0, expected.z)), 0.05f);
  EXPECT_NEAR(actual.y, expected.y, 0.11f);
}

// True as well for an agent that is off the mesh, stopped or without a path, whose remaining
// distance is 0. That lets StepUntil end early when an agent gives up, so a test must still check
// the position to know that the target was reached.
bool Arrived(const NavMeshAgent& a) {
  return !a.PathPending() &&
         (!a.IsOnNavMesh() || a.IsStopped() || a.RemainingDistance() <= a.StoppingDistance());
}

// With the real navigation: a floor, a wall across it and a closed pen.
class AgentOnMeshTest : public ::testing::Test {
 protected:
  // The floor's top is at y = 0. The first wall covers z = -16 to 8 on a floor that reaches from
  // -20 to 20, so there is a way round at both ends. The boxes must exist before BuildNavMesh,
  // which reads the colliders of the scene.
  AgentOnMeshTest() : nav(engine.AddModule<NavigationWorld>()), run(engine) {
    Box(Vec3(0, -0.5f, 0), Vec3(40, 1, 40), Collider::kNavigationWalkable);
    Box(Vec3(0, 1, -4), Vec3(1, 2, 24), Collider::kNavigationNotWalkable);
    // Four walls 3 m from (12, 12) close the pen. Its inside is walkable floor, but no path leads
    // in.
    Box(Vec3(12, 1, 9), Vec3(6, 2, 0.6f), Collider::kNavigationNotWalkable);
    Box(Vec3(12, 1, 15), Vec3(6, 2, 0.6f), Collider::kNavigationNotWalkable);
    Box(Vec3(9, 1, 12), Vec3(0.6f, 2, 6), Collider::kNavigationNotWalkable);
    Box(Vec3(15, 1, 12), Vec3(0.6f, 2, 6), Collider::kNavigationNotWalkable);
    EXPECT_TRUE(nav.BuildNavMesh(engine.ActiveScene(), {}));
  }
  void Box(const Vec3& center, const Vec3& size, int area) {
    SceneObject* o = SceneObject::Create("Box");
    o->transform().SetPosition(center);
    auto* b = o->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetNavigationArea(area);
  }

  // Members are built in the order declared here: nav refers to a module inside engine and run
  // steps it, so engine has to come first.
  Engine engine;
  NavigationWorld& nav;
  ManualRunner run;
};

TEST_F(AgentOnMeshTest, ReachesATargetAroundAnObstacle) {
  NavMeshAgent* agent = MakeAgent(Vec3(-6, 0, 0));
  ASSERT_TRUE(agent->IsOnNavMesh());
  SceneObject* fire = SceneObject::Create("Fire");
  fire->transform().SetPosition(Vec3(-6, 0, 12));
  // The obstacle is added after the mesh was built and still has to shape the path, so this covers
  // carving into a finished mesh.
  auto* obstacle = fire->AddComponent<NavMeshObstacle>();
  obstacle->SetRadius(2.0f);

  const Vec3 target(-6, 0, 16);  // straight ahead, behind the fire
  ASSERT_TRUE(agent->SetDestination(target));
  EXPECT_TRUE(agent->PathPending());
  // Until the path is known the distance is infinite, so a pending agent cannot pass for one that
  // has arrived.
  EXPECT_TRUE(std::isinf(agent->RemainingDistance()));
  run.Step(kFrame);
  EXPECT_FALSE(agent->PathPending());
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_GT(agent->Path().corners.size(), 2u);

  float closest = std::numeric_limits<float>::max();
  ASSERT_TRUE(run.StepUntil(
      [&] {
        // The predicate runs between frames, which makes it the place to track the closest
        // approach over the whole walk.
        closest = std::min(closest, math::Distance(agent->transform().Position(), Vec3(-6, 0, 12)));
        return Arrived(*agent);
      },
      kFrame, 300));
  ExpectAt(agent->transform().Position(), target);
  EXPECT_GT(closest, 2.0f);  // it never crossed the fire
  EXPECT_EQ(agent->Velocity(), Vec3(0));
}

TEST_F(AgentOnMeshTest, ReportsPartialWhenItCannotReachAndStopsAtTheNearestPoint) {
  NavMeshAgent* agent = MakeAgent(Vec3(-6, 0, 0));
  ASSERT_TRUE(agent->SetDestination(Vec3(12, 0, 12)));  // inside the closed pen
  run.Step(kFrame);
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
  EXPECT_TRUE(agent->HasPath());
  ASSERT_TRUE(run.StepUntil([&] { return Arrived(*agent); }, kFrame, 400));
  // The pen's outer face is 3.3 m from its centre and the agent's radius adds 0.5, so the nearest
  // reachable point is about 3.8 m away, or about 5.4 m at a corner.
  const float d = math::Distance(agent->transform().Position(), Vec3(12, 0, 12));
  EXPECT_GT(d, 3.0f);
  EXPECT_LT(d, 6.0f);
}

// Its halt at the stopping distance reads as arrived (no rounding left over on a real path).
TEST_F(AgentOnMeshTest, AnAgentThatHaltsAtItsStoppingDistanceReadsAsArrived) {
  NavMeshAgent* agent = MakeAgent(Vec3(-14, 0, -14), 1.4f);
  agent->SetStoppingDistance(0.3f);
  // The targets are walked one after another by the same agent, so each leg starts where the last
  // one halted. 1500 frames are 50 s, or 70 m at 1.4 m/s; the longest leg, the last, is about 33
  // m.
  for (const Vec3& target : {Vec3(-3, 0, -14), Vec3(-8, 0, 10), Vec3(-14, 0, -14), Vec3(6, 0, 12)}) {
    ASSERT_TRUE(agent->SetDestination(target));
    ASSERT_TRUE(run.StepUntil([&] { return Arrived(*agent); }, kFrame, 1500)) << target.x << ", " << target.z;
    EXPECT_LE(agent->RemainingDistance(), agent->StoppingDistance());
    EXPECT_NEAR(math::Distance(agent->transform().Position(), target), 0.3f, 0.12f);
  }
}

TEST_F(AgentOnMeshTest, RePlansWhenAnObstacleAppearsOnItsWay) {
  NavMeshAgent* agent = MakeAgent(Vec3(-15, 0, 15), 3.0f);
  ASSERT_TRUE(agent->SetDestination(Vec3(-15, 0, -15)));
  // Ten frames at 3 m/s cover at most 1 m, so the agent is still far from z = 0 when the rock
  // appears there.
  run.StepFrames(10, kFrame);
  ASSERT_EQ(agent->Path().corners.size(), 2u);  // straight down the open side
  SceneObject* rock = SceneObject::Create("Rock");
  rock->transform().SetPosition(Vec3(-15, 0, 0));
  rock->AddComponent<NavMeshObstacle>()->SetRadius(1.5f);
  // One step is enough for both the carving and the new path; no new SetDestination is needed.
  run.Step(kFrame);
  EXPECT_GT(agent->Path().corners.size(), 2u);
  ASSERT_TRUE(run.StepUntil([&] { return Arrived(*agent); }, kFrame, 600));
  ExpectAt(agent->transform().Position(), Vec3(-15, 0, -15));
}

TEST_F(AgentOnMeshTest, AnObstacleCarvedUnderAnAgentPushesItOut) {
  NavMeshAgent* agent = MakeAgent(Vec3(-10, 0, 0));
  SceneObject* fire = SceneObject::Create("Fire");
  // The agent stands 0.3 m from the centre, well inside the 1.5 m that the obstacle carves with
  // the agent's radius added.
  fire->transform().SetPosition(Vec3(-10.3f, 0, 0));
  fire->AddComponent<NavMeshObstacle>()->SetRadius(1.0f);
  run.Step(kFrame);
  EXPECT_TRUE(agent->IsOnNavMesh());
  const Vec3 p = agent->transform().Position();
  EXPECT_GT(math::Distance(Vec3(p.x, 0, p.z), Vec3(-10.3f, 0, 0)), 1.4f);  // 1 + agent radius
  EXPECT_TRUE(agent->SetDestination(Vec3(-10, 0, 10)));
}

TEST_F(AgentOnMeshTest, AgentsOffTheMeshCannotBeSent) {
  LogCapture log;
  NavMeshAgent* agent = MakeAgent(Vec3(0, 10, 0));
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not close enough to the navigation mesh"));
  EXPECT_FALSE(agent->SetDestination(Vec3(5, 0, 5)));
  // Warp works for an agent that is off the mesh and puts it on the surface, here from 0.3 m
  // above.
  EXPECT_TRUE(agent->Warp(Vec3(5, 0.3f, 5)));
  EXPECT_TRUE(agent->IsOnNavMesh());
  ExpectAt(agent->transform().Position(), Vec3(5, 0, 5));
  // A warp to a place without mesh is refused and leaves the agent where it was.
  EXPECT_FALSE(agent->Warp(Vec3(100, 0, 100)));
  EXPECT_NEAR(agent->transform().Position().x, 5, 0.05f);
}

// With the fake navigation: the open plane, scripted paths.
class AgentTest : public ::testing::Test {
 protected:
  // No mesh is built here: the fake answers as an open plane until a test queues a path or sets a
  // script.
  AgentTest() : nav(engine.AddModule<FakeNavigation>()), run(engine) {}
  Engine engine;
  FakeNavigation& nav;
  ManualRunner run;
};

TEST_F(AgentTest, FollowsAScriptedPathAndStopsAtTheStoppingDistance) {
  NavMeshAgent* agent = MakeAgent(Vec3(0));
  agent->SetStoppingDistance(1.0f);
  nav.QueuePath(FakeNavigation::MakePath({Vec3(0), Vec3(0, 0, 5), Vec3(5, 0, 5)},
                                         NavMeshPathStatus::PathComplete));
  ASSERT_TRUE(agent->SetDestination(Vec3(5, 0, 5)));
  EXPECT_EQ(nav.AgentCount(), 1);
  run.Step(kFrame);
  ASSERT_EQ(nav.PathQueries().size(), 1u);
  EXPECT_EQ(nav.PathQueries()[0].to, Vec3(5, 0, 5));
  // The two legs are 5 m each. The first frame covers only about 0.02 m at an acceleration of 20,
  // so nearly 10 m remain.
  EXPECT_NEAR(agent->RemainingDistance(), 10.0f, 0.1f);
  ASSERT_TRUE(run.StepUntil([&] { return Arrived(*agent); }, kFrame, 200));
  EXPECT_NEAR(math::Distance(agent->transform().Position(), Vec3(5, 0, 5)), 1.0f, 0.01f);
  // With 1 m left on the second leg the agent halts near (4, 0, 5). A shortcut across the corner
  // would end at a smaller z.
  EXPECT_NEAR(agent->transform().Position().z, 5.0f, 0.01f);  // went round the corner
  // Facing its motion (+X) after turning at the corner.
  EXPECT_GT(agent->transform().Forward().x, 0.99f);
  EXPECT_EQ(agent->Velocity(), Vec3(0));
}

TEST_F(AgentTest, AcceleratesAndBrakes) {
  NavMeshAgent* agent = MakeAgent(Vec3(0), 5.0f);
  agent->SetAcceleration(10);
  agent->SetDestination(Vec3(0, 0, 20));
  run.Step(kFrame);
  // One frame adds 10 / 30, about 0.33 m/s. Full speed takes 15 frames, so the 30 that follow end
  // well past it, and with most of the 20 m still to go.
  EXPECT_NEAR(math::Magnitude(agent->Velocity()), 10 * kFrame, 1e-3f);
  run.StepFrames(30, kFrame);
  EXPECT_NEAR(math::Magnitude(agent->Velocity()), 5.0f, 1e-3f);
  agent->SetStopped(true);
  run.Step(kFrame);
  // Stopping brakes at the same rate as starting: from 5 to about 4.67 m/s in the first frame, and
  // to rest after 15.
  EXPECT_NEAR(math::Magnitude(agent->Velocity()), 5.0f - 10 * kFrame, 1e-3f);
  run.StepFrames(20, kFrame);
  EXPECT_EQ(agent->Velocity(), Vec3(0));
  EXPECT_TRUE(agent->HasPath());
  const float z = agent->transform().Position().z;
  run.StepFrames(5, kFrame);
  EXPECT_FLOAT_EQ(agent->transform().Position().z, z);
  // A stopped agent keeps its path, so clearing the flag is enough to go on to the old
  // destination.
  agent->SetStopped(false);
  ASSERT_TRUE(run.StepUntil([&] { return Arrived(*agent); }, kFrame, 200));
  EXPECT_NEAR(agent->transform().Position().z, 20.0f, 1e-3f);
}

TEST_F(AgentTest, ResetSetPathAndInvalidAnswers) {
  NavMeshAgent* agent = MakeAgent(Vec3(0));
  // The answer has to be queued before the step, as that is when the agent asks.
  nav.QueuePath(FakeNavigation::MakePath({}, NavMeshPathStatus::PathInvalid));
  agent->SetDestination(Vec3(9, 0, 0));
  run.Step(kFrame);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(Arrived(*agent));  // nothing to do
  EXPECT_EQ(agent->transform().Position(), Vec3(0));

  NavMeshPath path =
      FakeNavigation::MakePath({Vec3(0), Vec3(3, 0, 0)}, NavMeshPathStatus::PathPartial);
  // A path handed over directly is in use at once, with no pending frame and no query.
  ASSERT_TRUE(agent->SetPath(path));
  EXPECT_FALSE(agent->PathPending());
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
  run.StepFrames(5, kFrame);
  EXPECT_GT(agent->transform().Position().x, 0.1f);
  agent->ResetPath();
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->RemainingDistance(), 0.0f);
  // A path without corners is refused.
  EXPECT_FALSE(agent->SetPath(NavMeshPath{}));
}

TEST_F(AgentTest, MovingTheTransformOrChangingTheMeshReplans) {
  NavMeshAgent* agent = MakeAgent(Vec3(0));
  agent->SetDestination(Vec3(0, 0, 10));
  run.StepFrames(3, kFrame);
  // Three frames, one query: an undisturbed agent keeps the path it has.
  ASSERT_EQ(nav.PathQueries().size(), 1u);
  agent->transform().SetPosition(Vec3(20, 0, 0));
  run.Step(kFrame);
  ASSERT_EQ(nav.PathQueries().size(), 2u);
  // The new query starts from where the transform was put, so the agent takes over an outside move
  // instead of going back.
  EXPECT_EQ(nav.PathQueries()[1].from, Vec3(20, 0, 0));
  nav.ChangeMesh();
  run.Step(kFrame);
  EXPECT_EQ(nav.PathQueries().size(), 3u);
  // Off the mesh after a change: the agent stops and reports it.
  nav.SetSampleScript([](const Vec3&, float, int) { return std::optional<NavMeshHit>(); });
  // The script is set before the change, so when the agent looks for its place on the new mesh it
  // finds none.
  nav.ChangeMesh();
  run.Step(kFrame);
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_TRUE(Arrived(*agent));
}

TEST_F(AgentTest, DisabledAndDestroyedAgentsLeaveTheNavigation) {
  NavMeshAgent* agent = MakeAgent(Vec3(0));
  agent->SetDestination(Vec3(5, 0, 0));
  // Disabling takes the agent out at once and drops its path, without waiting for a step.
  agent->SetEnabled(false);
  EXPECT_EQ(nav.AgentCount(), 0);
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->HasPath());
  run.StepFrames(5, kFrame);
  EXPECT_EQ(agent->transform().Position(), Vec3(0));
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->IsOnNavMesh());
  // The count is read after a step, once the destroyed object has been dealt with.
  Destroy(&agent->sceneObject());
  run.Step(kFrame);
  EXPECT_EQ(nav.AgentCount(), 0);
}

TEST(AgentBeforeTheMesh, JoinsTheMeshOnceItIsBuilt) {
  Engine e;
  NavigationWorld& nav = e.AddModule<NavigationWorld>();
  ManualRunner run(e);
  SceneObject* floor = SceneObject::Create("Floor");
  floor->transform().SetPosition(Vec3(0, -0.5f, 0));
  auto* box = floor->AddComponent<BoxCollider>();
  box->SetSize(Vec3(10, 1, 10));
  box->SetNavigationArea(Collider::kNavigationWalkable);
  LogCapture log;
  NavMeshAgent* agent = MakeAgent(Vec3(1, 0.2f, 1));
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // no mesh yet: nothing to warn about
  ASSERT_TRUE(nav.BuildNavMesh(e.ActiveScene(), {}));
  // The build itself does not touch the agent; it joins in the next step and is set down from 0.2
  // m onto the surface.
  run.Step(kFrame);
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_NEAR(agent->transform().Position().y, 0.0f, 0.11f);
}

// Without a navigation module the agent can still be created: it warns, stays off the mesh and
// refuses destinations.
TEST(AgentWithoutNavigation, WarnsAndStaysOffTheMesh) {
  Engine e;
  LogCapture log;
  NavMeshAgent* agent = MakeAgent(Vec3(0));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no navigation"));
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(Vec3(1, 0, 0)));
}

}  // namespace
}  // namespace engine
