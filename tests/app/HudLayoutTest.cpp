// The survival HUD as the game draws it: the game scene booted headless on
// screens of 16:9 and narrower, its draw list read as the window would draw
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/gfx/UiDrawList.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "inventory/InventoryManager.h"
#include "inventory/weight/WeightHandler.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/needs/NeedController.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ads/WarningToAd.h"
#include "progression/internet/InternetConnectionSystem.h"
#include "tests/support/AdsRecord.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

struct Screen {
  int width;
  int height;
};

// The HUD's parts by the object their graphic is on.
#define CONDITION "UI/Information UI/Player Condition Panel/"
constexpr const char* kCondition = CONDITION;
// The bars top to bottom (the weight's is on the inventory's own canvas).
const char* const kBars[] = {CONDITION "Temperature Bar", CONDITION "Hunger Bar", CONDITION "Thirst Bar",
                             CONDITION "Energy Bar",      CONDITION "Health Bar", "UI/Weight Panel/Weight"};
#undef CONDITION

class HudLayoutTest : public testing::TestWithParam<Screen> {
 protected:
  HudLayoutTest() {
    app::Options o = testsupport::HeadlessGame(folder.Path(), 3, 0.1);
    o.newGame = true;
    // A local address nothing answers on, whatever the machine's network.
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    game = std::make_unique<app::GameApp>(o, out, err);
  }

  // Plays `seconds` of the game scene on the screen of the test.
  bool Play(double seconds) {
    if (!game->Start()) return false;
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    while (game->GameSceneFrames() < static_cast<long long>(seconds / 0.1)) {
      if (!game->Step()) return false;
    }
    return true;
  }

  std::vector<engine::UiDrawItem> Items() { return engine::BuildUiDrawList(game->Engine()); }

  // The drawn rect of the graphic on the object at `path` (its first one).
  static const engine::UiDrawItem* ItemOf(const std::vector<engine::UiDrawItem>& items,
                                           engine::SceneObject* object) {
    for (const engine::UiDrawItem& item : items) {
      if (object != nullptr && &item.graphic->sceneObject() == object) return &item;
    }
    return nullptr;
  }
  engine::SceneObject* Find(const std::string& path) { return game->Engine().FindObject(path); }

  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  static std::string Show(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return s.str();
  }

  testsupport::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  std::unique_ptr<app::GameApp> game;
};

TEST_P(HudLayoutTest, TheBarsAreOnScreenReadableAndClearOfTheControls) {
  ASSERT_TRUE(Play(2.0)) << err.str();
  const auto items = Items();
  const Screen screen = GetParam();
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};

  // What the HUD must stay clear of: the joystick, the sprint button, the action button.
  std::vector<engine::Rect> controls;
  for (const char* path : {"UI/Control UI/Joystick/Background", "UI/Game UI/Interaction Button",
                           "UI/Hotbar Panel/Hotbar/Hotbar Slot 1", "UI/Hotbar Panel/Hotbar/Hotbar Slot 5"}) {
    if (const engine::UiDrawItem* item = ItemOf(items, Find(path))) controls.push_back(item->rect);
  }
  ASSERT_FALSE(controls.empty());

  for (const char* bar : kBars) {
    SCOPED_TRACE(bar);
    engine::SceneObject* back = Find(std::string(bar) + "/Bar");
    const engine::UiDrawItem* item = ItemOf(items, back);
    ASSERT_NE(item, nullptr);
    const engine::Rect r = item->rect;
    EXPECT_GE(r.x, 0.0f) << Show(r);
    EXPECT_GE(r.y, 0.0f) << Show(r);
    EXPECT_LE(r.x + r.width, whole.width) << Show(r);
    EXPECT_LE(r.y + r.height, whole.height) << Show(r);
    // Readable: at least 100 pixels long and 14 high.
    EXPECT_GE(r.width, 100.0f) << Show(r);
    EXPECT_GE(r.height, 14.0f) << Show(r);
    for (const engine::Rect& c : controls) EXPECT_FALSE(Overlap(r, c)) << Show(r) << " over " << Show(c);
    // The filler inside it is drawn.
    EXPECT_NE(ItemOf(items, Find(std::string(bar) + "/Bar/Filler")), nullptr);
  }
  // The bars do not overlap one another.
  for (size_t i = 0; i + 1 < std::size(kBars); ++i) {
    const auto* a = ItemOf(items, Find(std::string(kBars[i]) + "/Bar"));
    const auto* b = ItemOf(items, Find(std::string(kBars[i + 1]) + "/Bar"));
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_FALSE(Overlap(a->rect, b->rect)) << kBars[i];
  }
}

TEST_P(HudLayoutTest, TheDrawnBarsFollowTheNeedsAndTheHealth) {
  ASSERT_TRUE(Play(1.0)) << err.str();
  // The thirst need drops by a quarter, the player loses 40 of his health.
  for (NeedController* need : engine::FindAll<NeedController>()) {
    if (need->GetNeed()->Type() == NeedType::Thirst) need->GetNeed()->Change(-0.25f);
  }
  PlayerManager::Instance()->Health()->DecreaseHealth(40.0f);
  ASSERT_TRUE(game->Step());
  const auto items = Items();
  const auto* thirst = ItemOf(items, Find(std::string(kCondition) + "Thirst Bar/Bar/Filler"));
  const auto* health = ItemOf(items, Find(std::string(kCondition) + "Health Bar/Bar/Filler"));
  ASSERT_TRUE(thirst != nullptr && health != nullptr);
  EXPECT_NEAR(thirst->fillAmount, 0.75f, 0.02f);
  EXPECT_NEAR(health->fillAmount, 0.6f, 1e-4f);
  // The thirst bar's arrow shows it fell.
  EXPECT_NE(ItemOf(items, Find(std::string(kCondition) + "Thirst Bar/Arrow Down")), nullptr);
  EXPECT_EQ(ItemOf(items, Find(std::string(kCondition) + "Thirst Bar/Arrow Up")), nullptr);
  // No overlay yet: the player is warm and unhurt from outside.
  EXPECT_EQ(ItemOf(items, Find("Hud Overlays/Frost Rim")), nullptr);
  EXPECT_EQ(ItemOf(items, Find("Hud Overlays/Damage Flash")), nullptr);

  // Cold: the rim comes with the next game minute and covers the whole view,
  // under the controls and the bars.
  for (NeedController* need : engine::FindAll<NeedController>()) {
    if (need->GetNeed()->Type() == NeedType::Temperature) need->GetNeed()->Set(0.2f);
  }
  const long long minute = game->MinutesPassed();
  while (game->MinutesPassed() < minute + 2) ASSERT_TRUE(game->Step());
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(game->Step());  // the fade
  const auto cold = Items();
  const auto* rim = ItemOf(cold, Find("Hud Overlays/Frost Rim"));
  ASSERT_NE(rim, nullptr);
  EXPECT_FLOAT_EQ(rim->rect.width, static_cast<float>(GetParam().width));
  EXPECT_FLOAT_EQ(rim->rect.height, static_cast<float>(GetParam().height));
  EXPECT_GT(rim->color.a, 0.5f);
  EXPECT_LT(rim - cold.data(), ItemOf(cold, Find(std::string(kCondition) + "Thirst Bar/Bar")) - cold.data());
  EXPECT_LT(rim - cold.data(), ItemOf(cold, Find("UI/Control UI/Joystick/Background")) - cold.data());
}

TEST_P(HudLayoutTest, TheOffersComeOnScreenBesideTheBarsOnlyWhenCalledFor) {
  AdsSystem::AdsData pastTutorial;
  pastTutorial.IsAdsDisabledOnTutorial = false;
  testsupport::StoreAdsRecord(folder.Path(), pastTutorial);
  ASSERT_TRUE(Play(1.0)) << err.str();
  const engine::Rect screen{0.0f, 0.0f, static_cast<float>(GetParam().width),
                            static_cast<float>(GetParam().height)};
  const std::string offers[] = {std::string(kCondition) + "Refill Needs Button",
                                std::string(kCondition) + "Refill Health Button",
                                "UI/Weight Panel/Weight/Weight Bonus Button"};
  auto onScreen = [&](const std::vector<engine::UiDrawItem>& items, const std::string& path) {
    const engine::UiDrawItem* item = ItemOf(items, Find(path));
    return item != nullptr && Overlap(item->rect, screen);
  };
  const auto calm = Items();
  for (const std::string& offer : offers) EXPECT_FALSE(onScreen(calm, offer)) << offer;
  // Offers wait while the last internet check failed: the probe's refused
  // first answer holds until the check two seconds after the load.
  const InternetConnectionSystem* internet = InternetConnectionSystem::Instance();
  ASSERT_NE(internet, nullptr);
  while (game->GameSceneFrames() < 30 || internet->ProbePending() || !internet->ConnectionStatus()) {
    ASSERT_TRUE(game->Step());
    ASSERT_LT(game->GameSceneFrames(), 600) << "the internet check never came back";
  }

  // Thirsty, hurt and overloaded.
  for (NeedController* need : engine::FindAll<NeedController>()) {
    if (need->GetNeed()->Type() == NeedType::Thirst) need->GetNeed()->Set(0.1f);
  }
  PlayerManager::Instance()->Health()->DecreaseHealth(80.0f);
  WeightHandler* weight = PlayerManager::Instance()->Inventory()->Weight();
  weight->UpdateWeight(weight->MaxWeight() * 0.95f);
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(game->Step());  // the needs' next check and the slides
  const auto items = Items();
  std::vector<engine::Rect> taken;
  for (const char* bar : kBars) taken.push_back(ItemOf(items, Find(std::string(bar) + "/Bar"))->rect);
  for (const char* path : {"UI/Control UI/Joystick/Background", "UI/Game UI/Interaction Button",
                           "UI/Hotbar Panel/Hotbar/Hotbar Slot 1", "UI/Hotbar Panel/Hotbar/Hotbar Slot 5"}) {
    if (const engine::UiDrawItem* item = ItemOf(items, Find(path))) taken.push_back(item->rect);
  }
  for (const std::string& offer : offers) {
    SCOPED_TRACE(offer);
    const engine::UiDrawItem* item = ItemOf(items, Find(offer));
    ASSERT_NE(item, nullptr);
    const engine::Rect r = item->rect;
    EXPECT_GE(r.x, 0.0f) << Show(r);
    EXPECT_GE(r.y, 0.0f) << Show(r);
    EXPECT_LE(r.x + r.width, screen.width) << Show(r);
    EXPECT_LE(r.y + r.height, screen.height) << Show(r);
    EXPECT_GE(r.height, 30.0f) << Show(r);
    for (const engine::Rect& t : taken) EXPECT_FALSE(Overlap(r, t)) << Show(r) << " over " << Show(t);
    taken.push_back(r);
  }
}

// The HUD is laid out for 1920 x 1080 and shrinks with smaller screens as a
// whole: the action and inventory buttons keep their size beside the
// hotbar's slots (120, 120 and 96 canvas units), and every screen panel but
// the two that cover the whole view scales the same way.
TEST_P(HudLayoutTest, TheControlsAndPanelsScaleWithTheScreenLikeTheHotbar) {
  ASSERT_TRUE(Play(1.0)) << err.str();
  const auto items = Items();
  const auto* slot = ItemOf(items, Find("UI/Hotbar Panel/Hotbar/Hotbar Slot 1"));
  const auto* inventory = ItemOf(items, Find("UI/Game UI/Inventory Button"));
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(inventory, nullptr);
  // The action button is drawn only while something is faced; its rect is laid out all the same.
  const auto* action = dynamic_cast<engine::UiRect*>(&Find("UI/Game UI/Interaction Button")->transform());
  ASSERT_NE(action, nullptr);
  const float scale = slot->rect.width / 120.0f;
  EXPECT_LT(scale, 1.0f) << "a screen smaller than the layout's shrinks it";
  EXPECT_NEAR(action->WorldRect().width, 120.0f * scale, 0.5f);
  EXPECT_NEAR(inventory->rect.width, 96.0f * scale, 0.5f);
  // The inventory button stays in the lower right corner, 24 units in.
  EXPECT_NEAR(inventory->rect.x + inventory->rect.width, GetParam().width - 24.0f * scale, 0.5f);

  for (const engine::Canvas* canvas : engine::FindAll<engine::Canvas>(true)) {
    if (!canvas->IsRootCanvas() || canvas->GetRenderMode() != engine::Canvas::RenderMode::ScreenSpaceOverlay) {
      continue;
    }
    const std::string name = canvas->sceneObject().Name();
    if (name == "Blackout" || name == "Hud Overlays") continue;  // stretched over the whole view
    EXPECT_EQ(canvas->GetScaleMode(), engine::Canvas::ScaleMode::ScaleWithScreenSize) << name;
  }
}

// The countdown to an interstitial sits on the HUD under the compass strip (and the faced
// breakable's bar), clear of the clock and the panels at the top, on the screen of the layout
// and on smaller ones.
class HudAdWarningLayoutTest : public HudLayoutTest {};

TEST_P(HudAdWarningLayoutTest, TheAdWarningComesUnderTheCompassClearOfTheClock) {
  AdsSystem::AdsData pastTutorial;
  pastTutorial.IsAdsDisabledOnTutorial = false;
  pastTutorial.AdsTimerKoefficient = 0.0f;  // no pacing delay before an interstitial
  testsupport::StoreAdsRecord(folder.Path(), pastTutorial);
  ASSERT_TRUE(Play(1.0)) << err.str();
  const InternetConnectionSystem* internet = InternetConnectionSystem::Instance();
  ASSERT_NE(internet, nullptr);
  while (game->GameSceneFrames() < 30 || internet->ProbePending() || !internet->ConnectionStatus()) {
    ASSERT_TRUE(game->Step());
    ASSERT_LT(game->GameSceneFrames(), 600) << "the internet check never came back";
  }
  WarningToAd* warning = engine::FindFirst<WarningToAd>();
  ASSERT_NE(warning, nullptr);
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  if (!warning->TimerIsActive()) {
    // Parked, nothing of it shows.
    const auto parked = Items();
    const auto* panel = ItemOf(parked, Find("UI/Game UI/Ad Warning"));
    if (panel != nullptr) EXPECT_FALSE(Overlap(panel->rect, whole)) << Show(panel->rect);
    warning->TryToStartInterstitialTimer(InterstitialPlacementTypes::OnLongAFK, 30);
  }
  ASSERT_TRUE(warning->TimerIsActive());
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(game->Step());  // the slide in (0.3 s)

  const auto items = Items();
  const Screen screen = GetParam();
  const auto* panel = ItemOf(items, Find("UI/Game UI/Ad Warning"));
  ASSERT_NE(panel, nullptr);
  const engine::Rect r = panel->rect;
  EXPECT_GE(r.x, 0.0f) << Show(r);
  EXPECT_GE(r.y, 0.0f) << Show(r);
  EXPECT_LE(r.x + r.width, static_cast<float>(screen.width)) << Show(r);
  EXPECT_LE(r.y + r.height, static_cast<float>(screen.height)) << Show(r);
  const auto* caption = ItemOf(items, Find("UI/Game UI/Ad Warning/Caption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "Ad starts in:");
  for (const char* path : {"UI/Information UI/Time Panel/Clock", "UI/Information UI/Navigation Panel/Compass",
                           "UI/Information UI/Player Condition Panel/Temperature Bar/Bar"}) {
    SCOPED_TRACE(path);
    const auto* other = ItemOf(items, Find(path));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(Overlap(r, other->rect)) << Show(r) << " over " << Show(other->rect);
  }
  // Under the compass, centred with it.
  const auto* compass = ItemOf(items, Find("UI/Information UI/Navigation Panel/Compass"));
  EXPECT_NEAR(r.x + r.width / 2, compass->rect.x + compass->rect.width / 2, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudAdWarningLayoutTest,
                         testing::Values(Screen{1920, 1080}, Screen{1280, 720}, Screen{960, 720}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Values(Screen{1280, 720}, Screen{960, 720}, Screen{900, 720}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
