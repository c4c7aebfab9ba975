#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdsService.h"
#include "engine/services/BackgroundTasks.h"

namespace engine {

// What a scripted show does.
enum class AdOutcome {
  Finish,           // shown, watched to the end (rewarded: finished), closed
  CloseEarly,       // shown, closed before the end (no reward)
  CloseThenFinish,  // rewarded: shown, closed, then finished (SDKs that report out of order)
  ShowFailed,       // the show fails
  Hold              // shown; the rest waits for Resolve()
};
const char* AdOutcomeName(AdOutcome outcome);

// The advertising SDK for tests: readiness is scripted per kind and
// placement, each show plays a scripted outcome, every call is logged, and
// callbacks may be delivered from another thread (they still reach the
// listeners on the main thread, at the start of a coming frame).
class FakeAdsService : public AdsService {
 public:
  explicit FakeAdsService(MainThreadPoster poster);
  ~FakeAdsService() override;

  // Scripting.
  void SetLoaded(AdType type, bool loaded);
  // Placements the SDK refuses (CanShow false) even when loaded.
  void SetPlacementAllowed(AdType type, std::string_view placement, bool allowed);
  // Outcomes of the next shows of the kind, in order; then the default.
  void PushOutcome(AdType type, AdOutcome outcome);
  void SetDefaultOutcome(AdOutcome outcome) { defaultOutcome_ = outcome; }
  void SetReward(double amount, std::string currency);
  void SetInitializationErrors(std::vector<std::string> errors) { initErrors_ = std::move(errors); }
  // Callbacks are posted from a worker thread instead of the calling thread.
  void SetDeliverFromWorkerThread(bool fromWorker) { fromWorker_ = fromWorker; }
  // Waits until every worker-thread delivery has been posted.
  void WaitForDeliveries() { workers_.JoinAll(); }
  // Plays the rest of a held show.
  void Resolve(AdOutcome outcome);
  // Raise one SDK callback as the SDK would on its own.
  void Emit(Callback::Kind kind, AdType type, bool flag = false);

  // What happened.
  const std::vector<std::string>& Calls() const { return calls_; }
  // Delivered callbacks, as "Kind(Type)" (main thread).
  const std::vector<std::string>& Delivered() const { return delivered_; }
  bool IsShowing() const { return showing_.has_value(); }
  void ClearLog() {
    calls_.clear();
    delivered_.clear();
  }
  std::optional<GdprConsent> Gdpr() const { return gdpr_; }
  std::optional<CcpaConsent> Ccpa() const { return ccpa_; }
  bool AutoCache(AdType type) const { return autoCache_.count(type) > 0; }
  AdsLogLevel LogLevel() const { return logLevel_; }

  void SetLogLevel(AdsLogLevel level) override;
  void SetAutoCache(AdType type, bool autoCache) override;
  void UpdateGdprConsent(GdprConsent consent) override;
  void UpdateCcpaConsent(CcpaConsent consent) override;
  void Initialize(std::string_view appKey, int adTypes,
                  AdsInitializationListener* listener) override;
  void MuteVideosIfCallsMuted(bool mute) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsLoaded(AdType type) override;
  bool CanShow(AdType type, std::string_view placement) override;
  bool Show(AdType type, std::string_view placement) override;

 protected:
  void OnDelivered(const Callback& callback) override;

 private:
  void Send(std::vector<Callback> callbacks);
  std::vector<Callback> Play(AdType type, AdOutcome outcome) const;
  Callback Make(Callback::Kind kind, AdType type, bool flag = false) const;

  std::set<AdType> loaded_;
  std::set<AdType> autoCache_;
  std::set<std::pair<AdType, std::string>> refused_;
  std::deque<std::pair<AdType, AdOutcome>> outcomes_;
  AdOutcome defaultOutcome_ = AdOutcome::Finish;
  double rewardAmount_ = 1.0;
  std::string rewardCurrency_ = "reward";
  std::vector<std::string> initErrors_;
  bool fromWorker_ = false;
  bool initialized_ = false;
  std::optional<AdType> showing_;
  std::optional<GdprConsent> gdpr_;
  std::optional<CcpaConsent> ccpa_;
  AdsLogLevel logLevel_ = AdsLogLevel::None;
  std::vector<std::string> calls_;
  std::vector<std::string> delivered_;
  BackgroundTasks workers_;
};

}  // namespace engine
