#pragma once

#include "inventory/items/Item.h"

// An instrument held in the hands: axe, pickaxe or torch.
class Tool : public Item {
 public:
  enum class ToolTypes { Axe = 0, Pickaxe = 1, Torch = 2 };

  ToolTypes ToolType = ToolTypes::Axe;

  Item* GetItem() override { return this; }
  Tool* GetTool() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
ENGINE_ENUM_NAMES(Tool::ToolTypes, Axe, Pickaxe, Torch)
