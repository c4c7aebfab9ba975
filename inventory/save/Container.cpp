/*
 * Converts inventory slots to saved records and back. A record is three parallel lists of ids,
 * counts and conditions, where one index describes one entry. AddSlot appends to all three
 * together, and ToSlots checks each entry against the catalogue and the limits, skipping or
 * correcting what does not fit instead of failing the whole record.
 */
#include "inventory/save/Container.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "inventory/ItemsList.h"
#include "inventory/items/Item.h"

namespace {

// Without a catalogue instance this logs an error and yields -1, and AddSlot still writes the
// entry with that id.
int CatalogueId(const Item* item) {
  if (const ItemsList* catalogue = ItemsList::Instance()) return catalogue->GetItemID(item);
  engine::Log::Error("Добавьте предмет в ItemsList!");
  return -1;
}

}  // namespace

void Container::AddSlot(const Slot& slot) {
  const Item* item = slot.GetItem();
  if (item == nullptr) return;
  const int id = CatalogueId(item);
  // A stack of 20 becomes one entry with count 20, while a non-stackable slot of 3 becomes three
  // entries with count 1, each with the slot's condition.
  const int units = item->IsStackable ? 1 : slot.Quantity();
  const int count = item->IsStackable ? slot.Quantity() : 1;
  for (int i = 0; i < units; ++i) {
    _itemsIds.push_back(id);
    _itemsCounts.push_back(count);
    _itemsConditions.push_back(slot.Condition());
  }
}

// Reads with the default limits; with no damage list, problems go to the log as warnings.
std::vector<Slot> Container::ToSlots(const ItemsList* catalogue, std::string_view recordName) const {
  return ToSlots(catalogue, recordName, Limits{}, nullptr);
}

std::vector<Slot> Container::ToSlots(const ItemsList* catalogue, std::string_view recordName,
                                     const Limits& limits, std::vector<std::string>* damage) const {
  const std::string name(recordName);
  // Each message goes to one place: the caller's list if given, otherwise the log.
  auto repair = [&](const std::string& message) {
    if (damage) {
      damage->push_back(message);
    } else {
      engine::Log::Warning(message);
    }
  };
  // The shortest list bounds the loop, so no index runs past any of the three: 5 ids, 5 counts and
  // 4 conditions give 4 entries.
  const size_t n = std::min({_itemsIds.size(), _itemsCounts.size(), _itemsConditions.size()});
  if (n != _itemsIds.size() || n != _itemsCounts.size() || n != _itemsConditions.size()) {
    repair("The record '" + name + "' has lists of different lengths (" +
           std::to_string(_itemsIds.size()) + " ids, " + std::to_string(_itemsCounts.size()) +
           " counts, " + std::to_string(_itemsConditions.size()) + " conditions); only the first " +
           std::to_string(n) + " entries are read");
  }
  std::vector<Slot> slots;
  slots.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    // Entries the caller has marked as damaged are passed over without a message.
    if (std::find(limits.damagedEntries.begin(), limits.damagedEntries.end(), k) !=
        limits.damagedEntries.end()) {
      continue;
    }
    const std::string entry = "entry " + std::to_string(k) + " of the record '" + name + "'";
    Item* item = catalogue ? catalogue->GetItem(_itemsIds[k]) : nullptr;
    if (item == nullptr) {
      repair("The item id " + std::to_string(_itemsIds[k]) + " of " + entry +
             " is not in the item catalogue; the entry is skipped");
      continue;
    }
    if (_itemsCounts[k] <= 0) {
      repair("The count " + std::to_string(_itemsCounts[k]) + " of " + entry +
             " is not positive; the entry is skipped");
      continue;
    }
    // A stackable item may hold up to kMaxUnits; for other items the caller's separateUnits
    // applies, capped at the same maximum.
    const int most = item->IsStackable ? Limits::kMaxUnits : std::min(limits.separateUnits, Limits::kMaxUnits);
    if (_itemsCounts[k] > most) {
      repair("The count " + std::to_string(_itemsCounts[k]) + " of " + entry + " is more than the " +
             std::to_string(most) + " units it can hold; the entry is skipped");
      continue;
    }
    // A bad condition is corrected and the entry kept, unlike a bad id or count: 130 is read as
    // 100 and -5 as 0.
    const int condition = std::clamp<int>(_itemsConditions[k], 0, Slot::FullCondition);
    if (condition != _itemsConditions[k]) {
      repair("The condition " + std::to_string(_itemsConditions[k]) + " of " + entry +
             " is outside 0..100; it is read as " + std::to_string(condition));
    }
    // Skipped entries leave no gap, so a slot's position in the result can be lower than its index
    // in the record.
    slots.emplace_back(item, _itemsCounts[k], condition);
  }
  return slots;
}
