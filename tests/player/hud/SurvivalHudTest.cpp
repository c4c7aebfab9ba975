// The need and health bars of the HUD, as the message canvas of the data
// holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/health/HealthController.h"
#include "player/health/HealthView.h"
#include "player/needs/Need.h"
#include "player/needs/NeedState.h"
#include "player/needs/NeedView.h"
#include "player/needs/NeedsView.h"
#include "tests/core/ui/UiFixture.h"

namespace {

engine::Color Hex(const std::string& text) {
  engine::Color c;
  EXPECT_TRUE(engine::Color::FromHex(text, c)) << text;
  return c;
}

class SurvivalHudTest : public uitest::UiTest {
 protected:
  SurvivalHudTest() {
    root = Spawn("MessageCanvas");
    panel = root->FindChild("Player Condition Panel");
    needs = panel->GetComponent<NeedsView>();
    health = panel->GetComponent<HealthView>();
    for (const auto& bar : needs->NeedsViews()) bars.push_back(bar.Get());
    Step();  // the bars' first frame
    for (NeedView* bar : bars) bar->SetEvents();
    health->SetEvents();
    NeedView::OnChangeNeed.Listen(this, [this](NeedType type, float v) { changes.push_back({type, v}); });
    NeedsView::OnDescriptionClick.Listen(this, [this](engine::Vec3, std::string text) { told.push_back(text); });
    HealthView::OnDescriptionClick.Listen(this, [this](engine::Vec3, std::string text) { told.push_back(text); });
  }
  ~SurvivalHudTest() override {
    NeedView::OnChangeNeed.RemoveAll(this);
    NeedsView::OnDescriptionClick.RemoveAll(this);
    HealthView::OnDescriptionClick.RemoveAll(this);
    for (NeedView* bar : bars) bar->ClearEvents();
    health->ClearEvents();
  }

  NeedView* Bar(NeedType type) const {
    for (NeedView* bar : bars) {
      if (bar->GetNeed()->Type() == type) return bar;
    }
    ADD_FAILURE() << "no bar";
    return nullptr;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (NeedView* bar : bars) shown.push_back(bar->sceneObject().ActiveSelf());
    return shown;
  }

  struct Change {
    NeedType type;
    float value;
  };
  engine::SceneObject* root = nullptr;
  engine::SceneObject* panel = nullptr;
  NeedsView* needs = nullptr;
  HealthView* health = nullptr;
  std::vector<NeedView*> bars;
  std::vector<Change> changes;
  std::vector<std::string> told;
};

TEST_F(SurvivalHudTest, TheFourBarsStandInTheTutorialsOrderWithTheirNeedsIcons) {
  ASSERT_EQ(bars.size(), 4u);
  const NeedType order[] = {NeedType::Temperature, NeedType::Hunger, NeedType::Thirst, NeedType::Energy};
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i]->GetNeed()->Type(), order[i]);
    const auto* icon = bars[i]->sceneObject().FindChild("Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->GetSprite(), bars[i]->GetNeed()->Icon());
    EXPECT_NE(icon->GetSprite(), nullptr);
  }
}

TEST_F(SurvivalHudTest, ABarMovesOnlyWhenItsNeedMovedMoreThanOnePerCent) {
  NeedView* bar = Bar(NeedType::Hunger);
  Need& hunger = *bar->GetNeed();
  hunger.Set(1.0f);
  hunger.Change(-0.01f);  // 0.99: within the step
  EXPECT_TRUE(changes.empty());
  EXPECT_FLOAT_EQ(bar->Filler()->FillAmount(), 1.0f);
  EXPECT_FALSE(bar->ArrowDown()->Enabled());
  hunger.Change(-0.005f);  // 0.985 from the drawn 1.0
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].type, NeedType::Hunger);
  EXPECT_FLOAT_EQ(changes[0].value, 0.985f);
  EXPECT_FLOAT_EQ(bar->Filler()->FillAmount(), 0.985f);
  EXPECT_TRUE(bar->ArrowDown()->Enabled());
  EXPECT_FALSE(bar->ArrowUp()->Enabled());
  // The down arrow shows in its own colour and fades out within a second.
  EXPECT_GT(bar->ArrowDown()->Alpha(), 0.9f);
  RunUntil(Now(), NeedView::ArrowsTimer + 0.1);
  EXPECT_FLOAT_EQ(bar->ArrowDown()->Alpha(), 0.0f);
  // Rising again flashes the up arrow.
  hunger.Change(0.2f);
  EXPECT_TRUE(bar->ArrowUp()->Enabled());
  EXPECT_FALSE(bar->ArrowDown()->Enabled());
  EXPECT_GT(bar->ArrowUp()->Alpha(), 0.9f);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(SurvivalHudTest, TheFillerColourComesFromTheScaleByTheNeedsShare) {
  struct Case {
    float value;
    int colors;
    int index;
  };
  const Case cases[] = {
      {1.0f, 5, 4}, {0.999f, 5, 4}, {0.2f, 5, 1}, {0.0f, 5, 0}, {0.5f, 2, 1}, {0.49f, 2, 0},
      // A need the tutorial set beyond its limits takes the end colours.
      {1.5f, 5, 4}, {-0.3f, 5, 0}, {NAN, 5, 4}, {0.5f, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NeedView::FillerColorIndex(c.value, c.colors), c.index) << c.value << " of " << c.colors;
  }
  // The data's bar: five colours, red when empty, green when full.
  NeedView* bar = Bar(NeedType::Thirst);
  bar->GetNeed()->Set(0.1f);
  const engine::Color low = bar->Filler()->GetColor();
  bar->GetNeed()->Set(1.0f);
  const engine::Color full = bar->Filler()->GetColor();
  EXPECT_GT(low.r, low.g);
  EXPECT_GT(full.g, full.r);
  // Set beyond full (the tutorial does not clamp): the last colour, no crash.
  bar->GetNeed()->Set(1.4f);
  EXPECT_EQ(bar->Filler()->GetColor(), full);
}

TEST_F(SurvivalHudTest, ATapShowsThePercentageForTwoSecondsAndAsksForTheDescription) {
  NeedView* bar = Bar(NeedType::Thirst);
  bar->GetNeed()->Set(0.905f);
  needs->OnNeedClick(2);
  EXPECT_EQ(bar->Counter()->GetText(), "90%");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Thirst. Drink to keep this bar from running out.");
  const double first = Now();
  RunUntil(first, 1.0);
  needs->OnNeedClick(2);  // a second tap keeps it up
  RunUntil(first, NeedView::CounterShowTime + 0.1);
  EXPECT_EQ(bar->Counter()->GetText(), "90%");
  RunUntil(first, 1.0 + NeedView::CounterShowTime + 0.1);
  EXPECT_EQ(bar->Counter()->GetText(), "");
  // A bar the view does not have is refused.
  needs->OnNeedClick(7);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(SurvivalHudTest, TheTutorialRevealsTheBarsStepByStep) {
  struct Case {
    NeedState state;
    std::vector<bool> shown;  // temperature, hunger, thirst, energy
  };
  const std::vector<Case> cases = {
      {NeedState::None, {false, false, false, false}},
      {NeedState::EnableTemperature, {true, false, false, false}},
      {NeedState::OnlyTemperature, {true, false, false, false}},
      {NeedState::EnableTemperatureAndFoodAndDrink, {true, true, true, false}},
      {NeedState::OnlyTempAndFoodAndDrink, {true, true, true, false}},
      {NeedState::EnableFull, {true, true, true, true}},
      {NeedState::Full, {true, true, true, true}},
  };
  needs->OnStartTutorial();
  health->OnStartTutorial();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(health->HealthBar()->ActiveSelf());
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::NameOf(c.state));
    TutorialUI::TutorialStateSetting setting;
    setting.Block.Needs = c.state;
    needs->OnUpdateTutorialState(setting);
    health->OnUpdateTutorialState(setting);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_FALSE(health->HealthBar()->ActiveSelf());
    if (c.state == NeedState::EnableTemperature) {
      EXPECT_FLOAT_EQ(Bar(NeedType::Temperature)->GetNeed()->CurrentValue(), 0.33f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Temperature)->Filler()->FillAmount(), 0.33f);
    }
    if (c.state == NeedState::EnableTemperatureAndFoodAndDrink) {
      EXPECT_FLOAT_EQ(Bar(NeedType::Temperature)->GetNeed()->CurrentValue(), 1.0f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Hunger)->GetNeed()->CurrentValue(), 0.85f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Thirst)->GetNeed()->CurrentValue(), 0.9f);
      EXPECT_FLOAT_EQ(Bar(NeedType::Thirst)->Filler()->FillAmount(), 0.9f);
    }
    if (c.state == NeedState::EnableFull) {
      EXPECT_FLOAT_EQ(Bar(NeedType::Energy)->GetNeed()->CurrentValue(), 0.5f);
    }
  }
  needs->OnFinishTutorial();
  health->OnFinishTutorial();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(health->HealthBar()->ActiveSelf());
}

TEST_F(SurvivalHudTest, TheHealthBarFollowsHealthInColoursFromLowThroughMediumToFull) {
  // The data's colours.
  const engine::Color low = Hex("#D93A2E");
  const engine::Color medium = Hex("#E8C93A");
  const engine::Color full = Hex("#5FC15A");
  struct Case {
    float value;
    engine::Color color;
  };
  const Case cases[] = {{1.0f, full},
                        {0.75f, engine::Color::Lerp(medium, full, 0.5f)},
                        {0.5f, medium},
                        {0.25f, engine::Color::Lerp(low, medium, 0.5f)},
                        {0.0f, low}};
  engine::Image* filler = health->Filler();
  for (const Case& c : cases) {
    HealthController::OnChange.Invoke(c.value);
    EXPECT_FLOAT_EQ(filler->FillAmount(), c.value);
    const engine::Color got = filler->GetColor();
    EXPECT_NEAR(got.r, c.color.r, 1e-4f) << c.value;
    EXPECT_NEAR(got.g, c.color.g, 1e-4f) << c.value;
    EXPECT_NEAR(got.b, c.color.b, 1e-4f) << c.value;
  }
  health->OnHealthViewClick();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("Health.", 0), 0u) << told[0];
  // Unsubscribed, the bar stays where it was.
  health->ClearEvents();
  HealthController::OnChange.Invoke(0.9f);
  EXPECT_FLOAT_EQ(filler->FillAmount(), 0.0f);
  health->SetEvents();
}

}  // namespace
