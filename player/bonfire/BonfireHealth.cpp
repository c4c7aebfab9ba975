/*
 * Holds the fuel counter and turns the game clock into fire events. Init sets the maximum and the
 * first fuel, then subscribes OnNewMinute, which burns one minute at a time; AddHealth and
 * SetHealth change the same counter from outside.
 */
#include "player/bonfire/BonfireHealth.h"

#include <algorithm>

#include "core/TimeSystem.h"
#include "engine/data/FieldCodec.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireSettings.h"

void BonfireHealth::Init(Bonfire* bonfire) {
  bonfire_ = bonfire;
  const BonfireSettings* settings = bonfire != nullptr ? bonfire->Setting() : nullptr;
  // Set before any fuel is added, because AddHealth clamps to it.
  if (settings != nullptr) maxHealth_ = settings->MaxTime;
  if (bonfire != nullptr && bonfire->IsTutorial()) {
    currentHealth_ = 0;
    OnChangeHealth.Invoke();
    OnDeath.Invoke();
  } else {
    AddHealth(settings != nullptr ? settings->StartTime : 0);
  }
  Subscribe();
}

void BonfireHealth::AddHealth(int minutes) {
  // Raised before the counter changes, so listeners still read 0 fuel here.
  if (currentHealth_ <= 0) OnAlive.Invoke();
  // With a maximum of 480, 470 + 40 gives 480. The inner max keeps the upper bound from falling
  // below 0, which clamp requires.
  currentHealth_ = std::clamp(currentHealth_ + minutes, 0, std::max(maxHealth_, 0));
  OnChangeHealth.Invoke();
}

void BonfireHealth::SetHealth(int minutes) {
  currentHealth_ = std::clamp(minutes, 0, std::max(maxHealth_, 0));
  OnChangeHealth.Invoke();
}

void BonfireHealth::Subscribe() {
  if (isEventsSetted_) return;
  isEventsSetted_ = true;
  TimeSystem::NewMinute.Add(this, &BonfireHealth::OnNewMinute);
}

void BonfireHealth::SetEvents() {
  // A fire that was started hears the clock again after a teardown.
  if (bonfire_) Subscribe();
}

void BonfireHealth::ClearEvents() {
  if (!isEventsSetted_) return;
  isEventsSetted_ = false;
  TimeSystem::NewMinute.Remove(this, &BonfireHealth::OnNewMinute);
}

void BonfireHealth::OnNewMinute(int) {
  // An out fire stops here, so OnDeath comes once, on the step from 1 to 0.
  if (currentHealth_ <= 0) return;
  --currentHealth_;
  OnChangeHealth.Invoke();
  if (currentHealth_ == 0) OnDeath.Invoke();
}

void BonfireHealth::Fields(engine::FieldVisitor& v) {
  v.Field("_currentHealth", currentHealth_);
  v.Field("_maxHealth", maxHealth_);
}
