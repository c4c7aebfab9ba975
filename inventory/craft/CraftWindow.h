#pragma once

#include "engine/scene/Component.h"

// Stand-in: the craft window. So far it only answers the hub's request to
// craft the chosen building, and refuses it (there are no receipts yet);
// receipts, crafting and the time skip they start come with crafting.
class CraftWindow : public engine::Component {
 public:
  // Starts the craft of the chosen receipt; true when it started.
  virtual bool TryCraftItem() { return false; }
};
