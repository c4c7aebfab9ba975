#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A multicast event, usable as a static or an instance member.
//
// Handlers are added by identity (owner + member function, or a free
// function); the same handler may be added twice and then runs twice, and
// removal takes out the last matching entry. A raise runs over a snapshot of
// the handler list, so a handler may add or remove handlers or destroy things
// while it runs: changes take effect from the next raise. Handlers whose owner
// is an engine object that has been destroyed are skipped and dropped.
template <class... Args>
class Event {
 public:
  using Id = uint64_t;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...>
  void Add(Owner* owner, Method method) {
    Entry e = MakeKey(owner, method);
    e.call = [owner, method](Args... args) { (owner->*method)(args...); };
    Push(std::move(e));
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(Owner* owner, Method method) {
    RemoveLast(MakeKey(owner, method));
  }

  void Add(void (*fn)(Args...)) {
    Entry e = MakeKey(static_cast<const void*>(nullptr), fn);
    e.call = fn;
    Push(std::move(e));
  }
  void Remove(void (*fn)(Args...)) { RemoveLast(MakeKey(static_cast<const void*>(nullptr), fn)); }

  // A callable handler owned by `owner` (which may be an engine object, so the
  // handler dies with it). Removed by its id or with RemoveAll(owner).
  template <class Owner>
  Id Listen(Owner* owner, std::function<void(Args...)> fn) {
    Entry e;
    SetOwner(e, owner);
    const Id id = ++nextId_;
    e.listenId = id;
    e.call = std::move(fn);
    Push(std::move(e));
    return id;
  }
  void Remove(Id id) {
    Detach();
    auto& list = *handlers_;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->listenId == id && id != 0) {
        list.erase(std::next(it).base());
        return;
      }
    }
  }

  // Every handler whose owner is `owner`.
  void RemoveAll(const void* owner) {
    Detach();
    std::erase_if(*handlers_, [owner](const Entry& e) { return e.owner == owner && owner; });
  }

  void Clear() { handlers_ = std::make_shared<std::vector<Entry>>(); }

  void Invoke(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> snapshot = handlers_;
    bool sawDead = false;
    for (const Entry& e : *snapshot) {
      if (!e.OwnerAlive()) {
        sawDead = true;
        continue;
      }
      e.call(args...);
    }
    if (sawDead) const_cast<Event*>(this)->DropDead();
  }
  void operator()(Args... args) const { Invoke(args...); }

  // True when at least one handler with a living owner is subscribed.
  bool HasListeners() const {
    for (const Entry& e : *handlers_) {
      if (e.OwnerAlive()) return true;
    }
    return false;
  }
  int ListenerCount() const {
    int n = 0;
    for (const Entry& e : *handlers_) n += e.OwnerAlive() ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    const void* owner = nullptr;
    // Set when the owner is an engine object: the handler dies with it.
    Ref<const Object> ownerRef;
    const std::type_info* method = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes{};
    Id listenId = 0;
    std::function<void(Args...)> call;

    bool OwnerAlive() const { return ownerRef.Generation() == 0 || ownerRef.Get() != nullptr; }
    bool SameKey(const Entry& o) const {
      return listenId == 0 && o.listenId == 0 && owner == o.owner && method != nullptr &&
             o.method != nullptr && *method == *o.method && methodBytes == o.methodBytes;
    }
  };

  template <class Owner>
  static void SetOwner(Entry& e, Owner* owner) {
    e.owner = static_cast<const void*>(owner);
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<Owner>>) {
      e.ownerRef.Reset(owner);
    } else if constexpr (std::is_polymorphic_v<Owner>) {
      if (owner != nullptr) e.ownerRef.Reset(dynamic_cast<const Object*>(owner));
    }
  }

  template <class Owner, class Fn>
  static Entry MakeKey(Owner* owner, Fn fn) {
    static_assert(sizeof(Fn) <= 2 * sizeof(void*));
    Entry e;
    SetOwner(e, owner);
    e.method = &typeid(Fn);
    std::memcpy(e.methodBytes.data(), &fn, sizeof(Fn));
    return e;
  }

  // Copy-on-write: a raise in progress keeps its snapshot.
  void Detach() {
    if (handlers_.use_count() > 1) handlers_ = std::make_shared<std::vector<Entry>>(*handlers_);
  }
  void Push(Entry e) {
    Detach();
    handlers_->push_back(std::move(e));
  }
  void RemoveLast(const Entry& key) {
    Detach();
    auto& list = *handlers_;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->SameKey(key)) {
        list.erase(std::next(it).base());
        return;
      }
    }
  }
  void DropDead() {
    Detach();
    std::erase_if(*handlers_, [](const Entry& e) { return !e.OwnerAlive(); });
  }

  std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
  Id nextId_ = 0;
};

}  // namespace engine
