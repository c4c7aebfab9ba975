/*
 * Switches the fire's looping sound by three conditions: the fire burns, the sound setting is on
 * and the player is near. CheckPlayerNearBonfire tests them and books its own next run, while the
 * fire's events and the sound setting stop or restart that chain.
 */
#include "player/bonfire/BonfireSound.h"

#include "core/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/bonfire/BonfireHealth.h"
#include "progression/ui/PauseUI.h"

namespace {

bool SoundOn() {
  const Settings* settings = Settings::Instance();
  // Without a settings object the sound counts as on.
  return settings == nullptr || settings->Sound();
}

}  // namespace

void BonfireSound::Init(BonfireHealth* health) {
  ClearEvents();
  health_ = health;
  if (health != nullptr) {
    health->OnDeath.Add(this, &BonfireSound::OnDeath);
    health->OnAlive.Add(this, &BonfireSound::OnAlive);
  }
  PauseUI::OnChangeSound.Add(this, &BonfireSound::OnChangeSound);
  CheckPlayerNearBonfire();
  if (health == nullptr || health->CurrentHealth() == 0) SetSource(false);
}

void BonfireSound::SetSource(bool on) {
  engine::AudioSource* source = idleSource_.Get();
  if (source == nullptr) return;
  // Acts only on a change, so the repeated checks do not restart a loop that is already playing.
  if (on && !source->IsPlaying()) {
    source->Play();
  } else if (!on && source->IsPlaying()) {
    source->Stop();
  }
}

bool BonfireSound::PlayerNear() const {
  const engine::AudioSource* source = idleSource_.Get();
  const PlayerManager* player = PlayerManager::Instance();
  if (source == nullptr || player == nullptr) return false;
  const engine::Vec3 offset = player->transform().Position() - transform().Position();
  const float hearing = source->MaxDistance();
  // Compares squares, which saves a root. At exactly the hearing distance the player is not near:
  // an offset of (6, 0, 8) gives 100, which is not below 10 x 10.
  return glm::dot(offset, offset) < hearing * hearing;
}

void BonfireSound::CheckPlayerNearBonfire() {
  // Drops the pending check first, so a call from Init or OnChangeSound does not start a second
  // chain beside it. The string must match the name in DeclareCalls.
  CancelCall("CheckPlayerNearBonfire");
  const BonfireHealth* health = health_.Get();
  if (!SoundOn() || health == nullptr || !health->IsAlive()) {
    SetSource(false);
    return;  // no more checks until the fire or the sound comes back
  }
  SetSource(PlayerNear());
  CallLater("CheckPlayerNearBonfire", CheckPlayerPosTime);
}

void BonfireSound::OnDeath() {
  CancelCall("CheckPlayerNearBonfire");
  SetSource(false);
}

void BonfireSound::OnAlive() {
  // Raised before the fuel is added, so the fire's state is not asked here.
  CancelCall("CheckPlayerNearBonfire");
  SetSource(SoundOn() && PlayerNear());
  // By the time this check runs the fuel has been added, so it can test the fire as usual.
  if (SoundOn()) CallLater("CheckPlayerNearBonfire", CheckPlayerPosTime);
}

// Serves both directions: sound off ends the chain, sound on starts it again.
void BonfireSound::OnChangeSound() { CheckPlayerNearBonfire(); }

void BonfireSound::ClearEvents() {
  if (BonfireHealth* health = health_.Get()) {
    health->OnDeath.Remove(this, &BonfireSound::OnDeath);
    health->OnAlive.Remove(this, &BonfireSound::OnAlive);
  }
  PauseUI::OnChangeSound.Remove(this, &BonfireSound::OnChangeSound);
}

void BonfireSound::Fields(engine::FieldVisitor& v) { v.Field("_idleSource", idleSource_); }
