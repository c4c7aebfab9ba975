/*
 * Answers two questions about a breakable's tuning: which item a random draw yields, and whether
 * the held item is the right tool. A draw goes through RollDrop to an index and from there through
 * DropItem to an item, and both limit themselves with DropCount, so lists of unequal length cannot
 * be read past their end.
 */
#include "world/breaking/BreakableObjectSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "inventory/items/Item.h"

void BreakableObjectSettings::Fields(engine::FieldVisitor& v) {
  v.Field("ObjectName", ObjectName);
  v.Field("GivenItems", GivenItems);
  v.Field("GivenChances", GivenChances);
  v.NonZero("Health", Health);
  v.Field("RestoreHours", RestoreHours);
  v.Field("TargetCategory", TargetCategory);
  v.Field("NeedToCheckInstrument", NeedToCheckInstrument);
  v.Field("TargetIntrument", TargetIntrument);
  v.Field("TargetDamage", TargetDamage);
  v.Field("OtherDamage", OtherDamage);
  v.Field("TargetInstrumentConditionLoss", TargetInstrumentConditionLoss);
  v.Field("OtherInstrumentConditionLoss", OtherInstrumentConditionLoss);
}

// Reports faults without repairing them: the lists keep their lengths, and RollDrop can still
// return an entry that has no item, for which DropItem gives null.
void BreakableObjectSettings::OnLoad() {
  const size_t items = GivenItems.size();
  const size_t chances = GivenChances.size();
  if (items != chances) {
    engine::Log::Error("Breakable settings '" + Name() + "': the drop table has " + std::to_string(items) +
                       " items and " + std::to_string(chances) + " chances; only the first " +
                       std::to_string(std::min(items, chances)) + " entries drop");
  }
  for (int i = 0; i < DropCount(); ++i) {
    if (GivenItems[static_cast<size_t>(i)].Get() == nullptr) {
      engine::Log::Error("Breakable settings '" + Name() + "': drop entry " + std::to_string(i) +
                         " names no item; drawing it drops nothing");
    }
  }
}

int BreakableObjectSettings::DropCount() const {
  return static_cast<int>(std::min(GivenItems.size(), GivenChances.size()));
}

Item* BreakableObjectSettings::DropItem(int index) const {
  if (index < 0 || index >= DropCount()) return nullptr;
  return GivenItems[static_cast<size_t>(index)].Get();
}

int BreakableObjectSettings::RollDrop(float r) const {
  float sum = 0.0f;
  const int n = DropCount();
  for (int i = 0; i < n; ++i) {
    sum += GivenChances[static_cast<size_t>(i)];
    if (r <= sum) return i;
  }
  return -1;
}

bool BreakableObjectSettings::IsTargetTool(const Item* held) const {
  if (!NeedToCheckInstrument) return true;
  // Comes after the check above, so bare hands pass when no tool is asked for, and before held is
  // dereferenced.
  if (held == nullptr) return false;
  return held->ItemType == TargetCategory || held == TargetIntrument.Get();
}
