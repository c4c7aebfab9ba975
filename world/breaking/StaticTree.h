#pragma once

#include "world/breaking/BreakableObject.h"

// A breakable with only the common behaviour: it breaks and comes back with
// its health, but never falls or hides, and leaves the health bar shown when
// the player looks away.
class StaticTree : public BreakableObject {
 protected:
  void OnLoadDestroyed() override {}
  void Loss() override {}
};
