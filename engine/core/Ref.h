#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A generation-checked handle to an engine object (or to an interface that an
// engine object implements). It reads as null as soon as the object is
// destroyed or its destruction has been requested. Every stored reference to a
// scene object, component or asset uses one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Reset(ptr); }
  Ref(T& obj) { Reset(&obj); }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.RawUnchecked()), index_(other.Index()), generation_(other.Generation()) {}

  void Reset(T* ptr = nullptr) {
    ptr_ = ptr;
    if (ptr == nullptr) {
      index_ = generation_ = 0;
      return;
    }
    const Object* obj;
    if constexpr (std::is_base_of_v<Object, T>) {
      obj = static_cast<const Object*>(ptr);
    } else {
      obj = dynamic_cast<const Object*>(ptr);
    }
    if (obj == nullptr) {
      ptr_ = nullptr;
      index_ = generation_ = 0;
      return;
    }
    index_ = obj->HandleIndex();
    generation_ = obj->HandleGeneration();
  }

  // The object, or null when it is gone.
  T* Get() const {
    if (ptr_ == nullptr || !HandleTable::IsLive(index_, generation_)) return nullptr;
    return ptr_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }

  template <class U>
  Ref<U> As() const {
    T* p = Get();
    return Ref<U>(p ? dynamic_cast<U*>(p) : nullptr);
  }

  // Identity of the handle itself, whether or not the object still lives.
  bool SameHandle(const Ref& other) const {
    return ptr_ == other.ptr_ && index_ == other.index_ && generation_ == other.generation_;
  }

  T* RawUnchecked() const { return ptr_; }
  uint32_t Index() const { return index_; }
  uint32_t Generation() const { return generation_; }

 private:
  T* ptr_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Handles compare like the objects they name: two dead handles are equal (both
// null), a live one equals only a handle to the same object, whichever base or
// interface each handle is typed as.
template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  const bool aLive = a.Get() != nullptr;
  const bool bLive = b.Get() != nullptr;
  if (!aLive || !bLive) return aLive == bLive;
  return a.Index() == b.Index() && a.Generation() == b.Generation();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
  return a.Get() == nullptr;
}
template <class T, class U>
bool operator==(const Ref<T>& a, U* b) {
  return a == Ref<U>(b);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    return std::hash<uint64_t>{}((uint64_t{r.Index()} << 32) | r.Generation());
  }
};
