/*
 * Keeps events in one in-memory list and answers configuration lookups from a map that the test
 * fills. Events arrive through the base class's New...Event methods, which check required fields
 * before they call Record. The ready flag is set by the test alone, so Initialize does not make
 * configuration values visible.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/GameAnalyticsService.h"

namespace engine {

// The game analytics SDK for tests: records every event and serves scripted
// remote configuration values.
class FakeGameAnalyticsService : public GameAnalyticsService {
 public:
  using GameAnalyticsService::GameAnalyticsService;

  void SetRemoteConfigsReady(bool ready) { remoteReady_ = ready; }
  void SetRemoteConfig(std::string key, std::string value) {
    remote_[std::move(key)] = std::move(value);
  }

  const std::vector<GameAnalyticsEvent>& Events() const { return events_; }
  // Events of one kind, in order.
  template <class E>
  std::vector<E> EventsOf() const {
    std::vector<E> out;
    for (const auto& e : events_) {
      // std::get_if gives null when the variant holds another kind, so a list of design, ad,
      // design yields two entries for GameDesignEvent.
      if (const E* x = std::get_if<E>(&e)) out.push_back(*x);
    }
    return out;
  }
  int InitializeCalls() const { return initializeCalls_; }
  void Clear() { events_.clear(); }

  void Initialize(std::string_view gameKey, std::string_view secretKey) override {
    ++initializeCalls_;
    initialized_ = true;
  }
  bool IsInitialized() const override { return initialized_; }
  bool IsRemoteConfigsReady() const override { return remoteReady_; }
  std::string GetRemoteConfigsValueAsString(std::string_view key,
                                            std::string_view defaultValue = {}) const override {
    auto it = remote_.find(key);
    // Values may be scripted before the ready flag is set; until then even a configured key reads
    // as the default.
    if (!remoteReady_ || it == remote_.end()) return std::string(defaultValue);
    return it->second;
  }

 protected:
  void Record(const GameAnalyticsEvent& event) override { events_.push_back(event); }

 private:
  bool initialized_ = false;
  int initializeCalls_ = 0;
  bool remoteReady_ = false;
  // The transparent comparator std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> remote_;
  std::vector<GameAnalyticsEvent> events_;
};

}  // namespace engine
