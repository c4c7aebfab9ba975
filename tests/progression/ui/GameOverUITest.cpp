/*
 * Kills the player in a test scene and follows each way out of the game over window: a watched
 * video revives him, loading asks first and then reloads the scene, and the menu button leaves at
 * once. The fixture readies the ads and the needs before each test, and Die lowers the needs
 * before it takes the health, so that a revival has something to restore. Several checks compare
 * the player or controller instance before and after, which tells a reload from play that simply
 * went on.
 */
#include "progression/ui/GameOverUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "player/health/HealthController.h"
#include "player/needs/NeedController.h"
#include "progression/ads/AdsSystem.h"
#include "engine/runtime/Time.h"
#include "progression/ui/GameUI.h"
#include "tests/player/PlayerTestScene.h"

namespace {

std::string Text(const char* key) { return engine::Localization::Shared().Get(key); }

class GameOverUITest : public testsupport::PlayerTestScene {
 protected:
  void SetUp() override {
    testsupport::PlayerTestScene::SetUp();
    ads = AdsSystem::Instance();
    ASSERT_NE(ads, nullptr);
    // Ads enabled, the tutorial block off and a rewarded video loaded let ContinueButtonClick play
    // a video; the test that wants none unloads it again.
    ads->EnableAds();
    ads->InitializeSDK(1);
    ads->Data().IsAdsDisabledOnTutorial = false;
    fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
    health = hub->Health();
    ASSERT_NE(health, nullptr);
    // The four needs, as the game scene has them (this scene has none of its own); made after
    // the start of play, they subscribe here.
    ASSERT_NE(world.Build(R"({"template": "Needs"})"), nullptr);
    Frames(2);  // their first frame fills them
    for (NeedController* need : engine::FindAll<NeedController>()) need->SetEvents();
    ASSERT_EQ(engine::FindAll<NeedController>().size(), 4u);
  }
  // Pairs with the SetEvents calls made by hand in SetUp, for whichever needs exist when the test
  // ends.
  void TearDown() override {
    for (NeedController* need : engine::FindAll<NeedController>()) need->ClearEvents();
  }
  GameOverUI& Window() { return *hub->GameOverView(); }
  // Searches below the window, so this is the window's own dialog and not another of the same type
  // in the scene.
  ConfirmationWindow& Dialog() { return *Window().GetComponentInChildren<ConfirmationWindow>(true); }
  // The player dies of his wounds, his needs low.
  void Die() {
    // At 0.1 the needs are far from full, so the 1.0 expected after a revival can only come from a
    // refill.
    for (NeedController* need : engine::FindAll<NeedController>()) need->GetNeed()->Set(0.1f);
    ASSERT_LT(LowestNeed(), 0.5f);
    // Taking one more than is left brings health to zero whatever it was.
    health->DecreaseHealth(health->CurrentValue() + 1.0f);
    Frames(2);
  }
  // The search starts at 1, so with no needs at all it would report full ones; SetUp asserts that
  // there are four.
  float LowestNeed() {
    float lowest = 1.0f;
    for (NeedController* need : engine::FindAll<NeedController>()) lowest = std::min(lowest, need->GetNeed()->CurrentValue());
    return lowest;
  }
  std::string Scene() { return engine::SceneLoader::Current().ActiveSceneName(); }

  AdsSystem* ads = nullptr;
  HealthController* health = nullptr;
};

TEST_F(GameOverUITest, TheSurvivedTimeGivesTwoDigitsEach) {
  ASSERT_EQ(engine::Localization::Shared().Language(), "English");
  EXPECT_EQ(GameOverUI::SurvivedText(3, 7, 5), Text("Menu_SurvivedTime") + " 03" + Text("Menu_Daysd") + " 07" +
                                                   Text("Menu_Hoursh") + " 05" + Text("Menu_Minutes"));
  // Written out in full, this also catches a wrong table entry, which the check built from the
  // same entries would let through.
  EXPECT_EQ(GameOverUI::SurvivedText(3, 7, 5), "You survived: 03d 07h 05m");
  // Two digits are a minimum: a day count of 112 keeps all three.
  EXPECT_EQ(GameOverUI::SurvivedText(112, 23, 59), "You survived: 112d 23h 59m");
}

TEST_F(GameOverUITest, DeathOpensTheWindowWithTheSurvivedTimeOverAPausedGame) {
  EXPECT_FALSE(Window().IsActive());
  Die();
  ASSERT_TRUE(Window().IsActive());
  const TimeSystem* clock = TimeSystem::Instance();
  EXPECT_EQ(Window().Survived(),
            GameOverUI::SurvivedText(clock->ActiveDay(), clock->ActiveHour(), clock->ActiveMinute()));
  // The frame rate target drops to 30 while the window is up and is expected at 60 again after a
  // revival.
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  EXPECT_FALSE(hub->GameUI()->IsPauseButtonShown());
  EXPECT_EQ(Window().transform().Find("Window/Load Button/Text")->sceneObject().GetComponent<engine::Text>()->GetText(),
            Text("Menu_GameOverLoad"));
}

TEST_F(GameOverUITest, AWatchedVideoRevivesThePlayerWithFullHealthAndNeeds) {
  int revivals = 0;
  testsupport::Listener<> onRevive(GameOverUI::OnRevive, [&] { ++revivals; });
  Die();
  // The click only starts the video; the revival follows in the frames run below, hence the count
  // of 0 right after it.
  Window().ContinueButtonClick();
  EXPECT_EQ(revivals, 0) << "not before the video is watched";
  Frames(3);
  EXPECT_EQ(revivals, 1);
  EXPECT_FALSE(Window().IsActive());
  EXPECT_FLOAT_EQ(health->GetNormalizedHealth(), 1.0f);
  EXPECT_FLOAT_EQ(LowestNeed(), 1.0f);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60) << "play goes on";
  EXPECT_EQ(Scene(), "PlayerTestFlat");
  // He can die again, and the window comes again.
  health->DecreaseHealth(health->CurrentValue() + 1.0f);
  // No frame runs after the blow, so the window must open within DecreaseHealth itself.
  EXPECT_TRUE(Window().IsActive());
}

TEST_F(GameOverUITest, WithoutAVideoTheWindowStaysAndNothingIsGiven) {
  fakes.ads->SetLoaded(engine::AdType::RewardedVideo, false);
  Die();
  Window().ContinueButtonClick();
  Frames(3);
  EXPECT_TRUE(Window().IsActive());
  EXPECT_FLOAT_EQ(health->GetNormalizedHealth(), 0.0f);
  EXPECT_LT(LowestNeed(), 0.5f);
}

TEST_F(GameOverUITest, LoadAsksFirstAndReloadsTheGame) {
  Die();
  Window().LoadButtonClick();
  ASSERT_TRUE(Dialog().IsShown());
  EXPECT_EQ(Dialog().Type(), ConfirmationTypes::LoadAfterGameOver);
  EXPECT_FALSE(Dialog().IsShowTutorialButton());
  // Kept only to compare addresses: the reload replaces the player, so neither this pointer nor
  // hub may be followed afterwards.
  PlayerManager* before = hub;
  Dialog().YesButtonClick();
  EXPECT_FALSE(Window().IsActive());
  Frames(30);
  // The saved scene (this one) loaded anew: a new player, alive.
  EXPECT_EQ(Scene(), "PlayerTestFlat");
  ASSERT_NE(PlayerManager::Instance(), nullptr);
  EXPECT_NE(PlayerManager::Instance(), before);
  EXPECT_FLOAT_EQ(PlayerManager::Instance()->Health()->GetNormalizedHealth(), 1.0f);
}

TEST_F(GameOverUITest, ALoadApprovedAfterTheWindowClosedDoesNothing) {
  Die();
  Window().LoadButtonClick();
  ASSERT_TRUE(Dialog().IsShown());
  Window().ContinueButtonClick();  // revived while the question is up
  Frames(3);
  ASSERT_FALSE(Window().IsActive());
  PlayerManager* before = hub;
  // The question outlived the window that asked it. Its yes must find the window closed and leave
  // the revived player alone.
  Dialog().YesButtonClick();
  Frames(3);
  EXPECT_EQ(PlayerManager::Instance(), before) << "no reload";
  EXPECT_FLOAT_EQ(health->GetNormalizedHealth(), 1.0f);
  // Nor does a late approval from an earlier question the window asked
  // reach the window once it opens again.
  Window().LoadLastSave();
  Frames(3);
  // LoadLastSave was called directly on the closed window, and the same player is still there:
  // loading needs the window to be open.
  EXPECT_EQ(PlayerManager::Instance(), before);
}

TEST_F(GameOverUITest, MenuLeavesForTheMainMenuAtOnce) {
  int saves = 0;
  // Counts saves while the listener is in scope; leaving a lost game for the menu must not write
  // one.
  testsupport::Listener<> onSave(SaveSystem::OnSave, [&] { ++saves; });
  const GameController* gameController = GameController::Instance();
  ASSERT_NE(gameController, nullptr);
  Die();
  Window().MenuButtonClick();
  EXPECT_FALSE(Window().IsActive());
  Frames(2);
  EXPECT_EQ(Scene(), "Main Menu");
  EXPECT_EQ(saves, 0);
  EXPECT_NE(GameController::Instance(), gameController) << "the game scene's controller let go for the menu's";
}

}  // namespace
