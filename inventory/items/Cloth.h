#pragma once

#include "inventory/items/ClothTypes.h"
#include "inventory/items/Item.h"

// A garment: worn on one body position, warm by `Temperature` degrees at full
// condition.
class Cloth : public Item {
 public:
  ClothTypes Type = ClothTypes::Head;
  float Temperature = 0.0f;

  Item* GetItem() override { return this; }
  Cloth* GetCloth() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
