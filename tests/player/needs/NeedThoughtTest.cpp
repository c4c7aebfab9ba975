#include "player/needs/NeedThought.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LocalizationIDs.h"
#include "core/TimeSystem.h"
#include "core/ui/CharacterThought.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/SurvivalWorld.h"

namespace {

// The thoughts of the survival test world, seen in the message canvas's
// bubble (on screen for about 3 s; it drops a thought that comes while it
// is busy, so the tests let it finish before the next line is due). The
// clock is stopped: only the tests change the needs.
class NeedThoughtTest : public ::testing::Test {
 protected:
  NeedThoughtTest() {
    TimeSystem::Instance()->Pause();
    Wait(11.0f);  // past the first 10 s of the application
  }
  void Wait(float seconds) { w.world.Run().StepSeconds(seconds, 0.1f); }
  // The line on screen, or "" when the bubble is hidden.
  std::string Bubble() const {
    CharacterThought* thought = w.messages->Thought();
    if (!thought || !thought->sceneObject().ActiveInHierarchy()) return "";
    return thought->MessageText()->GetText();
  }
  static std::string Line(LocalizationIDs id) { return Localize(id); }

  testsupport::SurvivalWorld w;
};

TEST_F(NeedThoughtTest, FallingPastTwoLimitsAtOnceShowsOnlyTheLowerLine) {
  w.NeedOf(w.hunger).Set(0.6f);
  w.NeedOf(w.hunger).Set(0.2f);
  EXPECT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImHungry25));
  Wait(11.0f);
  w.NeedOf(w.hunger).Set(0.15f);  // falling on: no half line for this fall
  EXPECT_EQ(Bubble(), "");
  w.NeedOf(w.hunger).Set(0.3f);  // back between a quarter and a half: the half line
  EXPECT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImHungry50));
}

TEST_F(NeedThoughtTest, ExactlyAHalfNeitherShowsNorClears) {
  w.NeedOf(w.energy).Set(0.45f);
  ASSERT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImTired50));
  Wait(11.0f);
  w.NeedOf(w.energy).Set(0.5f);
  EXPECT_EQ(Bubble(), "");
  w.NeedOf(w.energy).Set(0.45f);
  EXPECT_EQ(Bubble(), "");        // the flag stayed set
  w.NeedOf(w.energy).Set(0.51f);  // above a half: cleared
  w.NeedOf(w.energy).Set(0.45f);
  EXPECT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImTired50));
}

TEST_F(NeedThoughtTest, TenSecondsBetweenLinesOfOneNeedButNotAcrossNeeds) {
  w.NeedOf(w.thirst).Set(0.4f);
  EXPECT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImDehydrated50));
  Wait(4.5f);
  w.NeedOf(w.thirst).Set(0.2f);  // held back: 4.5 s after the last thirst line
  EXPECT_EQ(Bubble(), "");
  w.NeedOf(w.temperature).Set(0.04f);  // another need is not held back
  EXPECT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImFrozen5));
  Wait(4.5f);
  w.NeedOf(w.thirst).Set(0.19f);  // 9 s: still held back, and not marked shown
  EXPECT_EQ(Bubble(), "");
  Wait(1.5f);
  w.NeedOf(w.thirst).Set(0.18f);  // the first change after the 10 s
  EXPECT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImDehydrated25));
  Wait(11.0f);
  w.NeedOf(w.thirst).Set(0.0f);
  EXPECT_EQ(Bubble(), Line(LocalizationIDs::Thought_ImDehydrated5));
  Wait(11.0f);
  w.NeedOf(w.thirst).Set(0.01f);  // the empty line comes once
  EXPECT_EQ(Bubble(), "");
}

TEST(NeedThought, TheFirstSecondsOfTheApplicationShowNothing) {
  testsupport::SurvivalWorld w;
  TimeSystem::Instance()->Pause();
  w.NeedOf(w.hunger).Set(0.1f);
  CharacterThought* thought = w.messages->Thought();
  ASSERT_NE(thought, nullptr);
  EXPECT_FALSE(thought->sceneObject().ActiveInHierarchy());
}

}  // namespace
