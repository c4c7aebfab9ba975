#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AdsListeners.h"
#include "engine/core/Ref.h"
#include "engine/services/Service.h"

namespace engine {

// Ad kinds; the values are the bits of the kind mask given to Initialize.
enum class AdType { Interstitial = 1, RewardedVideo = 4 };
const char* AdTypeName(AdType type);
constexpr int AdTypeMask(AdType type) {
  return static_cast<int>(type);
}

enum class AdsLogLevel { None, Debug, Verbose };
const char* AdsLogLevelName(AdsLogLevel level);

// GDPR: whether ads may be personalised.
enum class GdprConsent { Personalized, NonPersonalized };
// CCPA: whether the player opted in to the sale of personal data.
enum class CcpaConsent { OptIn, OptOut };

// The advertising SDK: interstitials and rewarded videos, asked for by kind
// and placement name. Callbacks go to the registered listeners on the main
// thread (see AdsListeners.h).
//
// Errors: run time: a refused show gives false and reaches the listener as "show failed".
class AdsService : public Service {
 public:
  using Service::Service;

  virtual void SetLogLevel(AdsLogLevel level) = 0;
  // With automatic caching on, the SDK loads the kind after initialisation
  // and again after every show.
  virtual void SetAutoCache(AdType type, bool autoCache) = 0;
  virtual void UpdateGdprConsent(GdprConsent consent) = 0;
  virtual void UpdateCcpaConsent(CcpaConsent consent) = 0;
  // Starts the SDK with the application key and the mask of kinds in use;
  // `listener` hears OnInitializationFinished. A second call is ignored.
  virtual void Initialize(std::string_view appKey, int adTypes,
                          AdsInitializationListener* listener) = 0;
  virtual void MuteVideosIfCallsMuted(bool mute) = 0;

  virtual bool IsInitialized() const = 0;
  virtual bool IsLoaded(AdType type) = 0;
  // Whether an ad of the kind may be shown now for the named placement.
  virtual bool CanShow(AdType type, std::string_view placement) = 0;
  // Shows an ad; true when it started (a refusal is also reported as
  // "show failed" to the kind's listener).
  virtual bool Show(AdType type, std::string_view placement) = 0;

  void SetInterstitialListener(InterstitialAdListener* listener) {
    interstitialListener_.Reset(listener);
  }
  void SetRewardedVideoListener(RewardedVideoAdListener* listener) {
    rewardedListener_.Reset(listener);
  }
  // Forgets every listener (an owner whose listeners are about to go).
  void ClearListeners() {
    initializationListener_.Reset(nullptr);
    interstitialListener_.Reset(nullptr);
    rewardedListener_.Reset(nullptr);
  }

  // One callback of the SDK, as delivered to the listeners.
  struct Callback {
    enum class Kind {
      InitializationFinished,
      Loaded,
      FailedToLoad,
      ShowFailed,
      Shown,
      Clicked,
      Finished,
      Closed,
      Expired
    };
    Kind kind = Kind::Loaded;
    AdType type = AdType::Interstitial;
    bool flag = false;  // Loaded: is precache; Closed (rewarded): finished
    double amount = 0.0;
    std::string currency;
    std::vector<std::string> errors;
  };
  static const char* CallbackName(Callback::Kind kind);

  // An application key is 48 hexadecimal digits.
  static bool IsValidAppKey(std::string_view appKey);

 protected:
  void SetInitializationListener(AdsInitializationListener* listener) {
    initializationListener_.Reset(listener);
  }
  // Hands a callback to the main thread for the listeners. Thread-safe.
  void Deliver(Callback callback);
  // What every delivered callback is also shown to (the fake's log).
  virtual void OnDelivered(const Callback& callback) {}

 private:
  void Dispatch(const Callback& callback);

  Ref<AdsInitializationListener> initializationListener_;
  Ref<InterstitialAdListener> interstitialListener_;
  Ref<RewardedVideoAdListener> rewardedListener_;
};

}  // namespace engine
