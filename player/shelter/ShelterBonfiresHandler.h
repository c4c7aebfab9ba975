#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class BonfireWarmZone;

// A shelter's note of the bonfires burning by it: every bonfire warm zone
// that enters its trigger is kept (once; a bonfire that is gone no longer
// counts), and it reports the most fuel minutes left among them. Placed on
// no shelter: nothing in the game asks it.
class ShelterBonfiresHandler : public engine::Component {
 public:
  // The largest ActiveMinutes of the kept warm zones; 0 without any.
  int GetMaxWarmTime() const;
  // A kept bonfire still burns (GetMaxWarmTime above 0).
  bool IsReadyToUse() const { return GetMaxWarmTime() > 0; }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  std::vector<engine::Ref<BonfireWarmZone>> warmZones_;
};
