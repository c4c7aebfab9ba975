#include "core/ui/CharacterThought.h"

#include <gtest/gtest.h>

#include "core/ui/MessagesUI.h"
#include "tests/core/ui/UiFixture.h"

namespace {

// The thought bubble of the message canvas (0.3 s pop, 2.5 s shown, 0.8 s
// fade).
class CharacterThoughtTest : public uitest::UiTest {
 protected:
  CharacterThoughtTest() {
    canvas = Spawn("MessageCanvas");
    Step();  // the canvas's first frame
    thought = canvas->GetComponent<MessagesUI>()->Thought();
  }

  std::string Shown() const { return thought->MessageText()->GetText(); }
  bool OnScreen() const { return thought->sceneObject().ActiveInHierarchy(); }
  // From the start of a thought to the bubble being free again.
  double Cycle() const { return thought->ShowTime() + thought->HideTime() * 1.2; }

  engine::SceneObject* canvas = nullptr;
  CharacterThought* thought = nullptr;
};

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
