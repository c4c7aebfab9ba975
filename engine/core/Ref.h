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
// scene object, component or asset uses one, and so do listener pointers and
// the owners of event handlers.
//
// A pointer to something that is not an engine object (a plain listener of a
// service, say) is held as it is given: nothing tells the handle when it
// goes, so its holder must clear the handle first.
//
// Two handles are equal when they name the same object (whichever base or
// interface each is typed as), alive or not; two handles to different
// objects that are both gone stay different, and the hash agrees with that.
// Comparing with nullptr asks whether the handle reads as null.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Reset(ptr); }
  Ref(T& obj) { Reset(&obj); }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other)
      : ptr_(other.RawUnchecked()),
        index_(other.Index()),
        generation_(other.Generation()),
        plain_(other.PlainAddress()) {}

  void Reset(T* ptr = nullptr) {
    ptr_ = ptr;
    index_ = generation_ = 0;
    plain_ = nullptr;
    if (ptr == nullptr) return;
    const Object* obj;
    if constexpr (std::is_base_of_v<Object, T>) {
      obj = static_cast<const Object*>(ptr);
    } else {
      obj = dynamic_cast<const Object*>(ptr);
    }
    if (obj == nullptr) {
      plain_ = dynamic_cast<const void*>(ptr);  // the whole object, whatever the interface
      return;
    }
    index_ = obj->HandleIndex();
    generation_ = obj->HandleGeneration();
  }

  // The object, or null when it is gone.
  T* Get() const {
    if (ptr_ == nullptr) return nullptr;
    if (generation_ != 0 && !HandleTable::IsLive(index_, generation_)) return nullptr;
    return ptr_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }

  // The object while it still exists, dying or not (for teardown paths that
  // must reach an object whose destruction was requested).
  T* GetExisting() const {
    if (ptr_ == nullptr) return nullptr;
    if (generation_ != 0 && !HandleTable::Exists(index_, generation_)) return nullptr;
    return ptr_;
  }

  template <class U>
  Ref<U> As() const {
    T* p = Get();
    return Ref<U>(p ? dynamic_cast<U*>(p) : nullptr);
  }

  // Whether the handle names the same object as `other` (the same as ==).
  template <class U>
  bool SameHandle(const Ref<U>& other) const {
    return index_ == other.Index() && generation_ == other.Generation() &&
           plain_ == other.PlainAddress();
  }

  T* RawUnchecked() const { return ptr_; }
  uint32_t Index() const { return index_; }
  // 0 for an empty handle and for one to something that is not an engine
  // object.
  uint32_t Generation() const { return generation_; }
  // The object's address when it is not an engine object (else null).
  const void* PlainAddress() const { return plain_; }

 private:
  T* ptr_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
  const void* plain_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return a.SameHandle(b);
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
  return a.Get() == nullptr;
}
// A raw pointer compares as a handle to it; a null pointer as nullptr does.
template <class T, class U>
bool operator==(const Ref<T>& a, U* b) {
  if (b == nullptr) return a.Get() == nullptr;
  return a.SameHandle(Ref<U>(b));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    if (r.PlainAddress() != nullptr) return std::hash<const void*>{}(r.PlainAddress());
    return std::hash<uint64_t>{}((uint64_t{r.Index()} << 32) | r.Generation());
  }
};
