#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

// A listener pointer that reads as null once its owner is gone, when the
// listener is an engine object (a component implementing a listener
// interface). A listener that is not an engine object must be cleared by its
// owner before it is destroyed. Main thread only.
template <class T>
class ListenerRef {
 public:
  ListenerRef() = default;

  void Reset(T* listener) {
    ptr_ = listener;
    engineObject_ = false;
    if (const auto* object = dynamic_cast<const Object*>(listener)) {
      engineObject_ = true;
      index_ = object->HandleIndex();
      generation_ = object->HandleGeneration();
    }
  }

  T* Get() const {
    if (ptr_ == nullptr) return nullptr;
    if (engineObject_ && !HandleTable::IsLive(index_, generation_)) return nullptr;
    return ptr_;
  }

 private:
  T* ptr_ = nullptr;
  bool engineObject_ = false;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
