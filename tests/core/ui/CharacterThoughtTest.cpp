#include "core/ui/CharacterThought.h"

#include <gtest/gtest.h>

#include "tests/core/ui/ThoughtFixture.h"

namespace {

using CharacterThoughtTest = uitest::ThoughtTest;

TEST_F(CharacterThoughtTest, OneThoughtAtATimeAndTheOthersAreDropped) {
  ASSERT_NE(thought, nullptr);
  EXPECT_FALSE(OnScreen());
  thought->TryToShowMessage("I am cold.");
  const double start = Now();
  EXPECT_TRUE(OnScreen());
  thought->TryToShowMessage("I am hungry.");
  EXPECT_EQ(Shown(), "I am cold.");
  RunUntil(start, thought->ShowTime() + 0.1);
  thought->TryToShowMessage("I am thirsty.");  // while fading: still busy
  EXPECT_EQ(Shown(), "I am cold.");
  RunUntil(start, Cycle() + 0.05);
  EXPECT_FALSE(OnScreen());
  EXPECT_TRUE(thought->IsReadyToShow());
  // The dropped thoughts were not kept for later.
  RunUntil(Now(), Cycle());
  EXPECT_EQ(Shown(), "I am cold.");
  thought->TryToShowMessage("It is getting dark.");
  EXPECT_EQ(Shown(), "It is getting dark.");
}

}  // namespace
