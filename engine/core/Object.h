#pragma once

#include <cstdint>

namespace engine {

// Base of everything the engine hands out by handle: scene objects,
// components and authored assets. Each object owns one slot of the
// process-wide handle table; a slot's generation changes when its object goes
// away, so stale handles read as null instead of dangling.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False from the moment destruction is requested (a deferred destroy reads
  // as dead at once), and of course once it is gone.
  bool IsAlive() const { return !dying_; }
  bool IsDestroyRequested() const { return dying_; }

  uint32_t HandleIndex() const { return index_; }
  uint32_t HandleGeneration() const { return generation_; }

 protected:
  // Marks the object as dying: every handle to it reads as null from now on.
  void MarkDying();

 private:
  uint32_t index_;
  uint32_t generation_;
  bool dying_ = false;
};

// The process-wide table behind `Ref<T>`. Main thread only.
class HandleTable {
 public:
  // True while the slot still belongs to the object of that generation and no
  // destruction has been requested.
  static bool IsLive(uint32_t index, uint32_t generation);
  // True while the slot still belongs to that object, dying or not.
  static bool Exists(uint32_t index, uint32_t generation);
  // Number of live objects (for tests and leak checks).
  static int LiveCount();

 private:
  friend class Object;
  static uint32_t Acquire(uint32_t& generation);
  static void Release(uint32_t index);
  static void MarkDying(uint32_t index);
};

}  // namespace engine
