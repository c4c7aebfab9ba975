#include "player/needs/NeedThought.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalizationIDs.h"
#include "core/TimeSystem.h"
#include "tests/support/SurvivalWorld.h"

namespace {

// The thoughts of the survival test world, its clock stopped; real time is
// moved on by frames.
class NeedThoughtTest : public ::testing::Test {
 protected:
  NeedThoughtTest() {
    TimeSystem::Instance()->Pause();
    Wait(11.0f);  // past the first 10 s of the application
  }
  void Wait(float seconds) { w.world.Run().Step(seconds); }
  std::vector<std::string> Thoughts() const { return w.messages->Thoughts(); }
  static std::string Text(LocalizationIDs id) { return Localize(id); }

  testsupport::SurvivalWorld w;
};

TEST_F(NeedThoughtTest, FallingPastTwoLimitsAtOnceShowsOnlyTheLowerLine) {
  w.NeedOf(w.hunger).Set(0.6f);
  w.NeedOf(w.hunger).Set(0.2f);
  EXPECT_EQ(Thoughts(), std::vector<std::string>{Text(LocalizationIDs::Thought_ImHungry25)});
  Wait(11.0f);
  w.NeedOf(w.hunger).Set(0.3f);  // back between a quarter and a half: not after that fall
  w.NeedOf(w.hunger).Set(0.22f);
  EXPECT_EQ(Thoughts().size(), 2u);  // the half line, once
  EXPECT_EQ(Thoughts().back(), Text(LocalizationIDs::Thought_ImHungry50));
}

TEST_F(NeedThoughtTest, ExactlyAHalfNeitherShowsNorClears) {
  w.NeedOf(w.energy).Set(0.45f);
  ASSERT_EQ(Thoughts(), std::vector<std::string>{Text(LocalizationIDs::Thought_ImTired50)});
  Wait(11.0f);
  w.NeedOf(w.energy).Set(0.5f);
  w.NeedOf(w.energy).Set(0.45f);
  EXPECT_EQ(Thoughts().size(), 1u);  // the flag stayed set
  w.NeedOf(w.energy).Set(0.51f);     // above a half: cleared
  w.NeedOf(w.energy).Set(0.45f);
  EXPECT_EQ(Thoughts().size(), 2u);
}

TEST_F(NeedThoughtTest, TenSecondsBetweenLinesOfOneNeedButNotAcrossNeeds) {
  w.NeedOf(w.thirst).Set(0.4f);
  w.NeedOf(w.temperature).Set(0.04f);  // another need, same moment
  w.NeedOf(w.thirst).Set(0.2f);        // held back: within 10 s of the last thirst line
  EXPECT_EQ(Thoughts(), (std::vector<std::string>{Text(LocalizationIDs::Thought_ImDehydrated50),
                                                   Text(LocalizationIDs::Thought_ImFrozen5)}));
  Wait(5.0f);
  w.NeedOf(w.thirst).Set(0.19f);
  EXPECT_EQ(Thoughts().size(), 2u);
  Wait(6.0f);
  w.NeedOf(w.thirst).Set(0.18f);  // the first change after the 10 s
  EXPECT_EQ(Thoughts().back(), Text(LocalizationIDs::Thought_ImDehydrated25));
  Wait(11.0f);
  w.NeedOf(w.thirst).Set(0.0f);
  Wait(11.0f);
  w.NeedOf(w.thirst).Set(0.01f);  // the empty line only once
  EXPECT_EQ(Thoughts().size(), 4u);
  EXPECT_EQ(Thoughts().back(), Text(LocalizationIDs::Thought_ImDehydrated5));
}

TEST(NeedThought, TheFirstSecondsOfTheApplicationShowNothing) {
  testsupport::SurvivalWorld w;
  TimeSystem::Instance()->Pause();
  w.NeedOf(w.hunger).Set(0.1f);
  EXPECT_TRUE(w.messages->Thoughts().empty());
}

}  // namespace
