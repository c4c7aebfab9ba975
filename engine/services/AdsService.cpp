/*
 * Carries the SDK's events to the registered listeners and holds the name and key helpers around
 * them. An event enters through Deliver, waits as a main-thread task, and Dispatch then turns its
 * kind and ad type into one listener call. Listeners are looked up at dispatch, so an event
 * already queued goes to whichever listener is set by then, or to none after ClearListeners.
 */
#include "engine/services/AdsService.h"

namespace engine {

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::RewardedVideo:
      return "RewardedVideo";
  }
  // Reached by a value that is no enumerator, such as a cast from 2; leaving out a default case
  // lets compilers warn when a new enumerator is not handled.
  return "?";
}

const char* AdsLogLevelName(AdsLogLevel level) {
  switch (level) {
    case AdsLogLevel::None:
      return "None";
    case AdsLogLevel::Debug:
      return "Debug";
    case AdsLogLevel::Verbose:
      return "Verbose";
  }
  return "?";
}

const char* AdsService::CallbackName(Callback::Kind kind) {
  switch (kind) {
    case Callback::Kind::InitializationFinished:
      return "InitializationFinished";
    case Callback::Kind::Loaded:
      return "Loaded";
    case Callback::Kind::FailedToLoad:
      return "FailedToLoad";
    case Callback::Kind::ShowFailed:
      return "ShowFailed";
    case Callback::Kind::Shown:
      return "Shown";
    case Callback::Kind::Clicked:
      return "Clicked";
    case Callback::Kind::Finished:
      return "Finished";
    case Callback::Kind::Closed:
      return "Closed";
    case Callback::Kind::Expired:
      return "Expired";
  }
  return "?";
}

// Checks the form alone: the exact length first, then each character, with upper and lower case
// digits both accepted.
bool AdsService::IsValidAppKey(std::string_view appKey) {
  if (appKey.size() != 48) return false;
  for (char c : appKey) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

void AdsService::Deliver(Callback callback) {
  // PostToMainThread drops the task when the service is gone by then.
  PostToMainThread([this, callback = std::move(callback)] { Dispatch(callback); });
}

void AdsService::Dispatch(const Callback& c) {
  // Runs before the listener lookup, so the hook sees events that no listener is there to receive.
  OnDelivered(c);
  using K = Callback::Kind;
  // Handled ahead of the type split because this event belongs to no ad kind; its `type` merely
  // holds the default.
  if (c.kind == K::InitializationFinished) {
    if (auto* l = initializationListener_.Get()) l->OnInitializationFinished(c.errors);
    return;
  }
  if (c.type == AdType::Interstitial) {
    InterstitialAdListener* l = interstitialListener_.Get();
    if (l == nullptr) return;
    switch (c.kind) {
      case K::Loaded:
        l->OnInterstitialLoaded(c.flag);
        break;
      case K::FailedToLoad:
        l->OnInterstitialFailedToLoad();
        break;
      case K::ShowFailed:
        l->OnInterstitialShowFailed();
        break;
      case K::Shown:
        l->OnInterstitialShown();
        break;
      case K::Clicked:
        l->OnInterstitialClicked();
        break;
      case K::Closed:
        l->OnInterstitialClosed();
        break;
      case K::Expired:
        l->OnInterstitialExpired();
        break;
      // Listed without a call so that the switch names each kind and a newly added one can draw a
      // compiler warning.
      case K::Finished:  // interstitials have no reward
      case K::InitializationFinished:
        break;
    }
    return;
  }
  // Whatever is not an interstitial is treated as a rewarded video, so a third ad type would need
  // its own branch above.
  RewardedVideoAdListener* l = rewardedListener_.Get();
  if (l == nullptr) return;
  switch (c.kind) {
    case K::Loaded:
      l->OnRewardedVideoLoaded(c.flag);
      break;
    case K::FailedToLoad:
      l->OnRewardedVideoFailedToLoad();
      break;
    case K::ShowFailed:
      l->OnRewardedVideoShowFailed();
      break;
    case K::Shown:
      l->OnRewardedVideoShown();
      break;
    case K::Clicked:
      l->OnRewardedVideoClicked();
      break;
    case K::Finished:
      l->OnRewardedVideoFinished(c.amount, c.currency);
      break;
    case K::Closed:
      // The same flag field that means precache for Loaded means watched to the end here.
      l->OnRewardedVideoClosed(c.flag);
      break;
    case K::Expired:
      l->OnRewardedVideoExpired();
      break;
    case K::InitializationFinished:
      break;
  }
}

}  // namespace engine
