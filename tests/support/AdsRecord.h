#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/SaveStore.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/DataSettings.h"

namespace testsupport {

// Writes `data` as the ads record "AdsSettings" into the game's save folder
// `saveDir`, as an earlier run of the game would have left it.
inline void StoreAdsRecord(const std::filesystem::path& saveDir, const AdsSystem::AdsData& data) {
  std::filesystem::create_directories(saveDir);
  engine::SaveStoreOptions options;
  options.password = GameSavePassword();
  options.folder = saveDir;
  engine::SaveStore store(options);
  ASSERT_TRUE(store.Save(AdsSystem::SettingsDataFilename, data));
}

}  // namespace testsupport
