/*
 * Checks the one tooltip that several HUD elements share, each raising its own static event with a
 * position and a text. A tap shows or moves the panel and starts a four-second wait before it
 * hides; closing the inventory hides it without that wait. The tests overlap these timings to see
 * that a newer tap wins over an older hide.
 */
#include "core/ui/DescriptionPanelUI.h"

#include <gtest/gtest.h>

#include "core/TimeRepresentation.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "inventory/ui/InventoryView.h"
#include "player/compass/Compass.h"
#include "player/health/HealthView.h"
#include "player/needs/NeedsView.h"
#include "tests/core/ui/UiFixture.h"

namespace {

// The panel pointer is fetched once, so it dangles after a test destroys the object; such a test
// has to ask the tooltip for it again.
class DescriptionPanelUITest : public uitest::UiTest {
 protected:
  DescriptionPanelUITest() {
    tooltip = Spawn("DescriptionPanel")->GetComponent<DescriptionPanelUI>();
    tooltip->SetEvents();
    panel = tooltip->DescriptionPanel();
  }
  ~DescriptionPanelUITest() override { tooltip->ClearEvents(); }

  std::string Text() const { return tooltip->DescriptionText()->GetText(); }

  DescriptionPanelUI* tooltip = nullptr;
  engine::SceneObject* panel = nullptr;
};

TEST_F(DescriptionPanelUITest, EveryHudElementsTapShowsItsText) {
  struct Case {
    const char* name;
    // The events belong to different classes, so each row wraps its own in a lambda. Those capture
    // nothing and therefore convert to this plain function pointer.
    void (*tap)(engine::Vec3, std::string);
  };
  const Case cases[] = {
      {"needs", [](engine::Vec3 p, std::string t) { NeedsView::OnDescriptionClick.Invoke(p, t); }},
      {"health", [](engine::Vec3 p, std::string t) { HealthView::OnDescriptionClick.Invoke(p, t); }},
      {"compass", [](engine::Vec3 p, std::string t) { Compass::OnDescriptionClick.Invoke(p, t); }},
      {"clock",
       [](engine::Vec3 p, std::string t) { TimeRepresentation::OnDescriptionClick.Invoke(p, t); }},
      {"coins", [](engine::Vec3 p, std::string t) {
         InventoryView::OnDescriptionMoneyPanelClick.Invoke(p, t);
       }},
  };
  float x = 100.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.tap(engine::Vec3(x, 200.0f, 0.0f), c.name);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Text(), c.name);
    EXPECT_FLOAT_EQ(panel->transform().Position().x, x);
    // Positions run from 100 to 500, so a panel left where the previous tap put it fails the next
    // check. It also stays open between rows, which makes the later taps reuse a visible panel.
    x += 100.0f;
    Step();
  }
}

TEST_F(DescriptionPanelUITest, ASecondTapMovesThePanelAndKeepsItFourSecondsFromThere) {
  NeedsView::OnDescriptionClick.Invoke(engine::Vec3(100, 200, 0), "Hunger");
  const double first = Now();
  RunUntil(first, DescriptionPanelUI::AnimationTime + 0.05);
  EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 1.0f);
  RunUntil(first, 2.0);
  HealthView::OnDescriptionClick.Invoke(engine::Vec3(700, 200, 0), "Health");
  const double second = Now();
  // No frame has run since the second tap, so the move is immediate and not animated.
  EXPECT_FLOAT_EQ(panel->transform().Position().x, 700.0f);
  // The first tap's hide comes and goes.
  RunUntil(first, 4.5);
  // The first tap's hide was due 4.0 s after it. The second tap came at about 2.0 s and pushes the
  // hide to about 6.0 s, so at 4.5 s the panel must still be at full size.
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 1.0f);
  EXPECT_EQ(Text(), "Health");
  // The second tap's hide.
  RunUntil(second, 4.0 + DescriptionPanelUI::AnimationTime + 0.1);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DescriptionPanelUITest, ClosingTheInventoryHidesItAtOnce) {
  InventoryView::OnDescriptionMoneyPanelClick.Invoke(engine::Vec3(100, 200, 0), "Coins");
  // Two frames after the tap the panel is still growing, so the close has to interrupt the show.
  Step(2);
  InventoryView::OnCloseInventory.Invoke();
  // Only the shrinking time is allowed here, so a hide that kept the four-second wait would fail.
  RunUntil(Now(), DescriptionPanelUI::AnimationTime + 0.05);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DescriptionPanelUITest, ATapDuringTheHideShowsThePanelAgain) {
  Compass::OnDescriptionClick.Invoke(engine::Vec3(100, 200, 0), "North");
  Step(2);
  tooltip->HideImmediately();
  Step(2);
  Compass::OnDescriptionClick.Invoke(engine::Vec3(100, 200, 0), "North");
  // One second leaves time for the interrupted hide to do harm, yet ends well before the new tap's
  // own hide at four seconds.
  RunUntil(Now(), 1.0);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 1.0f);
}

TEST_F(DescriptionPanelUITest, AfterClearEventsTapsAreIgnored) {
  tooltip->ClearEvents();
  NeedsView::OnDescriptionClick.Invoke(engine::Vec3(100, 200, 0), "Hunger");
  EXPECT_FALSE(panel->ActiveSelf());
  // Restores the subscription that the fixture's destructor removes.
  tooltip->SetEvents();
}

TEST_F(DescriptionPanelUITest, ATooltipWithoutItsPanelIgnoresTaps) {
  engine::Destroy(panel);
  Step();
  NeedsView::OnDescriptionClick.Invoke(engine::Vec3(100, 200, 0), "Hunger");
  // Five seconds go past the four-second hide, so the delayed part is also run without a panel.
  RunUntil(Now(), 5.0);
  InventoryView::OnCloseInventory.Invoke();
  Step(10);
  // The getter must report null for the destroyed object, not hand out the old pointer.
  EXPECT_EQ(tooltip->DescriptionPanel(), nullptr);
}

}  // namespace
