/*
 * Turns the typed New...Event calls into GameAnalyticsEvent values and passes them to the virtual
 * Record, which each implementation supplies. Design, progression and resource events first go
 * through Required, which logs and drops an event whose key text is empty. The name functions give
 * fixed strings for the enums.
 */
#include "engine/services/GameAnalyticsService.h"

#include "engine/core/Log.h"

namespace engine {

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

const char* ResourceFlowName(ResourceFlow flow) {
  // Any value other than Source reads as "Sink", so a new enumerator would need its own case here;
  // the two functions below work the same way.
  return flow == ResourceFlow::Source ? "Source" : "Sink";
}

const char* GameAdActionName(GameAdAction action) {
  return action == GameAdAction::Show ? "Show" : "RewardReceived";
}

const char* GameAdTypeName(GameAdType type) {
  return type == GameAdType::Interstitial ? "Interstitial" : "RewardedVideo";
}

namespace {
// `what` carries its own article because it is pasted into the message: "a currency" logs "an
// event without a currency was dropped".
bool Required(std::string_view value, const char* what) {
  if (!value.empty()) return true;
  Log::Error(std::string("Game analytics: an event without ") + what + " was dropped");
  return false;
}
}  // namespace

void GameAnalyticsService::NewDesignEvent(std::string_view eventId, std::optional<double> value) {
  // The text is copied into the event, so the caller's view need not outlive the call. A missing
  // value stays nullopt, distinct from 0.
  if (Required(eventId, "an event id")) Record(GameDesignEvent{std::string(eventId), value});
}

void GameAnalyticsService::NewProgressionEvent(ProgressionStatus status,
                                               std::string_view progression) {
  if (Required(progression, "a progression")) {
    Record(GameProgressionEvent{status, std::string(progression)});
  }
}

void GameAnalyticsService::NewResourceEvent(ResourceFlow flow, std::string_view currency,
                                            double amount, std::string_view itemType,
                                            std::string_view itemId) {
  if (Required(currency, "a currency")) {
    Record(GameResourceEvent{flow, std::string(currency), amount, std::string(itemType),
                             std::string(itemId)});
  }
}

void GameAnalyticsService::NewAdEvent(GameAdAction action, GameAdType adType,
                                      std::string_view sdkName, std::string_view placement) {
  Record(GameAdEvent{action, adType, std::string(sdkName), std::string(placement)});
}

}  // namespace engine
