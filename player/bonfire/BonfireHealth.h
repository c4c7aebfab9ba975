#pragma once

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

class Bonfire;

// A bonfire's fuel in game minutes, 0 to its maximum; it burns down one a
// game minute while above 0. Events, in the order they come: adding fuel to
// an out fire raises OnAlive, then OnChangeHealth; the last minute burnt
// raises OnChangeHealth, then OnDeath.
//
// Init (by the bonfire) takes the maximum from its settings and starts the
// fuel (a tutorial bonfire at 0, others at the settings' start time); the
// clock is heard once, however often Init and SetEvents run. Authored
// `_currentHealth` / `_maxHealth` serve a fire without a Bonfire (one that
// is never lit or fed by the game).
class BonfireHealth : public engine::Component, public IEventable {
 public:
  engine::Event<> OnChangeHealth;
  engine::Event<> OnDeath;
  engine::Event<> OnAlive;

  int CurrentHealth() const { return currentHealth_; }
  int MaxHealth() const { return maxHealth_; }
  bool IsAlive() const { return currentHealth_ > 0; }
  // Fuel as a share of the maximum (0 without a maximum).
  float HealthPercent() const {
    return maxHealth_ > 0 ? static_cast<float>(currentHealth_) / static_cast<float>(maxHealth_) : 0.0f;
  }

  void Init(Bonfire* bonfire);
  // Adds `minutes` (clamped to 0..maximum); lights an out fire.
  void AddHealth(int minutes);
  // Sets the fuel (clamped) as a saved record holds it and announces it.
  void SetHealth(int minutes);

  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }
  void Fields(engine::FieldVisitor& v);

 private:
  void OnNewMinute(int minute);
  void Subscribe();

  engine::Ref<Bonfire> bonfire_;
  int currentHealth_ = 0;
  int maxHealth_ = 0;
  bool isEventsSetted_ = false;
};
