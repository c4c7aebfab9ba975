#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Component;

// The methods of one component class that may be called by name (delayed
// calls). A class declares them in a public static function:
//
//   static void DeclareCalls(engine::NamedCalls& calls) {
//     Base::DeclareCalls(calls);                     // inherited names, if any
//     calls.Add("LoadScene", &GameController::LoadScene);
//   }
class NamedCalls {
 public:
  using Call = std::function<void(Component&)>;

  template <class T>
  void Add(std::string name, void (T::*method)()) {
    calls_[std::move(name)] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
  }

  const Call* Find(std::string_view name) const {
    auto it = calls_.find(name);
    return it == calls_.end() ? nullptr : &it->second;
  }
  bool Empty() const { return calls_.empty(); }

 private:
  std::map<std::string, Call, std::less<>> calls_;
};

// The table of T, built once from T::DeclareCalls when T has one.
template <class T>
const NamedCalls* NamedCallsFor() {
  static const NamedCalls table = [] {
    NamedCalls t;
    if constexpr (requires(NamedCalls& c) { T::DeclareCalls(c); }) T::DeclareCalls(t);
    return t;
  }();
  return &table;
}

}  // namespace engine
