#pragma once

#include <memory>
#include <string>

#include "core/LocalizationIDs.h"
#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/SpriteAsset.h"
#include "inventory/items/ItemFilterType.h"

class Tool;
class Misc;
class Consumable;
class Food;
class Cloth;
class Weapon;
class Repair;
class Money;
class QuestItem;

// Base of the authored item assets (data/assets/items). Code compares items by
// pointer: two slots hold the same item only when they point at the same
// asset, however alike two assets may be. Nothing changes an item at run
// time. Saves store its index in the scene's ItemsList, not its name.
//
// The typed accessors are downcasts: each kind answers GetItem and its own
// accessor with itself; any other accessor throws std::logic_error. Test the
// kind first (by class or ItemType), then call the matching accessor.
class Item : public engine::Asset {
 public:
  ItemFilterType ItemType = ItemFilterType::Other;
  LocalizationIDs LocalName{};  // key of the display name
  LocalizationIDs LocalDesc{};  // key of the description
  std::shared_ptr<engine::Sprite> Icon;  // none when the item has no icon
  float Weight = 0.0f;          // kilograms per unit
  bool IsStackable = false;     // units merge into one slot
  bool HasCondition = false;    // shows a condition bar; repairable with a kit
  bool IsQuestItem = false;     // a Note with this flag opens the note view when tapped
  bool IsThrowable = false;     // the context menu offers Trash
  bool IsHotbarPlaceable = false;
  bool IsHandable = false;

  virtual Item* GetItem() = 0;
  virtual Tool* GetTool();
  virtual Misc* GetMisc();
  virtual Consumable* GetConsumable();
  virtual Food* GetFood();
  virtual Cloth* GetCloth();
  virtual Weapon* GetWeapon();
  virtual Repair* GetRepair();
  virtual Money* GetMoney();
  virtual QuestItem* GetQuest();

  // The asset's name, or its name key for an item made in code.
  std::string DebugName() const;

  void Fields(engine::FieldVisitor& v);

 private:
  [[noreturn]] void NotImplemented(const char* accessor) const;
};
