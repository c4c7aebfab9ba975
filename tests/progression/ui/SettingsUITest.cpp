#include "progression/ui/SettingsUI.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/localization/Localization.h"
#include "engine/services/FakeLinkOpenerService.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "player/haptics/VibrateSystem.h"
#include "progression/ui/SwitchButton.h"
#include "tests/progression/ui/MenuWorld.h"

namespace {

using menutest::MenuWorld;

constexpr const char* kSound = "Settings/Sound Panel/Switch";
constexpr const char* kVibrate = "Settings/Vibration Panel/Switch";

ConfirmationWindow& Dialog() { return *engine::FindFirst<ConfirmationWindow>(true); }
const Settings::SettingsData& Live() { return Settings::Instance()->Data; }

// A tap on a switch: its toggle flips.
void Flip(const char* path) {
  engine::Toggle* toggle = MenuWorld::Object(path)->GetComponent<engine::Toggle>();
  toggle->SetIsOn(!toggle->IsOn());
}
bool SwitchOn(const char* path) { return MenuWorld::Object(path)->GetComponent<SwitchButton>()->IsOn(); }
engine::Slider& Slider() {
  return *MenuWorld::Object("Settings/Sensitivity Panel/Slider")->GetComponent<engine::Slider>();
}

void OpenSettings(MenuWorld& m) {
  ASSERT_TRUE(MenuWorld::Tap("Buttons/Settings Button"));
  m.Run(0.6);
  ASSERT_TRUE(m.Settings().IsOpen());
}

TEST(SettingsUITest, EachSettingIsAppliedAndKeptAcrossARestart) {
  MenuWorld m(true);
  OpenSettings(m);
  EXPECT_EQ(MenuWorld::TextOf("Settings/Sound Panel/Caption"), "Sound");
  EXPECT_NEAR(MenuWorld::Object("Settings/Sound Panel")->transform().LocalPosition().x, 0.0f, 1e-3f);
  EXPECT_TRUE(SwitchOn(kSound));
  EXPECT_EQ(MenuWorld::TextOf("Settings/Sensitivity Panel/Value"), "5");
  Flip(kSound);
  Flip(kVibrate);
  Slider().SetValue(8.0f);
  EXPECT_EQ(MenuWorld::TextOf("Settings/Sensitivity Panel/Value"), "8");
  ASSERT_TRUE(MenuWorld::Tap("Settings/Quality Panel/High Button"));
  EXPECT_TRUE(Live().Sound) << "nothing is live before Apply";
  EXPECT_EQ(Live().SensivityLevel, 5);

  ASSERT_TRUE(MenuWorld::Tap("Settings/Apply Panel/Apply Button"));
  EXPECT_FALSE(m.Settings().IsOpen());
  EXPECT_FALSE(Live().Sound);
  EXPECT_FALSE(Live().Vibrate);
  EXPECT_EQ(Live().SensivityLevel, 8);
  EXPECT_EQ(Live().Quality, Settings::QualityTypes::High);
  EXPECT_FALSE(SoundSystem::IsActive());
  EXPECT_FALSE(VibrateSystem::Instance()->TryToTaptic(TapticTypes::Light));
  m.Run(0.8);
  EXPECT_TRUE(m.Menu().IsMenuOpen()) << "Apply goes back to the menu";

  m.Restart();
  EXPECT_FALSE(Live().Sound);
  EXPECT_FALSE(Live().Vibrate);
  EXPECT_EQ(Live().SensivityLevel, 8);
  EXPECT_EQ(Live().Quality, Settings::QualityTypes::High);
  OpenSettings(m);
  EXPECT_FALSE(SwitchOn(kSound));
  EXPECT_FALSE(SwitchOn(kVibrate));
  EXPECT_EQ(Slider().Value(), 8.0f);
  EXPECT_FALSE(MenuWorld::Object("Settings/Quality Panel/High Button")->GetComponent<engine::Button>()->Interactable());
}

TEST(SettingsUITest, TheBackKeyDropsTheEditsButKeepsTheLanguage) {
  MenuWorld m(true);
  OpenSettings(m);
  Flip(kSound);
  Slider().SetValue(2.0f);
  ASSERT_TRUE(MenuWorld::Tap("Settings/Language Panel/Russian Button"));
  EXPECT_EQ(MenuWorld::TextOf("Settings/Sound Panel/Caption"), "Звук");
  EXPECT_EQ(MenuWorld::TextOf("Buttons/New Game Button/Text"), "Новая игра") << "the menu follows at once";
  m.Press(engine::Key::Escape);
  EXPECT_FALSE(m.Settings().IsOpen());
  EXPECT_TRUE(Live().Sound);
  EXPECT_EQ(Live().SensivityLevel, 5);
  m.Run(0.8);
  EXPECT_TRUE(m.Menu().IsMenuOpen());
  // Opened again, the screen shows the live values, not the dropped ones.
  OpenSettings(m);
  EXPECT_TRUE(SwitchOn(kSound));
  EXPECT_EQ(Slider().Value(), 5.0f);

  m.Restart();
  EXPECT_EQ(engine::Localization::Shared().Language(), "Russian");
  EXPECT_EQ(MenuWorld::TextOf("Buttons/Settings Button/Text"), "Настройки");
  EXPECT_TRUE(Live().Sound);
}

TEST(SettingsUITest, OpeningTheScreenSetsTheSwitchesWithoutFlippingTheValues) {
  MenuWorld m(true);
  Settings::Instance()->Data.Sound = false;
  for (int open = 0; open < 2; ++open) {
    SCOPED_TRACE(open);
    OpenSettings(m);
    EXPECT_FALSE(m.Settings().TemporarySettings().Sound);
    EXPECT_TRUE(m.Settings().TemporarySettings().Vibrate);
    EXPECT_FALSE(SwitchOn(kSound));
    m.Press(engine::Key::Escape);
    m.Run(0.8);
  }
  // After being set the switches answer taps: each one flips its own value once.
  OpenSettings(m);
  Flip(kSound);
  EXPECT_TRUE(m.Settings().TemporarySettings().Sound);
  EXPECT_TRUE(m.Settings().TemporarySettings().Vibrate);
  // Off screen they do not edit the copy.
  m.Press(engine::Key::Escape);
  Flip(kVibrate);
  EXPECT_TRUE(m.Settings().TemporarySettings().Vibrate);
}

TEST(SettingsUITest, ClearingTheDataAsksFirstAndStoresTheClearedCoins) {
  MenuWorld m(true);
  SaveSystem& save = *SaveSystem::Instance();
  m.Run(1.1);  // the pause between two coin additions
  ASSERT_TRUE(save.TryToAddRVMoney(30));
  m.Run(1.1);
  ASSERT_TRUE(save.TryToAddTaskMoney(50));
  m.Run(1.1);
  ASSERT_TRUE(save.TryToAddContainerMoney(20));
  ASSERT_EQ(save.GetMoney(), 100);
  OpenSettings(m);

  ASSERT_TRUE(MenuWorld::Tap("Settings/Links Panel/Clear Data Button"));
  ASSERT_TRUE(Dialog().IsShown());
  EXPECT_EQ(Dialog().Type(), ConfirmationTypes::ClearData);
  Dialog().NoButtonClick();
  EXPECT_TRUE(save.CheckHavingSave()) << "No keeps the save";
  m.Run(0.5);

  ASSERT_TRUE(MenuWorld::Tap("Settings/Links Panel/Clear Data Button"));
  Dialog().YesButtonClick();
  EXPECT_FALSE(save.CheckHavingSave());
  EXPECT_EQ(save.GetMoney(), 30) << "the coins of videos stay";
  // Back in the menu the Continue button stays away.
  m.Press(engine::Key::Escape);
  m.Run(0.8);
  EXPECT_LT(MenuWorld::Object("Buttons/Continue Button")->transform().LocalPosition().x, -1000.0f);

  m.Restart();
  EXPECT_FALSE(SaveSystem::Instance()->CheckHavingSave());
  EXPECT_EQ(SaveSystem::Instance()->GetMoney(), 30) << "the cleared balance was stored";
}

TEST(SettingsUITest, TheDocumentLinksOpenTheBuildsAddresses) {
  MenuWorld m(true);
  OpenSettings(m);
  ASSERT_TRUE(MenuWorld::Tap("Settings/Links Panel/Privacy Button"));
  ASSERT_TRUE(MenuWorld::Tap("Settings/Links Panel/Terms Button"));
  const auto& requests = m.fakes.linkOpener->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].link, engine::FakeServices::TestBuildSettings().privacyPolicyUrl);
  EXPECT_EQ(requests[1].link, engine::FakeServices::TestBuildSettings().termsOfUseUrl);
  EXPECT_TRUE(requests[0].accepted);
}

}  // namespace
