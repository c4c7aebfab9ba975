#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/EngineModule.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

class Engine;

struct StorageOptions {
  // The persistent data folder: save records live here, one file per key.
  std::filesystem::path saveFolder;
  // The device settings store's file (by default "settings.json" in the save folder).
  std::filesystem::path settingsFile;
  // The save records' password (the build settings provide it).
  std::string password;
  // Language setting of the device, when the application overrides the locale.
  std::string deviceLanguage;
};

// The device's storage as the game reaches it: the save-file store and the
// key-value settings store of the running application. An engine module, so
// every component reaches the same stores through Storage::Current().
//
// Errors: a programmer's mistake: Current() without an installed storage throws std::logic_error;
// the stores report run time failures themselves.
class Storage : public EngineModule {
 public:
  explicit Storage(StorageOptions options);
  ~Storage() override;

  static Storage* Find();
  // The storage of the current engine; throws std::logic_error when none was
  // installed.
  static Storage& Current();
  static Storage& Install(Engine& engine, StorageOptions options);

  SaveStore& Saves() { return *saves_; }
  SettingsStore& Settings() { return *settings_; }
  const StorageOptions& Options() const { return options_; }

 private:
  StorageOptions options_;
  std::unique_ptr<SaveStore> saves_;
  std::unique_ptr<SettingsStore> settings_;
};

}  // namespace engine
