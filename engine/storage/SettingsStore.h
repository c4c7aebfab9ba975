#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct SettingsStoreOptions {
  // The one file of the store, in the application's data folder (made when missing).
  std::filesystem::path file;
  // Write every change at once (the default: a device setting must survive the application
  // being killed). When off, changes wait for Flush() or the store's end.
  bool writeThrough = true;
};

// The device-local key-value settings store: a few ints and strings under string keys, kept
// as one small JSON object in one file that is replaced atomically. A value read with the
// other kind's getter gives that getter's default. An unreadable file is logged, copied aside
// as its name + ".damaged", and the store starts empty.
//
// Errors: run time: a damaged file is logged, kept aside and the store starts empty; a failed write
// gives false, logged.
class SettingsStore {
 public:
  explicit SettingsStore(SettingsStoreOptions options);
  // Writes changes still waiting.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void Remove(std::string_view key);
  void RemoveAll();

  // Writes the store when it has unwritten changes. False when the write failed (logged; the
  // changes stay waiting).
  bool Flush();

  const std::filesystem::path& File() const { return options_.file; }

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  void Changed();

  SettingsStoreOptions options_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
