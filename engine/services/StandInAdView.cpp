/*
 * Fills the ad panel's texts from the desktop ads service's current ad and passes the close button
 * on to that service. The view keeps no ad state: Awake and each Update read it afresh through
 * Service, so the texts follow the ad as it runs down.
 */
#include "engine/services/StandInAdView.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/services/DesktopAdsService.h"
#include "engine/services/Services.h"

namespace engine {

// Gives null when there are no services, no ads service, or one of another type; callers must
// check.
DesktopAdsService* StandInAdView::Service() {
  const Services* services = Services::Find();
  return services != nullptr ? dynamic_cast<DesktopAdsService*>(services->FindAds()) : nullptr;
}

void StandInAdView::Close() {
  if (DesktopAdsService* ads = Service()) ads->CloseAd();
}

void StandInAdView::Refresh() {
  const DesktopAdsService* ads = Service();
  const DesktopAdsService::StandInAd* ad = ads != nullptr ? ads->ShowingAd() : nullptr;
  // With no ad showing, the texts keep what they last held.
  if (ad == nullptr) return;
  const Localization& texts = Localization::Shared();
  const bool rewarded = ad->type == AdType::RewardedVideo;
  if (Text* title = title_.Get()) {
    title->SetText(texts.Get(rewarded ? kRewardedTitle : kInterstitialTitle));
  }
  if (Text* countdown = countdown_.Get()) {
    if (ad->finished) {
      countdown->SetText(rewarded ? texts.Get(kRewardEarned) : std::string());
    } else {
      // Rounding up keeps a started second on display: 4.2 seconds left shows 5, and 0 appears
      // only once no time is left.
      const int seconds = static_cast<int>(std::ceil(ad->secondsLeft));
      countdown->SetText(texts.Get(rewarded ? kRewardIn : kEndsIn) + " " +
                         std::to_string(seconds) + " " + texts.Get(kSeconds));
    }
  }
  if (Text* note = note_.Get()) note->SetText(texts.Get(kNote));
  if (Text* label = closeLabel_.Get()) {
    label->SetText(texts.Get(rewarded && !ad->finished ? kCloseWithoutReward : kClose));
  }
}

void StandInAdView::LateUpdate() {
  // After the game's own cursor handling of this frame.
  Cursor::SetLockState(CursorLockMode::None);
  Cursor::SetVisible(true);
}

void StandInAdView::Fields(FieldVisitor& v) {
  v.Field("_title", title_);
  v.Field("_countdown", countdown_);
  v.Field("_closeLabel", closeLabel_);
  v.Field("_note", note_);
}

}  // namespace engine
