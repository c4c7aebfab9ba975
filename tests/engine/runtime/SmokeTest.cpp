/*
 * Steps a bare engine three frames to see a component updated once in each, then destroys its
 * object and checks that one more frame leaves no root behind.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace {
struct Counter : engine::Component {
  int updates = 0;
  void Update() override { ++updates; }
};
}  // namespace

TEST(Smoke, UpdatesRun) {
  engine::Engine e;
  engine::ManualRunner r(e);
  auto* o = engine::SceneObject::Create("a");
  auto* c = o->AddComponent<Counter>();
  r.StepFrames(3, 0.1f);
  EXPECT_EQ(c->updates, 3);
  engine::Destroy(o);
  r.Step(0.1f);
  EXPECT_EQ(e.ActiveScene().RootCount(), 0);
}
