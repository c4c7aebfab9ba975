/*
 * Hands each object a slot index and a generation when it is constructed and takes the slot back
 * when it is destroyed. Slots are reused, and the generation tells the old owner's handles from
 * the new one's.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  uint32_t generation = 1;
  bool used = false;
  bool dying = false;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  int live = 0;
};

Table& TheTable() {
  // Never destroyed: handles held in static storage may be read during exit.
  static Table* table = new Table();
  return *table;
}

}  // namespace

uint32_t HandleTable::Acquire(uint32_t& generation) {
  Table& t = TheTable();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  // Taken only after the table has grown, since emplace_back may move the slots.
  Slot& s = t.slots[index];
  s.used = true;
  s.dying = false;
  generation = s.generation;
  ++t.live;
  return index;
}

void HandleTable::Release(uint32_t index) {
  Table& t = TheTable();
  Slot& s = t.slots[index];
  s.used = false;
  s.dying = false;
  // If slot 5 is released at generation 1, its next object gets generation 2, so an old handle (5,
  // 1) no longer matches.
  ++s.generation;
  if (s.generation == 0) s.generation = 1;  // 0 never names a live object
  t.free.push_back(index);
  --t.live;
}

void HandleTable::MarkDying(uint32_t index) { TheTable().slots[index].dying = true; }

bool HandleTable::IsLive(uint32_t index, uint32_t generation) {
  const Table& t = TheTable();
  if (index >= t.slots.size()) return false;
  const Slot& s = t.slots[index];
  return s.used && !s.dying && s.generation == generation;
}

bool HandleTable::Exists(uint32_t index, uint32_t generation) {
  const Table& t = TheTable();
  if (index >= t.slots.size()) return false;
  const Slot& s = t.slots[index];
  return s.used && s.generation == generation;
}

// A dying object still counts, as only Release lowers the number.
int HandleTable::LiveCount() { return TheTable().live; }

Object::Object() { index_ = HandleTable::Acquire(generation_); }

Object::~Object() { HandleTable::Release(index_); }

// The slot stays in use until the destructor runs, so IsLive turns false now while Exists remains
// true.
void Object::MarkDying() {
  dying_ = true;
  HandleTable::MarkDying(index_);
}

}  // namespace engine
