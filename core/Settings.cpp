/*
 * Loads the preferences into Data once, when this instance registers, and writes them back in
 * Save(), so a later change to Data outlives the run only if Save() follows it. The scene names
 * come from the referenced settings asset.
 */
#include "core/Settings.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/storage/Storage.h"

void Settings::AfterInit() {
  engine::DontDestroyOnLoad(&sceneObject());
  engine::SaveStore& store = engine::Storage::Current().Saves();
  if (store.Exists(SettingsDataFilename)) {
    Data = store.Load<SettingsData>(SettingsDataFilename, SettingsData{});
  } else {
    Data = SettingsData{};
    // Stored at once, so the record exists from the first run on.
    store.Save(SettingsDataFilename, Data);
  }
}

void Settings::Save() { engine::Storage::Current().Saves().Save(SettingsDataFilename, Data); }

std::string Settings::DefaultGameSceneName() const {
  return settings_ ? settings_->DefaultGameSceneName : std::string();
}

std::string Settings::MainMenuSceneName() const {
  return settings_ ? settings_->MainMenuSceneName : std::string();
}

std::vector<std::string> Settings::TutorialScenesName() const {
  return settings_ ? settings_->TutorialScenesName : std::vector<std::string>();
}

void Settings::Fields(engine::FieldVisitor& v) {
  v.Field("_settings", settings_);
}
