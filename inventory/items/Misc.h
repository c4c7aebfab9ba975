#pragma once

#include "inventory/items/Item.h"

// Keys, lamps, batteries, cipher notes, winches and other odd things.
class Misc : public Item {
 public:
  enum class MiscTypes { Key = 0, Light = 1, Battery = 2, CipherNote = 3, Winch = 4 };

  MiscTypes Type = MiscTypes::Key;

  Item* GetItem() override { return this; }
  Misc* GetMisc() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
ENGINE_ENUM_NAMES(Misc::MiscTypes, Key, Light, Battery, CipherNote, Winch)
