/*
 * Shows the torch's fire and condition bar. OnAlive and OnDeath switch both on and off, while
 * UpdateView pulls the health from the torch and repaints only on a noticeable change.
 */
#include "player/hands/TorchView.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "player/hands/Torch.h"

void TorchView::Fields(engine::FieldVisitor& v) {
  v.Field("_fireParticle", fireParticle_);
  v.Field("_torch", torch_);
  v.Field("_healthView", healthView_);
  v.Field("_healthFiller", healthFiller_);
  v.Field("_fullFillerColor", fullFillerColor_);
  v.Field("_middleFillerColor", middleFillerColor_);
  v.Field("_lowFillerColor", lowFillerColor_);
}

void TorchView::OnAlive() {
  isAlive_ = true;
  if (engine::SceneObject* bar = healthView_.Get()) bar->SetActive(true);
  if (engine::ParticleSystem* fire = fireParticle_.Get()) {
    fire->sceneObject().SetActive(true);
    fire->Play();
  }
  UpdateView();
}

void TorchView::OnDeath() {
  isAlive_ = false;
  if (engine::SceneObject* bar = healthView_.Get()) bar->SetActive(false);
  if (engine::ParticleSystem* fire = fireParticle_.Get()) fire->sceneObject().SetActive(false);
}

void TorchView::UpdateView() {
  if (!isAlive_) return;
  const Torch* torch = torch_.Get();
  engine::Image* filler = healthFiller_.Get();
  if (torch == nullptr || filler == nullptr) return;
  const float h = torch->Health();
  // lastHealth_ starts at the lowest float, so the first call draws. Later steps are measured from
  // the last drawn value, so small losses add up until they pass the limit.
  if (std::fabs(h - lastHealth_) <= HealthDeltaToUpdate) return;
  lastHealth_ = h;
  // Health 0.75 gives a factor of 0.5, halfway from full to middle; 0.25 gives 0.5 again, halfway
  // from middle to low.
  filler->SetColor(h > 0.5f ? engine::Color::Lerp(fullFillerColor_, middleFillerColor_, 2.0f * (1.0f - h))
                            : engine::Color::Lerp(middleFillerColor_, lowFillerColor_, 2.0f * (0.5f - h)));
  filler->SetFillAmount(h);
}
