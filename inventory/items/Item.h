#pragma once

#include "engine/data/Asset.h"

// Stand-in: an item definition. So far only the common base of the kinds
// the needs and the hits read exists; the authored fields, the typed
// accessors and the catalogue come with the inventory.
class Item : public engine::Asset {
 public:
  ~Item() override = default;
};
