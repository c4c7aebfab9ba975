#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AdsService.h"

namespace engine {

class SceneObject;

// Timings of the desktop stand-in ads (authored in data/services.json).
struct StandInAdTuning {
  float loadSeconds = 1.0f;              // from a cache request to "loaded"
  float interstitialSeconds = 5.0f;      // countdown of an interstitial
  float rewardedSeconds = 15.0f;         // countdown of a rewarded video
  float closeAfterFinishSeconds = 1.0f;  // a finished ad closes itself after this
  double rewardAmount = 1.0;
  std::string rewardCurrency = "reward";
  // The template of the ad's full-screen panel (a StandInAdView at its root);
  // empty: no panel, the ad runs on its clock alone.
  std::string panelTemplate;
};

// The advertising SDK on desktop: no network, no real ads. An ad is a
// stand-in full-screen panel with a countdown: it is "loaded" a moment after
// caching starts, shows for its countdown, reports a rewarded video as
// finished when the countdown ends and then closes itself; the player may
// close it at any time (a rewarded video closed early earns nothing). The
// panel's state is exposed for the UI to draw (ShowingAd) and its buttons act
// through CloseAd / ClickAd. Clock: real seconds, from the frame hook.
//
// With a panel template and the data library at hand, showing an ad makes
// the panel (kept across scene loads, destroyed when the ad closes), so the
// window draws it and its close button answers mouse and touch. As a phone
// suspends the game behind an ad, the engine's time scale is 0 while an ad
// shows and returns to its earlier value when it closes.
//
// Errors: run time: failures are logged and reach the listeners as callbacks.
class DesktopAdsService : public AdsService {
 public:
  struct StandInAd {
    AdType type = AdType::Interstitial;
    std::string placement;
    float duration = 0.0f;
    float secondsLeft = 0.0f;  // countdown; 0 once finished
    bool finished = false;     // the countdown ran out
    float closeIn = 0.0f;      // after finishing: seconds until it closes itself
  };
  struct ConsentState {
    std::optional<GdprConsent> gdpr;
    std::optional<CcpaConsent> ccpa;
  };

  DesktopAdsService(MainThreadPoster poster, StandInAdTuning tuning);

  void SetLogLevel(AdsLogLevel level) override { logLevel_ = level; }
  void SetAutoCache(AdType type, bool autoCache) override;
  void UpdateGdprConsent(GdprConsent consent) override { consent_.gdpr = consent; }
  void UpdateCcpaConsent(CcpaConsent consent) override { consent_.ccpa = consent; }
  void Initialize(std::string_view appKey, int adTypes,
                  AdsInitializationListener* listener) override;
  void MuteVideosIfCallsMuted(bool mute) override { muteIfCallsMuted_ = mute; }
  bool IsInitialized() const override { return initialized_; }
  bool IsLoaded(AdType type) override { return Kind(type).loaded; }
  bool CanShow(AdType type, std::string_view placement) override;
  bool Show(AdType type, std::string_view placement) override;
  void OnFrame(float realSeconds) override;

  // The panel on screen, or null.
  const StandInAd* ShowingAd() const { return showing_ ? &*showing_ : nullptr; }
  // The panel of the ad on screen, or null (no template, or no ad).
  SceneObject* Panel() const { return panel_.Get(); }
  // The panel's close button: closes the ad now.
  void CloseAd();
  // A click on the panel (reported to the listener; nothing is opened).
  void ClickAd();

  AdsLogLevel LogLevel() const { return logLevel_; }
  const ConsentState& Consent() const { return consent_; }
  bool MutesVideosIfCallsMuted() const { return muteIfCallsMuted_; }

 private:
  struct KindState {
    bool autoCache = false;
    bool loaded = false;
    float loadIn = -1.0f;  // seconds until loaded; negative when not loading
  };
  KindState& Kind(AdType type) { return type == AdType::Interstitial ? interstitial_ : rewarded_; }
  bool InUse(AdType type) const { return (adTypes_ & AdTypeMask(type)) != 0; }
  void StartLoading(AdType type);
  void Report(Callback::Kind kind, AdType type, bool flag = false);
  void Trace(const std::string& message) const;
  void OpenPanel();
  void ClosePanel();

  StandInAdTuning tuning_;
  AdsLogLevel logLevel_ = AdsLogLevel::None;
  ConsentState consent_;
  bool muteIfCallsMuted_ = false;
  bool initialized_ = false;
  bool initFailed_ = false;
  int adTypes_ = 0;
  KindState interstitial_;
  KindState rewarded_;
  std::optional<StandInAd> showing_;
  Ref<SceneObject> panel_;
  std::optional<float> timeScaleBeforeAd_;
};

}  // namespace engine
