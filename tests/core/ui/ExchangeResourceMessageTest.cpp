/*
 * Tests a single resource pop-up taken straight from the object pool, without the manager's queue.
 * Showing it sets a signed count, a colour for gain or loss and the icon, and reports the text; it
 * then fades and goes back to the pool by itself. The colours are checked twice, first relative to
 * each other and then against the values in the template's data file.
 */
#include "core/ui/ExchangeResourceMessage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/MessagesUI.h"
#include "engine/data/ObjectPool.h"
#include <nlohmann/json.hpp>
#include "tests/core/ui/UiFixture.h"

namespace {

class ExchangeResourceMessageTest : public uitest::UiTest {
 protected:
  // Spawns with a null parent, so the pop-up is on no message canvas and nothing but the test
  // tells it to show.
  ExchangeResourceMessage* SpawnPopUp() {
    const engine::Template* original =
        engine::DataLibrary::Current().FindTemplate("ResourceMessage");
    engine::SceneObject* copy = engine::ObjectPool::Current().Spawn(*original, nullptr);
    return copy->GetComponent<ExchangeResourceMessage>();
  }
};

TEST_F(ExchangeResourceMessageTest, TheCountIsSignedAndColouredByGainOrLoss) {
  struct Case {
    int count;
    const char* text;
    bool loss;
  };
  // Zero counts as a gain: it gets a plus sign and the positive colour.
  const Case cases[] = {{-3, "-3", true}, {0, "+0", false}, {12, "+12", false}};
  const auto icon = std::make_shared<engine::Sprite>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Two sample pop-ups with counts 1 and -1 provide the reference colours, so the table needs to
    // say only which of them applies.
    ExchangeResourceMessage* gain = SpawnPopUp();
    ExchangeResourceMessage* loss = SpawnPopUp();
    gain->TryToShowMessage(icon, 1);
    loss->TryToShowMessage(icon, -1);
    const engine::Color positive = gain->ItemCount()->GetColor();
    const engine::Color negative = loss->ItemCount()->GetColor();
    // If both colours were equal, the comparison below would pass for any count, so the test stops
    // here.
    ASSERT_NE(positive, negative);

    ExchangeResourceMessage* popup = SpawnPopUp();
    popup->TryToShowMessage(icon, c.count);
    EXPECT_EQ(popup->ItemCount()->GetText(), c.text);
    EXPECT_EQ(popup->ItemCount()->GetColor(), c.loss ? negative : positive);
    EXPECT_EQ(popup->ItemIcon()->GetSprite(), icon);
    EXPECT_EQ(popup->ItemIcon()->GetColor(), engine::Color::White());
    EXPECT_FALSE(popup->IsReadyToShow());
  }
}

// A colour of the pop-up's template as authored ("#RRGGBB"), read from the
// file itself rather than from what the game made of it.
engine::Color AuthoredColour(const char* field) {
  std::ifstream in(std::string(FROSTBOUND_DATA_DIR) + "/templates/ui/ResourceMessage.json");
  // The last two arguments make malformed data throw and let the parser skip comments in the file.
  const nlohmann::json entry = nlohmann::json::parse(in, nullptr, true, true);
  for (const auto& component : entry["components"]) {
    if (component["type"] != "ExchangeResourceMessage") continue;
    const std::string hex = component["fields"][field].get<std::string>();
    // Reads two hex digits at the given offset; offset 0 is the "#". "#FF8000" gives 255, 128 and
    // 0, that is 1.0, about 0.502 and 0.0. Alpha is not part of the text and is set to 1.
    const auto channel = [&](size_t at) {
      return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return engine::Color{channel(1), channel(3), channel(5), 1.0f};
  }
  // Reached when no component of the wanted type is listed. The failure is recorded and a colour
  // is still returned, so the caller runs on.
  ADD_FAILURE() << "the template has no " << field;
  return engine::Color::Clear();
}

// The tolerance is below one colour step, 1/255 or about 0.0039, so a channel that is off by one
// is still caught. Alpha is left out of the comparison.
void ExpectColourNear(const engine::Color& seen, const engine::Color& wanted) {
  EXPECT_NEAR(seen.r, wanted.r, 1e-3f);
  EXPECT_NEAR(seen.g, wanted.g, 1e-3f);
  EXPECT_NEAR(seen.b, wanted.b, 1e-3f);
}

TEST_F(ExchangeResourceMessageTest, GainsAndLossesTakeTheTemplatesColours) {
  const auto icon = std::make_shared<engine::Sprite>();
  ExchangeResourceMessage* gain = SpawnPopUp();
  gain->TryToShowMessage(icon, 4);
  ExpectColourNear(gain->ItemCount()->GetColor(), AuthoredColour("_positiveColor"));
  ExchangeResourceMessage* loss = SpawnPopUp();
  loss->TryToShowMessage(icon, -4);
  ExpectColourNear(loss->ItemCount()->GetColor(), AuthoredColour("_negativeColor"));
}

TEST_F(ExchangeResourceMessageTest, AShownPopUpReportsItsCountAndIcon) {
  std::vector<std::string> reported;
  MessagesUI::OnShowText.Listen(this, std::function<void(const std::string&)>(
                                          [&](const std::string& t) { reported.push_back(t); }));
  auto wood = std::make_shared<engine::Sprite>();
  wood->name = "Wood";
  SpawnPopUp()->TryToShowMessage(wood, 3);
  SpawnPopUp()->TryToShowMessage(nullptr, -2);
  MessagesUI::OnShowText.RemoveAll(this);
  // The sprite's name follows the count after a space; without an icon the count stands alone,
  // with no trailing space.
  EXPECT_EQ(reported, (std::vector<std::string>{"+3 Wood", "-2"}));
}

TEST_F(ExchangeResourceMessageTest, TheIconAndCountFadeAndThePopUpReturnsToThePool) {
  ExchangeResourceMessage* popup = SpawnPopUp();
  // Read before the first show, as the reference for the state the pop-up must have when it is
  // taken from the pool again.
  const float panelAlpha = popup->BackgroundPanel()->Alpha();
  popup->TryToShowMessage(nullptr, 4);
  const double start = Now();
  RunUntil(start, popup->ShowTime() + popup->HideTime() + 0.1);
  EXPECT_FLOAT_EQ(popup->ItemIcon()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(popup->ItemCount()->Alpha(), 0.0f);
  // The return time counts from the show, not from the end of the fade, so the same start is used
  // for both waits.
  RunUntil(start, ExchangeResourceMessage::ReturnToPoolTime + 0.05);
  EXPECT_FALSE(popup->sceneObject().ActiveSelf());
  // Getting the same object back is what makes the checks below a test of reuse and not of a fresh
  // copy.
  EXPECT_EQ(SpawnPopUp(), popup);
  // Taken again, it starts as new.
  EXPECT_FLOAT_EQ(popup->BackgroundPanel()->Alpha(), panelAlpha);
  popup->TryToShowMessage(nullptr, 5);
  // The fade left both alphas at 0, so a pop-up that was not reset would be shown invisible.
  EXPECT_FLOAT_EQ(popup->ItemCount()->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(popup->ItemIcon()->Alpha(), 1.0f);
}

TEST_F(ExchangeResourceMessageTest, APopUpWhoseIconIsGoneStillRunsAndReturns) {
  ExchangeResourceMessage* popup = SpawnPopUp();
  // The icon is one of the parts that fade, so its loss must not stop the cycle that returns the
  // pop-up to the pool.
  engine::Destroy(&popup->ItemIcon()->sceneObject());
  Step();
  popup->TryToShowMessage(nullptr, -2);
  RunUntil(Now(), ExchangeResourceMessage::ReturnToPoolTime + 0.05);
  EXPECT_FALSE(popup->sceneObject().ActiveSelf());
  EXPECT_EQ(popup->ItemCount()->GetText(), "-2");
}

}  // namespace
