/*
 * Shows the fire's state through flame, light and a fuel bar that turns to the player. Init draws
 * the current fuel and subscribes; from then on Refresh follows fuel changes, and OnDeath and
 * OnAlive switch the flame and light. The look callbacks and those two events share
 * isPlayerLookOnBonfire_, which decides whether Update keeps turning the bar.
 */
#include "player/bonfire/BonfireView.h"

#include <cmath>
#include <cstdio>

#include "engine/data/FieldCodec.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/vision/Outline.h"

void BonfireView::Init(BonfireHealth* health) {
  // Removes the subscriptions to the earlier health before the reference is replaced; afterwards
  // they could not be reached.
  ClearEvents();
  health_ = health;
  isPlayerLookOnBonfire_ = false;
  if (PlayerManager* player = PlayerManager::Instance()) playerTransform_ = &player->transform();
  Refresh();
  if (Outline* outline = GetComponentInChildren<Outline>(true)) outline->AddEffect(this);
  FacePlayer();
  ShowBar(true);
  if (health != nullptr) {
    health->OnChangeHealth.Add(this, &BonfireView::Refresh);
    health->OnDeath.Add(this, &BonfireView::OnDeath);
    health->OnAlive.Add(this, &BonfireView::OnAlive);
    // No OnDeath event will come for a fire that is already out, so its look is applied directly,
    // which also hides the bar shown above.
    if (health->CurrentHealth() == 0) OnDeath();
  }
}

std::string BonfireView::TimeText(int minutes) {
  char text[32];
  // Whole tens of minutes, rounded down: 135 gives ~02:10 and 9 gives ~00:00.
  std::snprintf(text, sizeof text, "~%02d:%02d", minutes / 60, (minutes % 60) / 10 * 10);
  return text;
}

void BonfireView::Refresh() {
  const BonfireHealth* health = health_.Get();
  if (health == nullptr) return;
  const float p = health->HealthPercent();
  // Compared with the share last drawn, not with the previous minute, so small steps add up until
  // they pass the threshold.
  if (std::fabs(p - lastHealth_) > HealthDeltaToUpdate) {
    lastHealth_ = p;
    // Two blends that meet at the middle colour: a share of 0.75 is halfway from full to middle,
    // 0.25 halfway from middle to low.
    const engine::Color color = p > 0.5f ? engine::Color::Lerp(fullFillerColor_, middleFillerColor_, (1.0f - p) * 2.0f)
                                         : engine::Color::Lerp(middleFillerColor_, lowFillerColor_, (0.5f - p) * 2.0f);
    if (engine::MeshRenderer* filler = healthFiller_.Get()) {
      if (auto material = filler->Material()) material->SetMainColor(color);
    }
    if (engine::Transform* pivot = healthFillerPivot_.Get()) {
      const engine::Vec3 scale = pivot->LocalScale();
      pivot->SetLocalScale(engine::Vec3(p, scale.y, scale.z));
    }
    if (engine::ParticleSystem* fire = fireParticle_.Get()) {
      fire->transform().SetLocalScale(engine::Vec3(engine::math::Lerp(minParticleScale_, maxParticleScale_, p)));
    }
  }
  // Outside the threshold, so the time stays right even when the bar is not redrawn.
  if (engine::TextMesh* time = healthTime_.Get()) time->SetText(TimeText(health->CurrentHealth()));
}

void BonfireView::Update() {
  if (isPlayerLookOnBonfire_) FacePlayer();
}

void BonfireView::FacePlayer() {
  engine::SceneObject* bar = healthView_.Get();
  const engine::Transform* player = playerTransform_.Get();
  if (bar == nullptr || player == nullptr) return;
  engine::Transform& t = bar->transform();
  engine::Vec3 toPlayer = player->Position() - t.Position();
  // Height is ignored, so the bar turns about the vertical axis and does not tilt.
  toPlayer.y = 0.0f;
  // With the player almost straight above or below there is no usable direction, so the last
  // rotation stays.
  if (glm::dot(toPlayer, toPlayer) < 1e-6f) return;
  // The x, z order measures the angle from +Z: a player towards +Z gives 0 degrees, towards +X
  // gives 90.
  const float yaw = std::atan2(toPlayer.x, toPlayer.z) * engine::math::kRad2Deg;
  t.SetEulerAngles(engine::Vec3(0.0f, yaw, 0.0f));
}

void BonfireView::ShowBar(bool show) {
  if (engine::SceneObject* bar = healthView_.Get()) bar->SetActive(show);
}

void BonfireView::OnStartLook() {
  isPlayerLookOnBonfire_ = true;
  const BonfireHealth* health = health_.Get();
  // An out fire keeps its bar hidden, though the look is still remembered.
  if (health != nullptr && health->IsAlive()) {
    FacePlayer();
    ShowBar(true);
  }
}

void BonfireView::OnFinishLook() {
  isPlayerLookOnBonfire_ = false;
  ShowBar(false);
}

void BonfireView::OnDeath() {
  isPlayerLookOnBonfire_ = false;
  ShowBar(false);
  if (engine::ParticleSystem* fire = fireParticle_.Get()) fire->Stop();
  if (engine::Light* light = fireLight_.Get()) light->SetEnabled(false);
}

void BonfireView::OnAlive() {
  // Set without asking where the player looks, so the bar shown here turns until OnFinishLook or
  // OnDeath clears the flag.
  isPlayerLookOnBonfire_ = true;
  ShowBar(true);
  if (engine::ParticleSystem* fire = fireParticle_.Get()) fire->Play();
  if (engine::Light* light = fireLight_.Get()) light->SetEnabled(true);
}

void BonfireView::ClearEvents() {
  if (BonfireHealth* health = health_.Get()) {
    health->OnChangeHealth.Remove(this, &BonfireView::Refresh);
    health->OnDeath.Remove(this, &BonfireView::OnDeath);
    health->OnAlive.Remove(this, &BonfireView::OnAlive);
  }
}

// The scene pieces among these may be left unset; the code above tests each before using it.
void BonfireView::Fields(engine::FieldVisitor& v) {
  v.Field("_fireParticle", fireParticle_);
  v.Field("_minParticleScale", minParticleScale_);
  v.Field("_maxParticleScale", maxParticleScale_);
  v.Field("_fireLight", fireLight_);
  v.Field("_healthView", healthView_);
  v.Field("_healthFiller", healthFiller_);
  v.Field("_healthFillerPivot", healthFillerPivot_);
  v.Field("_healthTime", healthTime_);
  v.Field("_fullFillerColor", fullFillerColor_);
  v.Field("_middleFillerColor", middleFillerColor_);
  v.Field("_lowFillerColor", lowFillerColor_);
}
