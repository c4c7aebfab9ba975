#include "engine/services/DesktopAdsService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace engine {

DesktopAdsService::DesktopAdsService(MainThreadPoster poster, StandInAdTuning tuning)
    : AdsService(std::move(poster)), tuning_(std::move(tuning)) {}

void DesktopAdsService::Trace(const std::string& message) const {
  if (logLevel_ == AdsLogLevel::Verbose) Log::Info("Ads (desktop stand-in): " + message);
}

void DesktopAdsService::Report(Callback::Kind kind, AdType type, bool flag) {
  Callback c;
  c.kind = kind;
  c.type = type;
  c.flag = flag;
  if (kind == Callback::Kind::Finished) {
    c.amount = tuning_.rewardAmount;
    c.currency = tuning_.rewardCurrency;
  }
  Trace(std::string(AdTypeName(type)) + " " + CallbackName(kind));
  Deliver(std::move(c));
}

void DesktopAdsService::SetAutoCache(AdType type, bool autoCache) {
  // Before Initialize this flag is all that is kept, because StartLoading refuses; Initialize then
  // looks at the flags again. Turning it off does not cancel a load already running.
  Kind(type).autoCache = autoCache;
  if (autoCache) StartLoading(type);
}

void DesktopAdsService::StartLoading(AdType type) {
  KindState& k = Kind(type);
  // A load in progress has loadIn at 0 or more and must not be restarted, or repeated calls would
  // keep pushing it back.
  if (!initialized_ || initFailed_ || !InUse(type) || k.loaded || k.loadIn >= 0.0f) return;
  k.loadIn = std::max(0.0f, tuning_.loadSeconds);
}

void DesktopAdsService::Initialize(std::string_view appKey, int adTypes,
                                   AdsInitializationListener* listener) {
  if (initialized_) {
    Log::Warning("Ads: the SDK is already initialised; the second initialisation is ignored");
    return;
  }
  // Set even when the checks below fail, so a failed initialisation cannot be retried; initFailed_
  // then blocks loading and showing.
  initialized_ = true;
  adTypes_ = adTypes;
  SetInitializationListener(listener);
  std::vector<std::string> errors;
  // The key itself is never written anywhere.
  if (!IsValidAppKey(appKey)) errors.push_back("the application key is not 48 hexadecimal digits");
  const int known = AdTypeMask(AdType::Interstitial) | AdTypeMask(AdType::RewardedVideo);
  if ((adTypes & known) == 0) errors.push_back("no known ad kind in the ad-type mask");
  initFailed_ = !errors.empty();
  for (const std::string& e : errors) Log::Error("Ads: initialisation failed: " + e);
  Callback done;
  done.kind = Callback::Kind::InitializationFinished;
  done.errors = errors;
  Deliver(std::move(done));
  for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
    if (Kind(type).autoCache) StartLoading(type);
  }
}

bool DesktopAdsService::CanShow(AdType type, std::string_view placement) {
  return initialized_ && !initFailed_ && InUse(type) && Kind(type).loaded && !showing_ &&
         !placement.empty();
}

bool DesktopAdsService::Show(AdType type, std::string_view placement) {
  if (!CanShow(type, placement)) {
    Report(Callback::Kind::ShowFailed, type);
    return false;
  }
  KindState& k = Kind(type);
  // The loaded ad is used up here, so the same kind must load again before its next show.
  k.loaded = false;
  StandInAd ad;
  ad.type = type;
  ad.placement = std::string(placement);
  ad.duration = std::max(
      0.0f, type == AdType::Interstitial ? tuning_.interstitialSeconds : tuning_.rewardedSeconds);
  ad.secondsLeft = ad.duration;
  showing_ = std::move(ad);
  Trace(std::string("showing ") + AdTypeName(type) + " for " + showing_->placement);
  if (Engine::HasCurrent()) {
    // Saved only when an engine exists; CloseAd restores only a saved value. The countdown still
    // runs at scale 0 because OnFrame gets real seconds.
    timeScaleBeforeAd_ = Time::TimeScale();
    Time::SetTimeScale(0.0f);
  }
  OpenPanel();
  Report(Callback::Kind::Shown, type);
  return true;
}

void DesktopAdsService::OpenPanel() {
  if (tuning_.panelTemplate.empty() || !Engine::HasCurrent()) return;
  DataLibrary* data = DataLibrary::Find();
  const Template* original = data != nullptr ? data->FindTemplate(tuning_.panelTemplate) : nullptr;
  if (original == nullptr) {
    Log::Error("Ads (desktop stand-in): no template \"" + tuning_.panelTemplate +
               "\" for the ad's panel; the ad runs without one");
    return;
  }
  SceneObject* panel = Instantiate(*original);
  if (panel == nullptr) return;
  // Named as authored, so input scripts find it by the template's name.
  const std::string clone = "(Clone)";
  std::string name = panel->Name();
  // Strips the suffix only when something remains: "AdPanel(Clone)" (14 characters) becomes
  // "AdPanel", while a bare "(Clone)" is kept.
  if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) {
    panel->SetName(name.substr(0, name.size() - clone.size()));
  }
  DontDestroyOnLoad(panel);
  panel_ = panel;
}

void DesktopAdsService::ClosePanel() {
  if (SceneObject* panel = panel_.Get()) Destroy(panel);
  panel_.Reset();
}

void DesktopAdsService::CloseAd() {
  if (!showing_) return;
  // Copied because the reset below destroys the original, while the type and finished flag are
  // still needed for the callback and the reload.
  const StandInAd ad = *showing_;
  showing_.reset();
  ClosePanel();
  if (timeScaleBeforeAd_ && Engine::HasCurrent()) Time::SetTimeScale(*timeScaleBeforeAd_);
  timeScaleBeforeAd_.reset();
  Report(Callback::Kind::Closed, ad.type, ad.finished);
  if (Kind(ad.type).autoCache) StartLoading(ad.type);
}

void DesktopAdsService::ClickAd() {
  if (showing_) Report(Callback::Kind::Clicked, showing_->type);
}

void DesktopAdsService::OnFrame(float realSeconds) {
  const float dt = std::max(0.0f, realSeconds);
  for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
    KindState& k = Kind(type);
    if (k.loadIn < 0.0f) continue;
    k.loadIn -= dt;
    if (k.loadIn <= 0.0f) {
      k.loadIn = -1.0f;
      k.loaded = true;
      Report(Callback::Kind::Loaded, type, false);
    }
  }
  if (!showing_) return;
  StandInAd& ad = *showing_;
  if (!ad.finished) {
    ad.secondsLeft -= dt;
    if (ad.secondsLeft > 0.0f) return;
    ad.secondsLeft = 0.0f;
    ad.finished = true;
    // Time past the end is not carried over: with 0.1 s left and a 0.5 s frame, closeIn still
    // starts at its full value. A value of 0 closes the ad in this same frame.
    ad.closeIn = std::max(0.0f, tuning_.closeAfterFinishSeconds);
    if (ad.type == AdType::RewardedVideo) Report(Callback::Kind::Finished, ad.type);
    if (ad.closeIn > 0.0f) return;
  } else {
    ad.closeIn -= dt;
    if (ad.closeIn > 0.0f) return;
  }
  CloseAd();
}

}  // namespace engine
