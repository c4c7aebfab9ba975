/*
 * Plays button feedback and loads the menu scene through singletons looked up at each call,
 * skipping a step or using a default where one is absent.
 */
#include "progression/ui/WindowFeedback.h"

#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/sound/SoundSystem.h"
#include "engine/scene/SceneLoader.h"
#include "player/haptics/VibrateSystem.h"

namespace windowfeedback {

namespace {
// When no settings name the menu scene (a test scene without the systems).
constexpr const char* kMainMenuScene = "Main Menu";
}  // namespace

void Click() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
}

void ClickAndTaptic() {
  Click();
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

// The scene name is copied out before ClearInstances lets the singletons go, so the settings are
// not read afterwards. An empty name also falls back to the constant.
void LeaveToMainMenu() {
  const Settings* settings = Settings::Instance();
  const std::string menu = settings != nullptr ? settings->MainMenuSceneName() : kMainMenuScene;
  SaveSystem::ClearInstances();
  if (engine::SceneLoader* loader = engine::SceneLoader::Find()) loader->LoadScene(menu.empty() ? kMainMenuScene : menu);
}

}  // namespace windowfeedback
