/*
 * Checks a string and integer store backed by a JSON file, by changing values through one store
 * object and then reading the raw file or opening a second store on the same path. The inner
 * scopes matter: the first store must be destroyed before the next one opens, so that the next one
 * loads what was left on disk. Log captures are created before the store they watch, because
 * damage is expected to be reported during construction.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using engine::SettingsStoreOptions;
using testsupport::ReadFile;
using testsupport::TempFolder;

TEST(SettingsStore, ValuesPersistAcrossRuns) {
  TempFolder tmp;
  const auto file = tmp / "data" / "device-settings.json";
  {
    SettingsStore store({file});
    EXPECT_FALSE(store.Has("Language"));
    EXPECT_EQ(store.GetString("Language", "none"), "none");
    store.SetString("Language", "Turkish");
    store.SetInt("AcceptAds", -1);
    store.SetInt("RateComplete", 1);
    store.Remove("RateComplete");
    // The exact text also pins the key order: AcceptAds comes first although it was set after
    // Language.
    EXPECT_EQ(ReadFile(file), R"({"AcceptAds":-1,"Language":"Turkish"})");  // written at once
  }
  SettingsStore store({file});
  EXPECT_TRUE(store.Has("Language"));
  EXPECT_EQ(store.GetString("Language"), "Turkish");
  EXPECT_EQ(store.GetInt("AcceptAds"), -1);
  EXPECT_FALSE(store.Has("RateComplete"));
  EXPECT_EQ(store.GetInt("RateComplete", 0), 0);
  // The other kind's getter gives its default.
  EXPECT_EQ(store.GetInt("Language", 7), 7);
  EXPECT_EQ(store.GetString("AcceptAds", "x"), "x");
  store.RemoveAll();
  EXPECT_EQ(ReadFile(file), "{}");
}

TEST(SettingsStore, WithoutWriteThroughChangesWaitForFlushOrTheEnd) {
  TempFolder tmp;
  const auto file = tmp / "settings.json";
  {
    SettingsStore store({file, false});
    store.SetInt("AcceptAds", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadFile(file), R"({"AcceptAds":1})");
    // Left unflushed, so only the store's destructor can write it.
    store.SetString("Language", "Russian");
  }
  EXPECT_EQ(SettingsStore({file}).GetString("Language"), "Russian");
}

TEST(SettingsStore, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  TempFolder tmp;
  const auto file = tmp / "settings.json";
  // Truncated JSON, valid JSON whose root is not an object, and bytes that are not valid UTF-8.
  for (const char* content : {"{\"Language\":", "[1,2]", "\xff\xfe"}) {
    // An existing copy is never replaced, so the previous round's must go first.
    std::filesystem::remove(tmp / "settings.json.damaged");
    std::ofstream(file, std::ios::binary) << content;
    LogCapture log;
    SettingsStore store({file});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
    EXPECT_FALSE(store.Has("Language"));
    EXPECT_EQ(ReadFile(tmp / "settings.json.damaged"), content);
  }
  // A later damage does not replace the copy already kept.
  std::ofstream(file, std::ios::binary) << "{";
  { SettingsStore store({file}); }
  EXPECT_EQ(ReadFile(tmp / "settings.json.damaged"), "\xff\xfe");
  std::ofstream(file, std::ios::binary) << R"({"Language":"English","Volume":0.5,"Big":1e12})";
  LogCapture log;
  SettingsStore store({file});
  EXPECT_EQ(store.GetString("Language"), "English");
  EXPECT_FALSE(store.Has("Volume"));
  // 0.5 is not whole and 1e12 exceeds a 32-bit int; each is skipped with one error while Language
  // still loads.
  EXPECT_EQ(log.Count(LogLevel::Error, "neither an int nor a string"), 2);
}

}  // namespace
