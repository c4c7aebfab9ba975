/*
 * Checks the start-up object that creates the game's systems, and its choice of language. Each
 * GameWorld over a temporary folder stands for one launch; a second world over the same folder is
 * a later launch that finds the first one's settings. The language is read in two places, the
 * stored setting and the one in use, because a forced language changes just the second.
 */
#include "core/Initializer.h"

#include <gtest/gtest.h>

#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "engine/localization/Localization.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::GameWorld;

std::string StoredLanguage() { return engine::Storage::Current().Settings().GetString("Language"); }
std::string CurrentLanguage() { return engine::Localization::Shared().Language(); }

TEST(Initializer, CreatesTheSystemsInOrderUnderOneKeptHolder) {
  testsupport::TempFolder folder;
  GameWorld world({folder.Path()});
  world.Boot();
  Initializer* init = Initializer::Instance();
  ASSERT_NE(init, nullptr);
  engine::SceneObject* holder = init->Systems();
  ASSERT_NE(holder, nullptr);
  std::vector<std::string> names;
  for (const auto& child : holder->Children()) names.push_back(child->Name());
  // The names are compared in order, so adding or moving a system means changing this list; the
  // Initializer itself is the last child.
  EXPECT_EQ(names, (std::vector<std::string>{"Save System", "Settings System", "Ads System",
                                             "Analytics System", "Time System",
                                             "Check Internet System", "Vibrate System",
                                             "Sound System", "Initializer"}));
  EXPECT_TRUE(holder->IsKeptAcrossLoads());
  // The settings record was written on first launch, with its defaults.
  EXPECT_TRUE(world.Saves().Exists("Settings"));
  EXPECT_EQ(Settings::Instance()->Data.SensivityLevel, 5);
  EXPECT_EQ(Settings::Instance()->MainMenuSceneName(), "Main Menu");
  // Systems survive a scene change.
  world.LoadScene("SCENE_05");
  EXPECT_NE(SaveSystem::Instance(), nullptr);
  EXPECT_NE(TimeSystem::Instance(), nullptr);
}

TEST(Initializer, LanguageFromTheDeviceOnFirstLaunchThenTheStoredOne) {
  struct Case {
    const char* device;
    const char* stored;
  };
  // The device may give a name or a locale code: ru_RU.UTF-8 is read as Russian. An unsupported
  // language, such as German, or an empty one gives English.
  const Case cases[] = {{"Turkish", "Turkish"}, {"ru_RU.UTF-8", "Russian"},
                        {"pt_BR", "Portuguese"}, {"German", "English"}, {"", "English"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    testsupport::TempFolder folder;
    GameWorld world({folder.Path(), c.device});
    world.Boot();
    EXPECT_EQ(StoredLanguage(), c.stored);
    EXPECT_EQ(CurrentLanguage(), c.stored);
  }
  // A later launch on a device set to another language keeps the stored one.
  testsupport::TempFolder folder;
  {
    // The inner scope closes the first game before the second one opens the same folder.
    GameWorld first({folder.Path(), "Russian"});
    first.Boot();
  }
  GameWorld later({folder.Path(), "Turkish"});
  later.Boot();
  EXPECT_EQ(StoredLanguage(), "Russian");
  EXPECT_EQ(CurrentLanguage(), "Russian");
}

TEST(Initializer, AForcedLanguageIsUsedForTheRunButNotStored) {
  testsupport::TempFolder folder;
  GameWorld world({folder.Path(), "Turkish"});
  // Built without Boot(), so this Initializer is the first and does the work itself; the device's
  // Turkish is still what gets stored.
  world.Build(R"({"name": "Forced", "components": [{"type": "Initializer", "fields": {
      "_saveSystem": "SaveSystem", "_settingsSystem": "SettingsSystem",
      "_timeSystem": "TimeSystem", "_overrideLanguage": true, "_language": "Portuguese"}}]})");
  EXPECT_EQ(StoredLanguage(), "Turkish");
  EXPECT_EQ(CurrentLanguage(), "Portuguese");
}

TEST(Initializer, ASecondInitializerDestroysItself) {
  testsupport::TempFolder folder;
  GameWorld world({folder.Path()});
  world.Boot();
  Initializer* first = Initializer::Instance();
  engine::Ref<engine::SceneObject> second =
      world.Build(R"({"name": "Again", "components": [{"type": "Initializer"}]})");
  EXPECT_EQ(Initializer::Instance(), first);
  // The Ref turns false once its object is destroyed, which a plain pointer couldn't show.
  EXPECT_FALSE(second);
}

}  // namespace
