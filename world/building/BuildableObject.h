#pragma once

#include "engine/scene/Component.h"

class Item;

// Stand-in: a construction site the player finishes by handing in items.
// So far a stand-in site asks for nothing and takes nothing; its
// requirements, progress, view, cage and record come with construction
// sites.
class BuildableObject : public engine::Component {
 public:
  // The item the site asks for next; null when it asks for nothing more.
  virtual Item* GetCurrentRequiredItem() { return nullptr; }
  // Hands in `count` of `item`.
  virtual void AddItem(Item* item, int count) {}
};
