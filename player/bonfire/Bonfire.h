#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/bonfire/BonfireFuelTypes.h"

// Stand-in: a bonfire. So far a stand-in bonfire takes no fuel (every offer
// is refused as if it were full); its settings, fuel values, record, view,
// sound and barrier come with bonfires.
class Bonfire : public engine::Component {
 public:
  static inline engine::Event<> OnAddingFuel;

  // Puts one unit of fuel on the fire; false when it takes none.
  virtual bool TryAddHealth(BonfireFuelTypes type) { return false; }
};
