#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/services/GameAnalyticsService.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

// The game analytics SDK on desktop: every event becomes one JSON Lines entry
// in a file of the application's data folder, its fields in a fixed order:
//   {"at":..,"category":"design","eventId":..[,"value":..]}
//   {"at":..,"category":"progression","status":"Start|Complete|Fail","progression":..}
//   {"at":..,"category":"resource","flow":"Source|Sink","currency":..,"amount":..,
//    "itemType":..,"itemId":..}
//   {"at":..,"category":"ad","action":"Show|RewardReceived",
//    "adType":"Interstitial|RewardedVideo","sdkName":..,"placement":..}
// Remote configuration comes from an authored file (one JSON object of string
// values), read when the SDK is initialised; it is ready once read cleanly.
//
// Errors: run time: missing keys or an unreadable remote configuration log an error; events are
// then dropped.
class DesktopGameAnalyticsService : public GameAnalyticsService {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "game-analytics.jsonl";

  DesktopGameAnalyticsService(MainThreadPoster poster, std::filesystem::path eventsFile,
                              std::filesystem::path remoteConfigFile, Clock clock = {});

  void Initialize(std::string_view gameKey, std::string_view secretKey) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsRemoteConfigsReady() const override { return remoteReady_; }
  std::string GetRemoteConfigsValueAsString(std::string_view key,
                                            std::string_view defaultValue = {}) const override;
  const std::filesystem::path& EventsFile() const { return file_.Path(); }

 protected:
  void Record(const GameAnalyticsEvent& event) override;

 private:
  void LoadRemoteConfig();

  JsonLinesFile file_;
  std::filesystem::path remoteConfigFile_;
  Clock clock_;
  bool initialized_ = false;
  bool remoteReady_ = false;
  std::map<std::string, std::string, std::less<>> remote_;
};

}  // namespace engine
