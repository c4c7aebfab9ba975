#pragma once

#include <string>
#include <vector>

namespace engine {

// The advertising SDK's listener interfaces. Every callback arrives on the
// main thread, at the start of a frame after the event happened (never inside
// the call that caused it). The default bodies do nothing.

// Errors: run time: the SDK's failures arrive as these calls (failed to load, show failed,
// initialisation errors).
class AdsInitializationListener {
 public:
  virtual ~AdsInitializationListener() = default;
  // `errors` is empty when the SDK started cleanly.
  virtual void OnInitializationFinished(const std::vector<std::string>& errors) {}
};

class InterstitialAdListener {
 public:
  virtual ~InterstitialAdListener() = default;
  virtual void OnInterstitialLoaded(bool isPrecache) {}
  virtual void OnInterstitialFailedToLoad() {}
  virtual void OnInterstitialShowFailed() {}
  virtual void OnInterstitialShown() {}
  virtual void OnInterstitialClicked() {}
  virtual void OnInterstitialClosed() {}
  virtual void OnInterstitialExpired() {}
};

class RewardedVideoAdListener {
 public:
  virtual ~RewardedVideoAdListener() = default;
  virtual void OnRewardedVideoLoaded(bool isPrecache) {}
  virtual void OnRewardedVideoFailedToLoad() {}
  virtual void OnRewardedVideoShowFailed() {}
  virtual void OnRewardedVideoShown() {}
  virtual void OnRewardedVideoClicked() {}
  // The video was watched to its end; the reward is due.
  virtual void OnRewardedVideoFinished(double amount, const std::string& currency) {}
  // `finished` tells whether the video had been watched to its end.
  virtual void OnRewardedVideoClosed(bool finished) {}
  virtual void OnRewardedVideoExpired() {}
};

}  // namespace engine
