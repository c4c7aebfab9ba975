/*
 * Runs the warning panel's countdown and hands over to AdsSystem at its end. A start that passes
 * the checks begins the slide, the number's countdown and a delayed ShowInterstitial together;
 * that call clears the flag, so the next countdown can start.
 */
#include "progression/ads/WarningToAd.h"

#include <algorithm>
#include <string>

#include "core/LocalizationIDs.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"
#include "progression/ads/AdsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"

void WarningToAd::Start() {
  // The scene's position is the shown one, so it is read before the panel is moved away.
  warningPanelPos_ = transform().LocalPosition();
  if (engine::Text* caption = timerText_.Get()) {
    caption->SetText(Localize(LocalizationIDs::Menu_LeftToShowAd));
  }
  transform().SetLocalPosition(HiddenPosition());
}

engine::Vec3 WarningToAd::HiddenPosition() const {
  float offset = HiddenOffset;
  const engine::Transform* parent = transform().Parent();
  if (const auto* canvas = dynamic_cast<const engine::UiRect*>(parent)) {
    // A canvas 1920 wide gives max(1000, 3840) = 3840; one 400 wide keeps 1000.
    offset = std::max(offset, 2.0f * canvas->LocalRect().width);
  }
  return warningPanelPos_ + engine::Vec3(offset, 0.0f, 0.0f);
}

void WarningToAd::TryToStartInterstitialTimer(InterstitialPlacementTypes type, int timeToShow) {
  if (timerIsActive_) return;
  const InternetConnectionSystem* internet = InternetConnectionSystem::Instance();
  if (internet == nullptr || !internet->ConnectionStatus()) return;
  const AdsSystem* ads = AdsSystem::Instance();
  if (ads == nullptr || !ads->IsReadyToShowInterstitial()) return;
  // Set only after the checks, so a refused start changes nothing.
  timerIsActive_ = true;
  currentPlacementType_ = type;
  if (engine::Text* seconds = timerToShow_.Get()) seconds->SetText(std::to_string(timeToShow));
  StartRoutine(ZeltLibrary::LocalSmoothMovement(&transform(), warningPanelPos_, SlideTime));
  if (timerToShow_) {
    StartRoutine(ZeltLibrary::ReloadingTimer(timerToShow_, static_cast<float>(timeToShow)));
  }
  CallLater("ShowInterstitial", static_cast<float>(timeToShow));
}

void WarningToAd::ShowInterstitial() {
  timerIsActive_ = false;
  // A slide still running must not bring the panel back.
  StopAllRoutines();
  transform().SetLocalPosition(HiddenPosition());
  AdsSystem* ads = AdsSystem::Instance();
  // Asked again because readiness can change during the countdown; if it has, the panel goes and
  // no ad follows.
  if (ads != nullptr && ads->IsReadyToShowInterstitial()) {
    ads->TryToShowInterstitial(currentPlacementType_);
  }
}

void WarningToAd::Fields(engine::FieldVisitor& v) {
  v.Field("_timerText", timerText_);
  v.Field("_timerToShow", timerToShow_);
}
