/*
 * Checks authored item data in three passes that share one Problems collector: the catalogue list,
 * then each distinct item, then the presets. A finding does not stop the run, so one call reports
 * problems from all three passes. Items are compared by pointer in the catalogue pass, and by name
 * and name key in the item pass.
 */
#include "inventory/items/ItemsCatalogueCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "inventory/items/Item.h"
#include "inventory/items/QuestItem.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "inventory/save/Container.h"

namespace {

// Collects the messages in the order found and logs each one as it is added.
class Problems {
 public:
  void Add(std::string message) {
    engine::Log::Warning(message);
    list_.push_back(std::move(message));
  }
  // Moves the list out, so it is called once, after the last check.
  std::vector<std::string> Take() { return std::move(list_); }

 private:
  std::vector<std::string> list_;
};

std::string Quoted(const Item& item) { return "'" + item.DebugName() + "'"; }

// Kilograms per unit: more is an authoring slip.
constexpr float kMaxItemWeight = 1000.0f;

void CheckCatalogue(const ItemsCatalogueData& data, Problems& problems) {
  std::map<const Item*, size_t> firstId;
  for (size_t id = 0; id < data.catalogue.size(); ++id) {
    const Item* item = data.catalogue[id];
    if (item == nullptr) {
      problems.Add("The item catalogue's entry " + std::to_string(id) + " is empty");
      continue;
    }
    // emplace keeps the first id when the item is already present, so an item at ids 2, 5 and 9 is
    // reported as 2 and 5, then as 2 and 9.
    const auto [it, added] = firstId.emplace(item, id);
    if (!added) {
      problems.Add("The item " + Quoted(*item) + " is listed twice in the item catalogue (ids " +
                   std::to_string(it->second) + " and " + std::to_string(id) + ")");
    }
  }
  for (const Item* item : data.items) {
    if (item != nullptr && !firstId.contains(item)) {
      problems.Add("The item " + Quoted(*item) +
                   " is not in the item catalogue: it would be saved with the id -1");
    }
  }
}

void CheckItems(const ItemsCatalogueData& data, Problems& problems) {
  // Joins both lists so that an item found in only one of them is still checked, and an item found
  // in both is checked once. Null entries are dropped before the loop dereferences them.
  std::set<const Item*> all(data.items.begin(), data.items.end());
  all.insert(data.catalogue.begin(), data.catalogue.end());
  all.erase(nullptr);
  std::vector<const Item*> items(all.begin(), all.end());
  // The set is ordered by address, which can differ between runs; sorting by name gives the
  // warnings a readable order.
  std::sort(items.begin(), items.end(),
            [](const Item* a, const Item* b) { return a->DebugName() < b->DebugName(); });

  std::map<std::string, const Item*> byName;
  std::map<std::string, const Item*> byKey;
  for (const Item* item : items) {
    if (!item->Name().empty()) {
      const auto [it, added] = byName.emplace(item->Name(), item);
      if (!added) problems.Add("Two items are named " + Quoted(*item));
    }
    // Notes may share the generic name "Note"; their headers tell them
    // apart.
    std::string key = engine::NameOf(item->LocalName);
    // The header becomes part of the key, so two notes with the same name key clash only when
    // their headers match too.
    if (const auto* note = dynamic_cast<const QuestItem*>(item)) key += " / " + note->LocalHeaderCode;
    const auto [it, added] = byKey.emplace(key, item);
    if (!added) {
      problems.Add("The items " + Quoted(*it->second) + " and " + Quoted(*item) +
                   " share the name key " + key);
    }
    if (item->IsStackable && item->HasCondition) {
      problems.Add("The item " + Quoted(*item) +
                   " is stackable and has a condition: merged stacks would lose their conditions");
    }
    if (!item->Icon) problems.Add("The item " + Quoted(*item) + " has no icon");
    // Written as a negated range test so that NaN, which fails every comparison, is reported as
    // well.
    if (!(item->Weight >= 0.0f && item->Weight <= kMaxItemWeight)) {
      problems.Add("The item " + Quoted(*item) + " weighs " + std::to_string(item->Weight) +
                   " kg; a weight lies within 0 to " + std::to_string(kMaxItemWeight) + " kg");
    }
    if (const auto* note = dynamic_cast<const QuestItem*>(item); note != nullptr && !note->ItemIcon) {
      problems.Add("The note " + Quoted(*item) + " has no picture");
    }
  }
}

void CheckPresets(const ItemsCatalogueData& data, Problems& problems) {
  for (const StartInventoryItemsSettings* preset : data.presets) {
    if (preset == nullptr) continue;
    const std::string name = "The preset '" + preset->Name() + "'";
    // Adds up the backpack positions the preset would take; the wide type leaves room for many
    // large counts.
    long long positions = 0;
    for (size_t k = 0; k < preset->AddedItems.size(); ++k) {
      const Slot& entry = preset->AddedItems[k];
      const std::string where = name + ", entry " + std::to_string(k) + ",";
      if (entry.IsEmpty()) {
        problems.Add(where + " holds no item");
        // A faulty entry still counts as one position, here and in the two cases below, so the
        // total stays meaningful. An excessive count is thus not multiplied into positions.
        ++positions;
        continue;
      }
      if (entry.Quantity() <= 0) {
        problems.Add(where + " has the count " + std::to_string(entry.Quantity()));
        ++positions;
        continue;
      }
      if (entry.Quantity() > Container::Limits::kMaxUnits) {
        problems.Add(where + " has the count " + std::to_string(entry.Quantity()) +
                     ", more than the " + std::to_string(Container::Limits::kMaxUnits) +
                     " units a slot holds");
        ++positions;
        continue;
      }
      if (entry.Condition() < 0 || entry.Condition() > Slot::FullCondition) {
        problems.Add(where + " has the condition " + std::to_string(entry.Condition()));
      }
      // A non-stackable item takes one position per unit.
      positions += entry.GetItem()->IsStackable ? 1 : entry.Quantity();
    }
    if (positions > data.backpackSize) {
      problems.Add(name + " needs " + std::to_string(positions) + " positions; the backpack has " +
                   std::to_string(data.backpackSize));
    }
  }
}

}  // namespace

std::vector<std::string> CheckItemsCatalogue(const ItemsCatalogueData& data) {
  Problems problems;
  CheckCatalogue(data, problems);
  CheckItems(data, problems);
  CheckPresets(data, problems);
  return problems.Take();
}
