/*
 * Repairs a loaded record in place, then hands it to the shelter to build itself from.
 */
#include "player/shelter/ShelterManager.h"

#include <algorithm>

void ShelterManager::Preload(Shelter& shelter, ShelterData& data) {
  data.Condition = std::clamp(data.Condition, 0, ShelterData::MaxCondition);
  if (!numbered_records::IsPlace(data.InnerRotation)) data.InnerRotation = engine::Vec3(0.0f);
  shelter.OnPreloadShelter(data);
}
