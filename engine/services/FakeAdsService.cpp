/*
 * Plays an advertising SDK from a script and records what was asked of it. Show picks an outcome,
 * Play turns it into the callbacks that follow Shown, Make fills in each one, and Send passes them
 * to Deliver on the calling thread or on a worker. OnDelivered then adds a line to the delivered
 * log. A held show is remembered in showing_ and blocks further shows until Resolve ends it.
 */
#include "engine/services/FakeAdsService.h"

#include <algorithm>

namespace engine {

const char* AdOutcomeName(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Finish:
      return "Finish";
    case AdOutcome::CloseEarly:
      return "CloseEarly";
    case AdOutcome::CloseThenFinish:
      return "CloseThenFinish";
    case AdOutcome::ShowFailed:
      return "ShowFailed";
    case AdOutcome::Hold:
      return "Hold";
  }
  return "?";
}

FakeAdsService::FakeAdsService(MainThreadPoster poster) : AdsService(std::move(poster)) {}

FakeAdsService::~FakeAdsService() {
  // Worker tasks use `this`, so they must end before the members are destroyed.
  workers_.JoinAll();
}

void FakeAdsService::SetLoaded(AdType type, bool loaded) {
  if (loaded) {
    loaded_.insert(type);
  } else {
    loaded_.erase(type);
  }
}

void FakeAdsService::SetPlacementAllowed(AdType type, std::string_view placement, bool allowed) {
  // Only refusals are stored, so a placement never mentioned is allowed.
  auto key = std::make_pair(type, std::string(placement));
  if (allowed) {
    refused_.erase(key);
  } else {
    refused_.insert(std::move(key));
  }
}

void FakeAdsService::PushOutcome(AdType type, AdOutcome outcome) {
  // Kinds share one queue; Show takes the first entry of its own kind.
  outcomes_.emplace_back(type, outcome);
}

void FakeAdsService::SetReward(double amount, std::string currency) {
  rewardAmount_ = amount;
  rewardCurrency_ = std::move(currency);
}

void FakeAdsService::SetLogLevel(AdsLogLevel level) {
  logLevel_ = level;
  calls_.push_back(std::string("SetLogLevel(") + AdsLogLevelName(level) + ")");
}

void FakeAdsService::SetAutoCache(AdType type, bool autoCache) {
  if (autoCache) {
    autoCache_.insert(type);
  } else {
    autoCache_.erase(type);
  }
  calls_.push_back(std::string("SetAutoCache(") + AdTypeName(type) + ", " +
                   (autoCache ? "true" : "false") + ")");
}

void FakeAdsService::UpdateGdprConsent(GdprConsent consent) {
  gdpr_ = consent;
  calls_.push_back(std::string("UpdateGdprConsent(") +
                   (consent == GdprConsent::Personalized ? "Personalized" : "NonPersonalized") +
                   ")");
}

void FakeAdsService::UpdateCcpaConsent(CcpaConsent consent) {
  ccpa_ = consent;
  calls_.push_back(std::string("UpdateCcpaConsent(") +
                   (consent == CcpaConsent::OptIn ? "OptIn" : "OptOut") + ")");
}

void FakeAdsService::Initialize(std::string_view appKey, int adTypes,
                                AdsInitializationListener* listener) {
  calls_.push_back("Initialize(" + std::string(appKey) + ", " + std::to_string(adTypes) + ")");
  // A repeated call is logged but neither replaces the listener nor sends a second callback.
  if (initialized_) return;
  initialized_ = true;
  SetInitializationListener(listener);
  // The ad type is only a filler here; OnDelivered leaves it out for this kind of callback.
  Callback done = Make(Callback::Kind::InitializationFinished, AdType::Interstitial);
  done.errors = initErrors_;
  Send({std::move(done)});
}

void FakeAdsService::MuteVideosIfCallsMuted(bool mute) {
  calls_.push_back(std::string("MuteVideosIfCallsMuted(") + (mute ? "true" : "false") + ")");
}

bool FakeAdsService::IsLoaded(AdType type) {
  calls_.push_back(std::string("IsLoaded(") + AdTypeName(type) + ")");
  return loaded_.count(type) > 0;
}

bool FakeAdsService::CanShow(AdType type, std::string_view placement) {
  calls_.push_back(std::string("CanShow(") + AdTypeName(type) + ", " + std::string(placement) +
                   ")");
  // Refused placements matter only here: Show starts a loaded kind whatever its placement. A held
  // show does not change this answer.
  return loaded_.count(type) > 0 && refused_.count({type, std::string(placement)}) == 0;
}

bool FakeAdsService::Show(AdType type, std::string_view placement) {
  calls_.push_back(std::string("Show(") + AdTypeName(type) + ", " + std::string(placement) + ")");
  // A show the SDK cannot start fails without using up a scripted outcome.
  AdOutcome outcome = AdOutcome::ShowFailed;
  // Showing does not clear loaded_, so a kind can be shown again and again until SetLoaded turns
  // it off.
  if (!showing_ && loaded_.count(type) > 0) {
    outcome = defaultOutcome_;
    auto it = std::find_if(outcomes_.begin(), outcomes_.end(),
                           [type](const auto& o) { return o.first == type; });
    if (it != outcomes_.end()) {
      outcome = it->second;
      // Entries of other kinds keep their place: with an interstitial CloseEarly queued before a
      // rewarded Finish, a rewarded show takes the second and leaves the first.
      outcomes_.erase(it);
    }
  }
  // Covers a show that could not start as well as a scripted failure. The caller gets false and
  // the listener still gets a callback.
  if (outcome == AdOutcome::ShowFailed) {
    Send({Make(Callback::Kind::ShowFailed, type)});
    return false;
  }
  if (outcome == AdOutcome::Hold) {
    showing_ = type;
    Send({Make(Callback::Kind::Shown, type)});
    return true;
  }
  // Sent as one batch so that the order holds. A rewarded Finish gives Shown, Finished, then
  // Closed with a true flag.
  std::vector<Callback> all{Make(Callback::Kind::Shown, type)};
  for (Callback& c : Play(type, outcome)) all.push_back(std::move(c));
  Send(std::move(all));
  return true;
}

void FakeAdsService::Resolve(AdOutcome outcome) {
  if (!showing_) return;
  const AdType type = *showing_;
  // Cleared before the callbacks go out, so the ad no longer counts as showing when they are
  // delivered.
  showing_.reset();
  // The ad is already on screen, so it can neither be held again nor fail to show. Play gives no
  // callbacks for these two outcomes, and without the mapping the show would never be closed.
  if (outcome == AdOutcome::Hold) outcome = AdOutcome::Finish;
  if (outcome == AdOutcome::ShowFailed) outcome = AdOutcome::CloseEarly;
  Send(Play(type, outcome));
}

std::vector<AdsService::Callback> FakeAdsService::Play(AdType type, AdOutcome outcome) const {
  using K = Callback::Kind;
  // Only rewarded video gets Finished. For other kinds CloseThenFinish equals Finish: a single
  // Closed with a true flag.
  const bool rewarded = type == AdType::RewardedVideo;
  std::vector<Callback> out;
  switch (outcome) {
    case AdOutcome::Finish:
      if (rewarded) out.push_back(Make(K::Finished, type));
      out.push_back(Make(K::Closed, type, true));
      break;
    case AdOutcome::CloseEarly:
      out.push_back(Make(K::Closed, type, false));
      break;
    case AdOutcome::CloseThenFinish:
      out.push_back(Make(K::Closed, type, true));
      if (rewarded) out.push_back(Make(K::Finished, type));
      break;
    case AdOutcome::ShowFailed:
    case AdOutcome::Hold:
      break;
  }
  return out;
}

void FakeAdsService::Emit(Callback::Kind kind, AdType type, bool flag) {
  Send({Make(kind, type, flag)});
}

AdsService::Callback FakeAdsService::Make(Callback::Kind kind, AdType type, bool flag) const {
  Callback c;
  c.kind = kind;
  c.type = type;
  c.flag = flag;
  // The reward is copied when the callback is made, so a SetReward during a held show still
  // counts, while one after Resolve does not.
  if (kind == Callback::Kind::Finished) {
    c.amount = rewardAmount_;
    c.currency = rewardCurrency_;
  }
  return c;
}

void FakeAdsService::Send(std::vector<Callback> callbacks) {
  if (!fromWorker_) {
    for (Callback& c : callbacks) Deliver(std::move(c));
    return;
  }
  // One delivery thread at a time, so callbacks keep the order of the calls
  // that caused them, as with an SDK's own callback thread.
  workers_.JoinAll();
  // The lambda is mutable so that the captured callbacks can be moved out.
  workers_.Run([this, callbacks = std::move(callbacks)]() mutable {
    for (Callback& c : callbacks) Deliver(std::move(c));
  });
}

void FakeAdsService::OnDelivered(const Callback& callback) {
  std::string entry = CallbackName(callback.kind);
  if (callback.kind != Callback::Kind::InitializationFinished) {
    entry += std::string("(") + AdTypeName(callback.type);
    // The flag is written out only for a closed rewarded video, where it tells whether the ad was
    // watched to the end.
    if (callback.kind == Callback::Kind::Closed && callback.type == AdType::RewardedVideo) {
      entry += callback.flag ? ", finished" : ", not finished";
    }
    entry += ")";
  }
  delivered_.push_back(std::move(entry));
}

}  // namespace engine
