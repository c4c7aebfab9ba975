/*
 * Turns backpack slots into one tally per resource kind and answers lookups from those tallies.
 * UpdateCounters resets every tally and walks the slots, choosing a tally by the item's exact
 * class and then by its type field. CountFor makes the same kind of choice for a single item but
 * only reads, so its answer is as fresh as the last UpdateCounters call.
 */
#include "inventory/craft/ResourceCountHandler.h"

#include <typeinfo>

#include "inventory/items/Consumable.h"
#include "inventory/items/Food.h"
#include "inventory/items/Misc.h"
#include "inventory/items/Weapon.h"
#include "inventory/slots/Slot.h"

namespace {

// Compares the dynamic type for equality, so an item of a class derived from T gives null, where a
// dynamic_cast would accept it. The static_cast is valid because the types were just found equal.
template <class T>
const T* Exactly(const Item& item) {
  return typeid(item) == typeid(T) ? static_cast<const T*>(&item) : nullptr;
}

}  // namespace

void ResourceCountHandler::UpdateCounters(const std::vector<std::shared_ptr<Slot>>& slots) {
  wood_ = branch_ = stone_ = iron_ = skin_ = bullets_ = arrows_ = 0;
  rawMeat_ = water_ = berries_ = passwordNote_ = batteries_ = 0;
  havingKnife_ = false;
  for (const auto& slot : slots) {
    const Item* item = slot != nullptr ? slot->GetItem() : nullptr;
    if (item == nullptr) continue;
    const int quantity = slot->Quantity();
    // Non-stackable items end here whatever their kind: a knife sets the flag, and nothing is
    // added to a tally.
    if (!item->IsStackable) {
      if (const Weapon* weapon = Exactly<Weapon>(*item);
          weapon != nullptr && weapon->WeaponType == Weapon::WeaponTypes::Knife) {
        havingKnife_ = true;
      }
      continue;
    }
    if (const Consumable* resource = Exactly<Consumable>(*item)) {
      switch (resource->Type) {
        case Consumable::ConsumableTypes::Wood: wood_ += quantity; break;
        case Consumable::ConsumableTypes::Branch: branch_ += quantity; break;
        case Consumable::ConsumableTypes::Stone: stone_ += quantity; break;
        case Consumable::ConsumableTypes::Iron: iron_ += quantity; break;
        case Consumable::ConsumableTypes::Skin: skin_ += quantity; break;
        case Consumable::ConsumableTypes::RawMeat: rawMeat_ += quantity; break;
        case Consumable::ConsumableTypes::QuestItem: passwordNote_ += quantity; break;
        case Consumable::ConsumableTypes::Feather: break;
      }
    } else if (const Weapon* ammunition = Exactly<Weapon>(*item)) {
      // A stackable Weapon that is not ammunition is skipped, so a bow is not counted as an arrow.
      // Pistol ammunition passes this test but matches neither tally below.
      if (ammunition->ItemType != ItemFilterType::Ammunition) continue;
      if (ammunition->WeaponType == Weapon::WeaponTypes::Bow) arrows_ += quantity;
      if (ammunition->WeaponType == Weapon::WeaponTypes::Rifle) bullets_ += quantity;
    } else if (const Food* food = Exactly<Food>(*item)) {
      if (food->Type == Food::FoodTypes::Berries) berries_ += quantity;
      if (food->Type == Food::FoodTypes::Water) water_ += quantity;
    } else if (const Misc* misc = Exactly<Misc>(*item)) {
      if (misc->Type == Misc::MiscTypes::Battery) batteries_ += quantity;
    }
  }
}

std::optional<int> ResourceCountHandler::CountFor(const Item& item) const {
  if (const Consumable* resource = Exactly<Consumable>(item)) {
    switch (resource->Type) {
      case Consumable::ConsumableTypes::Wood: return wood_;
      case Consumable::ConsumableTypes::Branch: return branch_;
      case Consumable::ConsumableTypes::Stone: return stone_;
      case Consumable::ConsumableTypes::Iron: return iron_;
      case Consumable::ConsumableTypes::Skin: return skin_;
      case Consumable::ConsumableTypes::RawMeat: return rawMeat_;
      // QuestItem and Feather get no value, although quest items are tallied above. No value
      // differs from 0, which means a tallied kind of which none is held.
      default: return std::nullopt;
    }
  }
  if (const Food* food = Exactly<Food>(item)) {
    if (food->Type == Food::FoodTypes::Berries) return berries_;
    if (food->Type == Food::FoodTypes::Water) return water_;
  }
  return std::nullopt;
}
