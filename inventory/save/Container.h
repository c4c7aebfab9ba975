#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "inventory/slots/Slot.h"

class Item;
class ItemsList;

// The saved form of any slot collection (the backpack, the hotbar, a clothes
// position, a world container, the shop's delivery box): parallel lists of
// item id (the position in the catalogue, -1 for an item missing from it),
// count and condition, with the container's maximum weight, position, Euler
// angles and a shop flag. Entry k of the three lists describes one stack.
//
// A stackable slot gives one entry; a non-stackable slot one entry per unit
// (each of count 1 with the slot's condition), so units keep their own
// condition. Empty slots give none.
struct Container {
  std::vector<int32_t> _itemsIds;
  std::vector<int32_t> _itemsCounts;
  std::vector<int32_t> _itemsConditions;
  float _maxWeight = 0.0f;
  engine::Vec3 _position{0.0f};
  engine::Vec3 _angle{0.0f};
  bool IsShop = false;

  template <class V>
  static void Fields(V& v) {
    v("_itemsIds", &Container::_itemsIds);
    v("_itemsCounts", &Container::_itemsCounts);
    v("_itemsConditions", &Container::_itemsConditions);
    v("_maxWeight", &Container::_maxWeight);
    v("_position", &Container::_position);
    v("_angle", &Container::_angle);
    v("IsShop", &Container::IsShop);
  }

  // The entries of `slots` (pointers or shared pointers to slots; null and
  // empty ones are skipped).
  template <class SlotPointers>
  static Container FromSlots(const SlotPointers& slots) {
    Container record;
    for (const auto& slot : slots) {
      if (slot) record.AddSlot(*slot);
    }
    return record;
  }
  static Container FromSlot(const Slot& slot) {
    Container record;
    record.AddSlot(slot);
    return record;
  }
  template <class SlotPointers>
  static Container FromSlots(float maxWeight, const SlotPointers& slots, engine::Vec3 position,
                             engine::Vec3 angle, bool isShop) {
    Container record = FromSlots(slots);
    record._maxWeight = maxWeight;
    record._position = position;
    record._angle = angle;
    record.IsShop = isShop;
    return record;
  }

  const std::vector<int32_t>& IDs() const { return _itemsIds; }
  const std::vector<int32_t>& Counts() const { return _itemsCounts; }
  const std::vector<int32_t>& Conditions() const { return _itemsConditions; }
  engine::Vec3 Position() const { return _position; }
  engine::Vec3 Angle() const { return _angle; }

  // Appends the entries of one slot (ids from the scene's catalogue).
  void AddSlot(const Slot& slot);

  // What a loaded record may hold before slots are built from it.
  struct Limits {
    // Units of one stack: far more than any stack of the game.
    static constexpr int kMaxUnits = 1000000;
    // Units one entry of a non-stackable item may hold: each takes a position of its own.
    int separateUnits = kMaxUnits;
    // Entries whose stored values could not be read (the store's damaged places).
    std::vector<size_t> damagedEntries;
  };

  // The entries that can be loaded, as slots without links, in record order.
  // Read up to the shortest of the three lists; entries with an id outside
  // `catalogue`, a count of 0 or less or above the limits, and the damaged
  // ones are left out, and conditions are clamped to 0..100. Each repair but
  // the damaged entries' (told by the store) goes to `damage`, or is logged
  // as a warning naming `recordName` without it.
  std::vector<Slot> ToSlots(const ItemsList* catalogue, std::string_view recordName,
                            const Limits& limits, std::vector<std::string>* damage) const;
  std::vector<Slot> ToSlots(const ItemsList* catalogue, std::string_view recordName) const;
};
