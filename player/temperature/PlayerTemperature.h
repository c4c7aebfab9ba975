#pragma once

#include <vector>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

class BonfireWarmZone;
class ClothSlot;
class ClothesHandler;
class CollisionHandler;
class InventoryManager;
class TemperatureZone;

// The player's warmth offset in degrees: what the worn clothes, the burning
// bonfire he stands by and the temperature zones he is inside add to the
// outside temperature (the temperature need adds it every game minute).
//
// Clothes: each worn garment's warmth, less as it wears (a worn-out one
// keeps a fifth). Bonfire: the warm zone last entered gives its warmth by
// the player's distance each frame; leaving another zone keeps it. Zones:
// each zone entered counts once and adds its degrees until it is left.
// Entering / leaving a zone below 0 degrees raises OnEnterFreezeZone /
// OnExitFreezeZone.
//
// The sensor is heard from Init on (and again after SetEvents), so a zone
// the player stands in when a saved game puts him there counts before the
// game-start broadcast; the clothes a loaded game put on are read in
// SetEvents.
class PlayerTemperature : public engine::Component, public IEventable {
 public:
  // The player entered / left a zone colder than 0 degrees.
  static inline engine::Event<> OnEnterFreezeZone;
  static inline engine::Event<> OnExitFreezeZone;

  void Init(InventoryManager* inventory);
  InventoryManager* Inventory() const;
  // Degrees the clothes, a bonfire and zones add to the outside temperature.
  float Temperature() const { return clothesTemperature_ + warmZoneTemperature_ + zonesTemperature_; }
  float ClothesTemperature() const { return clothesTemperature_; }
  float WarmZoneTemperature() const { return warmZoneTemperature_; }
  float ZonesTemperature() const { return zonesTemperature_; }
  BonfireWarmZone* CurrentWarmZone() const { return currentWarmZone_.Get(); }

  void SetEvents() override;
  void ClearEvents() override;
  void Update() override;
  void OnDestroy() override { ClearEvents(); }

 private:
  void OnClothesChanged(const std::vector<ClothSlot*>& clothes);
  void OnSensorEnter(engine::Collider& other);
  void OnSensorExit(engine::Collider& other);
  void SubscribeSensor();
  void RecountZones();

  engine::Ref<BonfireWarmZone> currentWarmZone_;
  std::vector<engine::Ref<TemperatureZone>> temperatureZones_;
  float warmZoneTemperature_ = 0.0f;
  float clothesTemperature_ = 0.0f;
  float zonesTemperature_ = 0.0f;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<CollisionHandler> collisions_;
  bool clothesSubscribed_ = false;
};
