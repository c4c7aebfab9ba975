/*
 * Collects warm zones as they enter the trigger and answers with the longest burning time among
 * those still alive.
 */
#include "player/shelter/ShelterBonfiresHandler.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "player/bonfire/BonfireWarmZone.h"

int ShelterBonfiresHandler::GetMaxWarmTime() const {
  int most = 0;
  for (const engine::Ref<BonfireWarmZone>& zone : warmZones_) {
    // Zones destroyed since the last entry are skipped here, as the list is purged just on entry.
    if (const BonfireWarmZone* z = zone.Get()) most = std::max(most, z->ActiveMinutes());
  }
  return most;
}

void ShelterBonfiresHandler::OnTriggerEnter(engine::Collider& other) {
  BonfireWarmZone* zone = other.GetComponent<BonfireWarmZone>();
  if (zone == nullptr) return;
  std::erase_if(warmZones_, [](const engine::Ref<BonfireWarmZone>& z) { return z == nullptr; });
  if (std::find(warmZones_.begin(), warmZones_.end(), zone) == warmZones_.end()) warmZones_.emplace_back(zone);
}
