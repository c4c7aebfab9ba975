/*
 * Runs NavMeshAgentTest on a bare engine with fake navigation and checks that each frame passes
 * its marker's position to the agent on the same object.
 */
#include <gtest/gtest.h>

#include "core/NavMeshAgentTest.h"
#include "engine/navigation/FakeNavigation.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"

namespace {

TEST(NavMeshAgentTestTest, SendsItsAgentToTheMarkerEveryFrame) {
  engine::Engine engine;
  engine.AddModule<engine::FakeNavigation>();  // an open plane: every destination is reachable
  engine::ManualRunner run(engine);
  engine::Transform& marker = engine::SceneObject::Create("Marker")->transform();
  marker.SetPosition(engine::Vec3(3, 0, 4));
  engine::SceneObject* walker = engine::SceneObject::Create("Walker");
  auto* agent = walker->AddComponent<engine::NavMeshAgent>();
  auto* test = walker->AddComponent<NavMeshAgentTest>();
  test->SetMovePositionTransform(&marker);
  run.Step(0.02f);
  EXPECT_EQ(agent->Destination(), engine::Vec3(3, 0, 4));
  // Moving the marker after a frame shows that its position is read anew, not just when the marker
  // is set.
  marker.SetPosition(engine::Vec3(-1, 0, 2));
  run.Step(0.02f);
  EXPECT_EQ(agent->Destination(), engine::Vec3(-1, 0, 2));

  // Without an agent on its object, or without a marker, it does nothing.
  engine::SceneObject* lonely = engine::SceneObject::Create("Lonely");
  lonely->AddComponent<NavMeshAgentTest>()->SetMovePositionTransform(&marker);
  walker->AddComponent<NavMeshAgentTest>();  // no marker
  // The walker's first component and the lonely one still refer to the marker when it is
  // destroyed; the agent must keep its last destination, (-1, 0, 2).
  engine::Destroy(&marker.sceneObject());
  run.Step(0.02f);
  run.Step(0.02f);
  EXPECT_EQ(agent->Destination(), engine::Vec3(-1, 0, 2));
}

}  // namespace
