/*
 * Checks the movement of the message bubble: it grows to full size, fades while it rises, and is
 * put back exactly as it was when the cycle ends. Position and colours are saved before the first
 * message, so the final state is compared with the untouched one.
 */
#include "core/ui/MainMessage.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/core/ui/ThoughtFixture.h"

namespace {

using MainMessageTest = uitest::ThoughtTest;

TEST_F(MainMessageTest, TheBubbleFadesAsItRisesAndComesBackAsItWas) {
  engine::Image* panel = thought->BackgroundPanel();
  engine::Text* text = thought->MessageText();
  const engine::Vec3 home = panel->transform().LocalPosition();
  const engine::Color panelColor = panel->GetColor();
  const engine::Color textColor = text->GetColor();

  thought->TryToShowMessage("Wolves nearby.");
  const double start = Now();
  RunUntil(start, 0.35);
  EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 1.0f);
  RunUntil(start, thought->ShowTime() + thought->HideTime() + 0.1);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(text->Alpha(), 0.0f);
  // The rise is 5% of the screen height, for example 54 units on a height of 1080.
  const float rise = 0.05f * static_cast<float>(engine::Screen::Height());
  EXPECT_NEAR(panel->transform().LocalPosition().y, home.y + rise, 1e-3);

  RunUntil(start, Cycle() + 0.05);
  // Compared exactly, because even a small remainder would add up and let the bubble drift with
  // every message.
  EXPECT_EQ(panel->transform().LocalPosition(), home);
  EXPECT_EQ(panel->GetColor(), panelColor);
  EXPECT_EQ(text->GetColor(), textColor);
}

TEST_F(MainMessageTest, ABubbleWithoutItsTextStillRunsItsCycle) {
  engine::Destroy(&thought->MessageText()->sceneObject());
  Step();
  thought->TryToShowMessage("Lost words.");
  RunUntil(Now(), Cycle() + 0.05);
  EXPECT_TRUE(thought->IsReadyToShow());
  thought->TryToShowMessage("Again.");
  // With no text left to read, the busy state is the only sign that a second cycle has started.
  EXPECT_FALSE(thought->IsReadyToShow());
}

}  // namespace
