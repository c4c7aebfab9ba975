#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/Service.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class GameAdAction { Show, RewardReceived };
enum class GameAdType { Interstitial, RewardedVideo };
const char* ProgressionStatusName(ProgressionStatus status);
const char* ResourceFlowName(ResourceFlow flow);
const char* GameAdActionName(GameAdAction action);
const char* GameAdTypeName(GameAdType type);

struct GameDesignEvent {
  std::string eventId;
  std::optional<double> value;
};
struct GameProgressionEvent {
  ProgressionStatus status = ProgressionStatus::Start;
  std::string progression;
};
struct GameResourceEvent {
  ResourceFlow flow = ResourceFlow::Source;
  std::string currency;
  double amount = 0.0;
  std::string itemType;
  std::string itemId;
};
struct GameAdEvent {
  GameAdAction action = GameAdAction::Show;
  GameAdType adType = GameAdType::Interstitial;
  std::string sdkName;
  std::string placement;
};
using GameAnalyticsEvent =
    std::variant<GameDesignEvent, GameProgressionEvent, GameResourceEvent, GameAdEvent>;

// Sink for gameplay analytics (one variant per event kind) and source of the
// remotely tuned values, read by key with a fallback.
//
// Errors: run time: an event without its id or its fields is dropped with an error logged.
class GameAnalyticsService : public Service {
 public:
  using Service::Service;

  // Starts the SDK with the game's keys (a second call is ignored). The keys
  // are never logged.
  virtual void Initialize(std::string_view gameKey, std::string_view secretKey) = 0;
  virtual bool IsInitialized() const = 0;

  void NewDesignEvent(std::string_view eventId, std::optional<double> value = std::nullopt);
  void NewProgressionEvent(ProgressionStatus status, std::string_view progression);
  void NewResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                        std::string_view itemType, std::string_view itemId);
  void NewAdEvent(GameAdAction action, GameAdType adType, std::string_view sdkName,
                  std::string_view placement);

  // Remote configuration: values arrive some time after Initialize.
  virtual bool IsRemoteConfigsReady() const = 0;
  // The value of `key`, or `defaultValue` when not ready or not configured.
  virtual std::string GetRemoteConfigsValueAsString(std::string_view key,
                                                    std::string_view defaultValue = {}) const = 0;

 protected:
  virtual void Record(const GameAnalyticsEvent& event) = 0;
};

}  // namespace engine
