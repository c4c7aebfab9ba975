/*
 * Keeps three separate warmth parts that Temperature adds up, each refreshed in its own way.
 * Clothes change by event, the bonfire part is recomputed every frame from the player's position,
 * and the zone sum is rebuilt on entry and exit. Init connects the sensor and empties the zone
 * list; SetEvents then adds the clothes event and catches up on state that was set before it.
 */
#include "player/temperature/PlayerTemperature.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/usage/ClothesHandler.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "player/sensor/CollisionHandler.h"
#include "player/temperature/TemperatureZone.h"

void PlayerTemperature::Init(InventoryManager* inventory) {
  inventory_ = inventory;
  collisions_ = CollisionHandler::Instance();
  temperatureZones_.clear();
  zonesTemperature_ = 0.0f;
  SubscribeSensor();
}

InventoryManager* PlayerTemperature::Inventory() const { return inventory_.Get(); }

// Called from both Init and SetEvents. Removing before adding keeps one subscription per event, so
// an entry isn't handled twice.
void PlayerTemperature::SubscribeSensor() {
  CollisionHandler* sensor = collisions_.Get();
  if (sensor == nullptr) return;
  sensor->OnCollisionEnter.Remove(this, &PlayerTemperature::OnSensorEnter);
  sensor->OnCollisionExit.Remove(this, &PlayerTemperature::OnSensorExit);
  sensor->OnCollisionEnter.Add(this, &PlayerTemperature::OnSensorEnter);
  sensor->OnCollisionExit.Add(this, &PlayerTemperature::OnSensorExit);
}

void PlayerTemperature::SetEvents() {
  ClothesHandler::OnClothesChanged.Remove(this, &PlayerTemperature::OnClothesChanged);
  ClothesHandler::OnClothesChanged.Add(this, &PlayerTemperature::OnClothesChanged);
  clothesSubscribed_ = true;
  // What was announced before the subscription (a loaded game's clothes).
  if (const InventoryManager* inventory = inventory_.Get()) {
    if (const ClothesHandler* clothes = inventory->Clothes()) OnClothesChanged(clothes->CurrentClothes());
  }
  // Init may have run before the sensor existed, so it is looked up again here.
  if (!collisions_) collisions_ = CollisionHandler::Instance();
  SubscribeSensor();
  // A warm zone entered before the subscription raised its event unheard, so the sensor's active
  // zone is taken over instead.
  if (const CollisionHandler* sensor = collisions_.Get(); sensor != nullptr && sensor->Bonfire()) {
    currentWarmZone_ = sensor->BonfireZone();
  }
}

void PlayerTemperature::ClearEvents() {
  if (CollisionHandler* sensor = collisions_.Get()) {
    sensor->OnCollisionEnter.Remove(this, &PlayerTemperature::OnSensorEnter);
    sensor->OnCollisionExit.Remove(this, &PlayerTemperature::OnSensorExit);
  }
  if (clothesSubscribed_) {
    ClothesHandler::OnClothesChanged.Remove(this, &PlayerTemperature::OnClothesChanged);
    clothesSubscribed_ = false;
  }
}

void PlayerTemperature::OnClothesChanged(const std::vector<ClothSlot*>& clothes) {
  clothesTemperature_ = ClothesHandler::ClothesWarmth(clothes);
}

void PlayerTemperature::Update() {
  const BonfireWarmZone* zone = currentWarmZone_.Get();
  // The reference is resolved every frame, so a bonfire removed from the scene gives 0 without any
  // exit event.
  warmZoneTemperature_ = zone != nullptr ? zone->GetTemperature(transform().Position()) : 0.0f;
}

void PlayerTemperature::RecountZones() {
  // Summed afresh, so a zone removed from the scene no longer counts.
  std::erase_if(temperatureZones_, [](const engine::Ref<TemperatureZone>& z) { return z == nullptr; });
  // Zones of -10 and 4 degrees sum to -6; after the cold one is left, the recount gives 4.
  zonesTemperature_ = 0.0f;
  for (const auto& zone : temperatureZones_) zonesTemperature_ += zone->Temperature();
}

void PlayerTemperature::OnSensorEnter(engine::Collider& other) {
  if (BonfireWarmZone* warm = other.GetComponent<BonfireWarmZone>()) {
    currentWarmZone_ = warm;
    return;
  }
  TemperatureZone* zone = other.GetComponent<TemperatureZone>();
  if (zone == nullptr) return;
  // A repeated entry stops here, so it neither adds the degrees again nor raises the freeze event
  // a second time.
  if (std::find(temperatureZones_.begin(), temperatureZones_.end(), zone) != temperatureZones_.end()) return;
  temperatureZones_.emplace_back(zone);
  RecountZones();
  // Raised after the recount, so a listener that reads Temperature already sees this zone in it.
  if (zone->Temperature() < 0.0f) OnEnterFreezeZone.Invoke();
}

void PlayerTemperature::OnSensorExit(engine::Collider& other) {
  if (BonfireWarmZone* warm = other.GetComponent<BonfireWarmZone>()) {
    // Walking from zone A into B and then out of A leaves B current, because the zone being left
    // is no longer the stored one.
    if (currentWarmZone_ == warm) currentWarmZone_ = nullptr;
    return;
  }
  TemperatureZone* zone = other.GetComponent<TemperatureZone>();
  if (zone == nullptr) return;
  auto it = std::find(temperatureZones_.begin(), temperatureZones_.end(), zone);
  // A zone that was never listed, or was dropped by an Init since, raises no exit event.
  if (it == temperatureZones_.end()) return;
  temperatureZones_.erase(it);
  RecountZones();
  if (zone->Temperature() < 0.0f) OnExitFreezeZone.Invoke();
}
