/*
 * Exercises the rule that a thought holds the screen for its whole cycle and that requests made
 * meanwhile are discarded, not queued. The shared fixture supplies the thought, the text shown and
 * the cycle length; the tests place requests at chosen moments of that cycle.
 */
#include "core/ui/CharacterThought.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/MessagesUI.h"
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
  // Just past ShowTime the hide has begun but Cycle() has not run out, so the next request must
  // still be refused.
  RunUntil(start, thought->ShowTime() + 0.1);
  thought->TryToShowMessage("I am thirsty.");  // while fading: still busy
  EXPECT_EQ(Shown(), "I am cold.");
  RunUntil(start, Cycle() + 0.05);
  EXPECT_FALSE(OnScreen());
  EXPECT_TRUE(thought->IsReadyToShow());
  // The dropped thoughts were not kept for later.
  RunUntil(Now(), Cycle());
  // A whole further cycle has passed, so a queued thought would have replaced this text by now.
  EXPECT_EQ(Shown(), "I am cold.");
  thought->TryToShowMessage("It is getting dark.");
  EXPECT_EQ(Shown(), "It is getting dark.");
}

TEST_F(CharacterThoughtTest, EachThoughtThatAppearsIsReportedOnceAndDroppedOnesAreNot) {
  std::vector<std::string> reported;
  // The callback holds a reference to the local vector, so it has to be removed before the test
  // returns.
  MessagesUI::OnShowText.Listen(this, std::function<void(const std::string&)>(
                                          [&](const std::string& t) { reported.push_back(t); }));
  thought->TryToShowMessage("I am cold.");
  const double start = Now();
  thought->TryToShowMessage("I am hungry.");  // dropped
  RunUntil(start, Cycle() + 0.05);
  thought->TryToShowMessage("It is getting dark.");
  MessagesUI::OnShowText.RemoveAll(this);
  EXPECT_EQ(reported, (std::vector<std::string>{"I am cold.", "It is getting dark."}));
}

}  // namespace
