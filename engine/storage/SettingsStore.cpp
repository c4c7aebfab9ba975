/*
 * Keeps the settings in a map in memory and mirrors the whole map to one JSON file. The
 * constructor reads the file once, and from then on the getters answer from memory alone. A setter
 * or removal that really alters the map ends in Changed, which marks it dirty and, with
 * write-through on, flushes at once; otherwise the change waits for Flush or the destructor.
 */
#include "engine/storage/SettingsStore.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

SettingsStore::SettingsStore(SettingsStoreOptions options) : options_(std::move(options)) {
  Load();
}

SettingsStore::~SettingsStore() {
  Flush();
}

// Fills values_ directly rather than through the setters, so dirty_ stays false and opening a
// store writes no settings back.
void SettingsStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(options_.file, ec)) return;
  std::string error;
  std::optional<std::string> text = AtomicFile::Read(options_.file, &error);
  if (!text) {
    Log::Error("Settings store: " + error + "; starting empty");
    return;
  }
  // With exceptions off, bad syntax gives a discarded value, which is not an object either, so
  // broken text and valid JSON such as [1] take the same path.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    std::filesystem::path aside = options_.file;
    aside += ".damaged";
    Log::Error("Settings store: " + options_.file.string() +
               " is damaged; starting empty, a copy is kept as " + aside.filename().string() +
               " (an earlier copy there is not replaced)");
    bool written = false;
    if (!AtomicFile::WriteIfAbsent(aside, *text, &written, &error)) {
      Log::Error("Settings store: the damaged file could not be kept aside (" + error + ")");
    }
    return;
  }
  for (const auto& [key, value] : json.items()) {
    // The range is checked in 64 bits before narrowing: 2147483648 is dropped, where a bare cast
    // would give -2147483648. A number written as 3.0 is a float to the parser and is dropped too.
    if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
        value.get<int64_t>() <= INT32_MAX) {
      values_.emplace(key, static_cast<int>(value.get<int64_t>()));
    } else if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else {
      Log::Error("Settings store: the value of \"" + key +
                 "\" is neither an int nor a string; "
                 "it is dropped");
    }
  }
}

bool SettingsStore::Has(std::string_view key) const {
  return values_.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // Variants compare by kind as well as value, so setting the int 5 over a stored string "5"
  // counts as a change.
  if (it != values_.end() && it->second == Value(value)) return;
  values_.insert_or_assign(std::string(key), value);
  Changed();
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    const std::string* current = std::get_if<std::string>(&it->second);
    if (current && *current == value) return;
  }
  values_.insert_or_assign(std::string(key), std::string(value));
  Changed();
}

void SettingsStore::Remove(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Changed();
}

void SettingsStore::RemoveAll() {
  if (values_.empty()) return;
  values_.clear();
  Changed();
}

void SettingsStore::Changed() {
  dirty_ = true;
  if (options_.writeThrough) Flush();
}

bool SettingsStore::Flush() {
  if (!dirty_) return true;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    // The init-capture gives the lambda a plain reference, since structured bindings cannot be
    // captured by name before C++20.
    std::visit([&, &key = key](const auto& v) { json[key] = v; }, value);
  }
  std::error_code ec;
  std::filesystem::create_directories(options_.file.parent_path(), ec);
  std::string error;
  // Text that is not UTF-8 is written with U+FFFD in its place, so the file always reads back.
  if (!AtomicFile::Write(options_.file,
                         json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), true,
                         &error)) {
    Log::Error("Settings store: the settings were not written (" + error + ")");
    return false;
  }
  // Reached only after a successful write: after a failure dirty_ stays set, so the next Flush,
  // the destructor's included, tries again.
  dirty_ = false;
  return true;
}

}  // namespace engine
