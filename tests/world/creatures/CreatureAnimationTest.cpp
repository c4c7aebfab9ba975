// The animation a creature plays by its locomotion state and at its death.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/creatures/AIAnimator.h"
#include "world/creatures/AIMovementController.h"

namespace {

using engine::Vec3;

class CreatureAnimationTest : public testsupport::CreatureWorld {
 protected:
  // A rabbit whose list of animations leaves out the Attack state.
  AnimalController* Rabbit() {
    engine::SceneObject* o = world.Build(R"({"template": "Rabbit", "position": [0, 0, 0], "overrides": [
        {"type": "AIAnimator", "fields": {"stateAnimationList": [
          {"State": "Idle", "Data": {"Name": "Idle", "Speed": 1}},
          {"State": "Walk", "Data": {"Name": "Walk", "Speed": 1.5}},
          {"State": "Run", "Data": {"Name": "Gallop", "Speed": 2}}]}}]})");
    eventful.emplace_back(o);
    return o->GetComponent<AnimalController>();
  }
};

TEST_F(CreatureAnimationTest, EachStatePlaysItsAnimationAtItsSpeedAndAMissingOneKeepsTheCurrent) {
  Ground();
  AnimalController* rabbit = Rabbit();
  Frames(2);
  SetEvents();
  auto* movement = rabbit->GetComponent<AIMovementController>();
  auto* animator = rabbit->GetComponent<engine::Animator>();
  engine::LogCapture log;
  movement->SetState(MovementState::Walk);
  EXPECT_TRUE(animator->IsInState("Walk"));
  EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
  // The same state set again plays it again from its start.
  Seconds(0.4f);
  EXPECT_GT(animator->StateTime(), 0.3f);
  movement->SetState(MovementState::Walk);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
  // A state without an animation in the list, and a listed name the animator lacks.
  movement->SetState(MovementState::Attack);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Аниматор Rabbit не содержит состояние Attack!"), 1);
  EXPECT_TRUE(animator->IsInState("Walk"));
  movement->SetState(MovementState::Run);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Аниматор Rabbit не содержит состояние Gallop!"), 1);
  EXPECT_TRUE(animator->IsInState("Walk"));
  EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
  EXPECT_THROW(movement->SetState(static_cast<MovementState>(4)), std::out_of_range);

  // Dead: the death animation, and no later state replaces it.
  rabbit->Body()->Hit(100.0f, nullptr, nullptr);
  EXPECT_TRUE(animator->IsInState("Death"));
  movement->SetState(MovementState::Walk);
  EXPECT_TRUE(animator->IsInState("Death"));
}

}  // namespace
