/*
 * Turns game events into JSON lines and serves remote configuration values read from a local file.
 * Initialize checks the keys and then reads the configuration once; lookups give the caller's
 * default until that read has succeeded. Recording does not depend on the configuration, so a bad
 * file costs only the remote values.
 */
#include "engine/services/DesktopGameAnalyticsService.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

DesktopGameAnalyticsService::DesktopGameAnalyticsService(MainThreadPoster poster,
                                                         std::filesystem::path eventsFile,
                                                         std::filesystem::path remoteConfigFile,
                                                         Clock clock)
    : GameAnalyticsService(std::move(poster)),
      file_(std::move(eventsFile)),
      remoteConfigFile_(std::move(remoteConfigFile)),
      clock_(clock ? std::move(clock) : Clock(&std::chrono::system_clock::now)) {}

void DesktopGameAnalyticsService::Initialize(std::string_view gameKey, std::string_view secretKey) {
  if (initialized_) return;
  // Returning before initialized_ is set lets a later call with both keys succeed. A configuration
  // that fails to load is different: initialisation stands and the file is not read again.
  if (gameKey.empty() || secretKey.empty()) {
    Log::Error("Game analytics: not initialised: the game key or the secret key is missing");
    return;
  }
  initialized_ = true;
  LoadRemoteConfig();
}

void DesktopGameAnalyticsService::LoadRemoteConfig() {
  const std::string where = "Game analytics remote configuration " + remoteConfigFile_.string();
  std::ifstream in(remoteConfigFile_, std::ios::binary);
  if (!in) {
    Log::Error(where + ": cannot be read");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text, including an empty file, gives a discarded value
  // that the next check catches.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error(where + ": not a JSON object");
    return;
  }
  // Filled aside and moved into remote_ only when every value is a string, so a file is taken
  // whole or not at all: {"a":"1","b":2} logs an error for "b" and "a" is not served either.
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) {
      Log::Error(where + ": the value of \"" + key + "\" is not a string");
      return;
    }
    values[key] = value.get<std::string>();
  }
  remote_ = std::move(values);
  remoteReady_ = true;
}

std::string DesktopGameAnalyticsService::GetRemoteConfigsValueAsString(
    std::string_view key, std::string_view defaultValue) const {
  if (!remoteReady_) return std::string(defaultValue);
  auto it = remote_.find(key);
  return it == remote_.end() ? std::string(defaultValue) : it->second;
}

namespace {

// Visitor that adds one event's fields to a line begun by Record. The JSON type is ordered, so the
// order of the assignments is the order in the file.
struct LineWriter {
  nlohmann::ordered_json& line;

  void Number(const char* field, double value) {
    if (!std::isfinite(value)) {
      Log::Warning(std::string("Game analytics: \"") + field +
                   "\" is not a finite number; written as null");
    }
    // The JSON library writes NaN and infinity as null, so the line stays valid JSON.
    line[field] = value;
  }
  void operator()(const GameDesignEvent& e) {
    line["category"] = "design";
    line["eventId"] = e.eventId;
    // An event without a value has no "value" field at all, which keeps it distinct from a value
    // of 0.
    if (e.value) Number("value", *e.value);
  }
  void operator()(const GameProgressionEvent& e) {
    line["category"] = "progression";
    line["status"] = ProgressionStatusName(e.status);
    line["progression"] = e.progression;
  }
  void operator()(const GameResourceEvent& e) {
    line["category"] = "resource";
    line["flow"] = ResourceFlowName(e.flow);
    line["currency"] = e.currency;
    Number("amount", e.amount);
    line["itemType"] = e.itemType;
    line["itemId"] = e.itemId;
  }
  void operator()(const GameAdEvent& e) {
    line["category"] = "ad";
    line["action"] = GameAdActionName(e.action);
    line["adType"] = GameAdTypeName(e.adType);
    line["sdkName"] = e.sdkName;
    line["placement"] = e.placement;
  }
};

}  // namespace

void DesktopGameAnalyticsService::Record(const GameAnalyticsEvent& event) {
  nlohmann::ordered_json line;
  // Written before the visit so that the time comes first in every line.
  line["at"] = JsonLinesFile::UtcTimestamp(clock_());
  std::visit(LineWriter{line}, event);
  file_.Append(line);
}

}  // namespace engine
