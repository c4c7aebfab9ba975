/*
 * Draws the player's health as a bar fill and colour and weighs the rewarded refill at each value
 * drawn. SetEvents subscribes to HealthController's change event, whose 0..1 fraction goes to
 * UpdateBar and from there to CheckRefillOffer. A press on the offer asks for a video; once it is
 * earned, OnRefillEarned restarts the cooldown and announces the refill through OnRVRefillHealth,
 * so this class does not change health itself.
 */
#include "player/health/HealthView.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizationIDs.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "progression/ads/AdsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"

engine::Color HealthView::BarColor(float value, const engine::Color& low, const engine::Color& medium,
                                   const engine::Color& full) {
  // Tested before clamping because std::clamp would let a NaN through; NaN and infinities give the
  // low colour.
  const float v = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  // Each half of the range gets its own full blend: 0.75 gives (0.75 - 0.5) * 2 = 0.5, halfway
  // from medium to full, and 0.25 gives halfway from low to medium. Exactly 0.5 takes the lower
  // branch with weight 1, so the halves meet at medium.
  if (v > 0.5f) return engine::Color::Lerp(medium, full, (v - 0.5f) * 2.0f);
  return engine::Color::Lerp(low, medium, v * 2.0f);
}

void HealthView::Start() {
  if (engine::Text* text = refillButtonText_.Get()) text->SetText(Localize(LocalizationIDs::Menu_Refill));
  refillButton_.Init(refillHealthButton_.Get(), engine::Vec3(-HiddenOffset, 0.0f, 0.0f));
}

void HealthView::SetEvents() {
  if (subscribed_) return;
  HealthController::OnChange.Add(this, &HealthView::UpdateBar);
  subscribed_ = true;
  const PlayerManager* player = PlayerManager::Instance();
  const HealthController* health = player != nullptr ? player->Health() : nullptr;
  // The event tells only of later changes, so the present value is drawn now.
  if (health != nullptr) UpdateBar(health->GetNormalizedHealth());
}

void HealthView::ClearEvents() {
  if (!subscribed_) return;
  HealthController::OnChange.Remove(this, &HealthView::UpdateBar);
  subscribed_ = false;
}

void HealthView::UpdateBar(float value) {
  engine::Image* filler = healthFiller_.Get();
  if (filler == nullptr) return;
  filler->SetFillAmount(value);
  filler->SetColor(BarColor(value, lowColor_, mediumColor_, fullColor_));
  CheckRefillOffer(value);
}

void HealthView::CheckRefillOffer(float value) {
  const AdsSystem* ads = AdsSystem::Instance();
  const InternetConnectionSystem* internet = InternetConnectionSystem::Instance();
  const AdsSettings* settings = ads != nullptr ? ads->Settings() : nullptr;
  // This return and the next leave the button as it stands, in or out.
  if (ads == nullptr || settings == nullptr || !ads->IsReadyToShowRewarded()) return;
  if (internet != nullptr && !internet->ConnectionStatus()) return;
  const double now = engine::Time::TimeSinceStart();
  // The huge negative start value of lastRefillTime_ means the cooldown does not hold back the
  // first offer.
  if (value <= settings->HealthRefillMinValue && now - lastRefillTime_ >= settings->HealthRefillCooldown) {
    refillButton_.SlideIn(*this);
  } else {
    refillButton_.SlideAway(*this);
  }
}

void HealthView::OnRefillButtonClick() {
  // The callback holds a Ref instead of the bare pointer, as the view may be gone when the video
  // ends.
  const engine::Ref<HealthView> self(this);
  refillButton_.AskForVideo(*this, RewardedPlacementTypes::RefillHealth, [self] {
    if (HealthView* view = self.Get()) view->OnRefillEarned();
  });
}

void HealthView::OnRefillEarned() {
  // Stamped before the event, so a health change it causes already finds the cooldown running.
  lastRefillTime_ = engine::Time::TimeSinceStart();
  OnRVRefillHealth.Invoke();
}

void HealthView::OnHealthViewClick() {
  const engine::SceneObject* bar = healthBar_.Get();
  const engine::Vec3 where = bar != nullptr ? bar->transform().Position() : transform().Position();
  OnDescriptionClick.Invoke(where, Localize(LocalizationIDs::Description_Health));
}

void HealthView::Show() {
  if (engine::SceneObject* bar = healthBar_.Get()) bar->SetActive(true);
}

void HealthView::Hide() {
  if (engine::SceneObject* bar = healthBar_.Get()) bar->SetActive(false);
}

void HealthView::Fields(engine::FieldVisitor& v) {
  v.Field("_healthBar", healthBar_);
  v.Field("_healthFiller", healthFiller_);
  v.Field("_refillHealthButton", refillHealthButton_);
  v.Field("_refillButtonText", refillButtonText_);
  v.Field("_descriptionPanel", descriptionPanel_);
  v.Field("_fullColor", fullColor_);
  v.Field("_mediumColor", mediumColor_);
  v.Field("_lowColor", lowColor_);
}
