#pragma once

#include <vector>

#include "core/NumberedRecords.h"
#include "engine/core/Ref.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireData.h"

// The scene's live bonfires and their numbered records (SavePrefix: the
// scene active when it was set up + "Bonfire"; see core/NumberedRecords.h).
// A loaded record's fuel is brought into 0..the settings' maximum; one whose
// position or angles are not numbers is dropped.
class BonfiresManager : public numbered_records::Manager<Bonfire, BonfireData> {
 public:
  const std::vector<engine::Ref<Bonfire>>& Bonfires() { return Members(); }

 protected:
  void Preload(Bonfire& bonfire, BonfireData& data) override;
};
