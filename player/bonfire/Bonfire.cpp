/*
 * Runs one bonfire from placing or loading until it is retired. Start or OnPreloadBonfire finds
 * the parts, hands them the shared BonfireHealth, fills data_ and registers the fire where it is
 * to be recorded, and then SetEvents subscribes. After that, fuel changes reach data_ by event,
 * while feeding or going out stamps LastInteractionHour, which OnNewHour compares with the clock.
 */
#include "player/bonfire/Bonfire.h"

#include <string>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/bonfire/BonfireMovementBarrier.h"
#include "player/bonfire/BonfireSaveSystem.h"
#include "player/bonfire/BonfireSettings.h"
#include "player/bonfire/BonfireSound.h"
#include "player/bonfire/BonfireView.h"
#include "player/bonfire/BonfireWarmZone.h"

int Bonfire::CurrentHour() {
  const TimeSystem* clock = TimeSystem::Instance();
  return clock != nullptr ? clock->GetHoursSinceStart() : 0;
}

bool Bonfire::IsAlive() const {
  const BonfireHealth* health = health_.Get();
  return health != nullptr && health->HealthPercent() > 0.0f;
}

// Fills only the references that are still empty, so a repeated call keeps the parts already
// found.
void Bonfire::TakeComponents() {
  if (!health_) health_ = GetComponentInChildren<BonfireHealth>(true);
  if (!warmZone_) warmZone_ = GetComponentInChildren<BonfireWarmZone>(true);
  if (!view_) view_ = GetComponentInChildren<BonfireView>(true);
  if (!sound_) sound_ = GetComponentInChildren<BonfireSound>(true);
  if (!barrier_) barrier_ = GetComponentInChildren<AI::BonfireMovementBarrier>(true);
}

void Bonfire::Start() {
  if (isPreloadedBonfire_) return;
  TakeComponents();
  BonfireHealth* health = health_.Get();
  // The barrier and view subscribe before the health's Init so that they hear the events it
  // raises; the sound comes after it and reads the fuel directly.
  if (auto* barrier = barrier_.Get()) barrier->Init(health);
  if (auto* zone = warmZone_.Get()) zone->Init(this, health);
  if (auto* view = view_.Get()) view->Init(health);
  if (health != nullptr) health->Init(this);
  if (auto* sound = sound_.Get()) sound->Init(health);
  // The record must be complete before Add, which writes it at once. OnChangeHealth is not
  // subscribed yet, so the starting fuel is copied by hand.
  data_ = BonfireData{};
  data_.Position = transform().Position();
  data_.Rotation = transform().EulerAngles();
  data_.CurrentHealth = health != nullptr ? health->CurrentHealth() : 0;
  data_.LastInteractionHour = CurrentHour();
  if (!isTutorialBonfire_ && health != nullptr) {
    if (BonfireSaveSystem* records = BonfireSaveSystem::Instance()) records->Add(this);
  }
  SetEvents();
}

void Bonfire::OnPreloadBonfire(const BonfireData& data) {
  data_ = data;
  transform().SetPosition(data.Position);
  transform().SetEulerAngles(data.Rotation);
  TakeComponents();
  BonfireHealth* health = health_.Get();
  // SetHealth raises neither OnAlive nor OnDeath, so the fuel is settled before the view and sound
  // are set up and check for an out fire themselves.
  if (health != nullptr) {
    health->Init(this);
    health->SetHealth(data.CurrentHealth);
    // Read back because SetHealth clamps: a record of 600 against a maximum of 480 becomes 480.
    data_.CurrentHealth = health->CurrentHealth();
  }
  if (auto* zone = warmZone_.Get()) zone->Init(this, health);
  if (auto* view = view_.Get()) view->Init(health);
  if (auto* barrier = barrier_.Get()) barrier->Init(health);
  if (auto* sound = sound_.Get()) sound->Init(health);
  if (BonfireSaveSystem* records = BonfireSaveSystem::Instance()) records->Add(this);
  // Makes a later Start return at once; it would otherwise overwrite the record and add the start
  // fuel again.
  isPreloadedBonfire_ = true;
  // The game-start broadcast subscribes it as well; a bonfire loaded later
  // (or after that broadcast) must not miss its hours.
  SetEvents();
}

bool Bonfire::TryAddHealth(BonfireFuelTypes type) {
  BonfireHealth* health = health_.Get();
  const BonfireSettings* settings = settings_.Get();
  // With a maximum of 480, 465 minutes (0.969) still takes fuel and 466 (0.971) does not.
  if (health == nullptr || settings == nullptr || health->HealthPercent() >= FullShare) return false;
  health->AddHealth(settings->FuelValue(type));
  data_.LastInteractionHour = CurrentHour();
  OnAddingFuel.Invoke();
  return true;
}

void Bonfire::SetEvents() {
  BonfireHealth* health = health_.Get();
  // Without a health part the flag stays false, so a later call can still subscribe.
  if (eventsSet_ || health == nullptr) return;
  eventsSet_ = true;
  TimeSystem::NewHour.Add(this, &Bonfire::OnNewHour);
  health->OnChangeHealth.Add(this, &Bonfire::OnChangeHealth);
  health->OnDeath.Add(this, &Bonfire::OnDeath);
}

void Bonfire::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  TimeSystem::NewHour.Remove(this, &Bonfire::OnNewHour);
  if (BonfireHealth* health = health_.Get()) {
    health->OnChangeHealth.Remove(this, &Bonfire::OnChangeHealth);
    health->OnDeath.Remove(this, &Bonfire::OnDeath);
  }
}

void Bonfire::OnChangeHealth() {
  if (const BonfireHealth* health = health_.Get()) data_.CurrentHealth = health->CurrentHealth();
}

// Going out restarts the wait, so the hours spent burning do not count towards removal.
void Bonfire::OnDeath() { data_.LastInteractionHour = CurrentHour(); }

void Bonfire::OnNewHour(int) {
  if (isTutorialBonfire_ || IsAlive()) return;
  // A fire that went out at hour 10 survives hour 34 (24 is not more than 24) and goes at hour 35.
  if (CurrentHour() - data_.LastInteractionHour <= BonfireData::HoursToDestroy) return;
  engine::Log::Info("Уничтожаем костёр, т.к не использовали его больше " + std::to_string(BonfireData::HoursToDestroy) +
                    " часов");
  if (BonfireSaveSystem* records = BonfireSaveSystem::Instance()) records->Remove(this);
  ClearEvents();
  sceneObject().SetActive(false);
}

void Bonfire::Fields(engine::FieldVisitor& v) {
  v.Field("_settings", settings_);
  v.Field("_isTutorialBonfire", isTutorialBonfire_);
}
