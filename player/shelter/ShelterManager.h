#pragma once

#include <vector>

#include "core/NumberedRecords.h"
#include "engine/core/Ref.h"
#include "player/shelter/Shelter.h"
#include "player/shelter/ShelterData.h"

// The scene's live shelters and their numbered records (SavePrefix: the
// scene active when it was set up + "Shelter"; see core/NumberedRecords.h).
// A loaded record's condition is brought into 0..100; one whose position or
// angles are not numbers is dropped.
class ShelterManager : public numbered_records::Manager<Shelter, ShelterData> {
 public:
  const std::vector<engine::Ref<Shelter>>& Shelters() { return Members(); }

 protected:
  void Preload(Shelter& shelter, ShelterData& data) override;
};
