/*
 * Builds the save store and the settings store from one set of options and hands them out as a
 * single module of the running engine.
 */
#include "engine/storage/Storage.h"

#include <stdexcept>

#include "engine/runtime/Engine.h"

namespace engine {

Storage::Storage(StorageOptions options) : options_(std::move(options)) {
  // Must come before the settings store is made below, which takes its path from here.
  if (options_.settingsFile.empty()) options_.settingsFile = options_.saveFolder / "settings.json";
  SaveStoreOptions saveOptions;
  saveOptions.folder = options_.saveFolder;
  saveOptions.password = options_.password;
  saves_ = std::make_unique<SaveStore>(std::move(saveOptions));
  settings_ = std::make_unique<SettingsStore>(SettingsStoreOptions{options_.settingsFile});
}

Storage::~Storage() = default;

Storage* Storage::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetModule<Storage>() : nullptr;
}

Storage& Storage::Current() {
  if (Storage* s = Find()) return *s;
  throw std::logic_error("no storage is installed in the running engine");
}

Storage& Storage::Install(Engine& engine, StorageOptions options) {
  // A second install returns the first storage unchanged, and the new options are ignored.
  if (Storage* existing = engine.GetModule<Storage>()) return *existing;
  return engine.AddModule<Storage>(std::move(options));
}

}  // namespace engine
