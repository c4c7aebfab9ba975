#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireHealth.h"

// The warm trigger around a bonfire (on a child of the bonfire): the player's
// body temperature asks it for the warmth at the player's position, heatable
// objects for the fuel minutes left. Its object is scaled to the settings'
// WarmSphereRadius x 0.4 on every axis, so its trigger collider is authored
// for a radius of 1.
class BonfireWarmZone : public engine::Component {
 public:
  // Share of the local scale the warm radius gives the zone's object.
  static constexpr float ScalePerRadius = 0.4f;

  Bonfire* GetBonfire() const { return bonfire_.Get(); }
  BonfireHealth* Health() const { return health_.Get(); }

  void Init(Bonfire* bonfire, BonfireHealth* health);
  // Degrees the fire adds for a player at `playerPosition` (0 while out, or
  // without settings).
  float GetTemperature(const engine::Vec3& playerPosition) const;
  // Fuel minutes left (0 without fuel).
  int ActiveMinutes() const;

  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void OnAlive() { aliveKoef_ = 1.0f; }
  void OnDeath() { aliveKoef_ = 0.0f; }
  void Unsubscribe();

  engine::Ref<Bonfire> bonfire_;
  engine::Ref<BonfireHealth> health_;
  float radius_ = 0.0f;
  float aliveKoef_ = 0.0f;
};
