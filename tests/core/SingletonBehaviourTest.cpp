/*
 * Exercises how a singleton component claims its instance, turns away a duplicate and gives up the
 * place once its scene is unloaded. Each test runs on a bare engine of its own, without booting
 * the game.
 */
#include "core/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"

namespace {

struct Solo : SingletonBehaviour<Solo> {
  int inits = 0;
  void AfterInit() override { ++inits; }
};

TEST(SingletonBehaviour, FirstBecomesTheInstanceADuplicateDestroysItsObject) {
  engine::Engine e;
  engine::ManualRunner run(e);
  Solo* first = engine::SceneObject::Create("first")->AddComponent<Solo>();
  // Held through a Ref, which turns false once its object is destroyed, so the check below touches
  // no dead pointer.
  engine::Ref<engine::SceneObject> second(engine::SceneObject::Create("second"));
  second->AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  EXPECT_FALSE(second);  // destroyed at once as far as anyone can tell
  run.Step(0.1f);
  EXPECT_EQ(e.ActiveScene().RootCount(), 1);
}

TEST(SingletonBehaviour, AnInstanceWhoseSceneWentAwayCountsAsNone) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::SceneObject::Create("old")->AddComponent<Solo>();
  engine::Scene& old = e.ActiveScene();
  engine::Scene& next = e.CreateScene("Next");
  // Switched before the unload, so the old scene is no longer the active one when it goes.
  e.SetActiveScene(next);
  e.UnloadScene(old);  // nobody called ClearInstance
  EXPECT_EQ(Solo::Instance(), nullptr);
  Solo* fresh = engine::SceneObject::Create("new")->AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(), fresh);
  EXPECT_EQ(fresh->inits, 1);
  Solo::ClearInstance();
  EXPECT_EQ(Solo::Instance(), nullptr);
}

}  // namespace
