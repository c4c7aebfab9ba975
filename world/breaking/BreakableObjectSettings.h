#pragma once

#include <vector>

#include "core/LocalizationIDs.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "inventory/items/ItemFilterType.h"

class Item;

// The authored tuning of one kind of breakable object (a pine, a rock, a
// creature's body): what it drops, how much it takes and what the right tool
// for it is. An asset, read only.
//
// The drop table is two lists of one length: entry i gives GivenItems[i]
// with the chance GivenChances[i]; the chances are added up in table order
// and may sum to less than 1 (the rest is "no drop"). A table whose lists
// differ in length keeps the entries it can pair, and an entry without an
// item drops nothing when drawn; both are logged as errors when the asset
// loads.
//
// The right tool: a held item whose category is TargetCategory, or that is
// TargetIntrument itself, or any held item when NeedToCheckInstrument is
// false. With it a hit deals TargetDamage and wears the tool by
// TargetInstrumentConditionLoss condition points; with any other tool it
// deals OtherDamage and wears by OtherInstrumentConditionLoss.
class BreakableObjectSettings : public engine::Asset {
 public:
  LocalizationIDs ObjectName{};  // the name the health bar shows
  std::vector<engine::Ref<Item>> GivenItems;
  std::vector<float> GivenChances;
  float Health = 1.0f;  // full health, above 0
  int RestoreHours = 1;  // game hours from breaking to coming back
  ItemFilterType TargetCategory = ItemFilterType::None;
  bool NeedToCheckInstrument = true;
  engine::Ref<Item> TargetIntrument;
  float TargetDamage = 0.0f;
  float OtherDamage = 0.0f;
  int TargetInstrumentConditionLoss = 0;
  int OtherInstrumentConditionLoss = 0;

  // How many leading entries of the table pair an item with a chance.
  int DropCount() const;
  // The item of entry `index`; null past DropCount() or where none is named.
  Item* DropItem(int index) const;
  // The entry a draw `r` in [0, 1] picks: the first index whose running sum
  // of chances reaches r; -1 when the table ends first.
  int RollDrop(float r) const;
  // Whether `held` counts as the right tool (null never does, unless the
  // settings take any item).
  bool IsTargetTool(const Item* held) const;

  void Fields(engine::FieldVisitor& v);
  void OnLoad() override;
};
