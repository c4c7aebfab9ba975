#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Component;

// The methods of one component class that may be called by name (delayed
// calls, animation events, calls wired in data). A class declares them in a
// public static function:
//
//   static void DeclareCalls(engine::NamedCalls& calls) {
//     Base::DeclareCalls(calls);                     // inherited names, if any
//     calls.Add("LoadScene", &GameController::LoadScene);
//     calls.Add("OnNeedClick", &NeedsView::OnNeedClick);   // void OnNeedClick(int)
//   }
//
// A method takes no argument or one bool, int, float or string; only calls
// wired in data (AuthoredCall) can pass an argument, so delayed calls and
// animation events find the methods without one.
class NamedCalls {
 public:
  using Call = std::function<void(Component&)>;
  // The value passed to a method that takes one; monostate for none.
  using Argument = std::variant<std::monostate, bool, int, float, std::string>;
  enum class ArgumentKind { None, Bool, Int, Float, String };  // the Argument's index
  struct Entry {
    ArgumentKind argument = ArgumentKind::None;
    Call call;                                                  // methods without argument
    std::function<void(Component&, const Argument&)> callWith;  // every method
  };

  template <class T>
  void Add(std::string name, void (T::*method)()) {
    Entry e;
    e.call = [method](Component& c) { (static_cast<T&>(c).*method)(); };
    e.callWith = [method](Component& c, const Argument&) { (static_cast<T&>(c).*method)(); };
    calls_[std::move(name)] = std::move(e);
  }
  template <class T>
  void Add(std::string name, void (T::*method)(bool)) {
    AddWith<T, bool>(std::move(name), ArgumentKind::Bool, method);
  }
  template <class T>
  void Add(std::string name, void (T::*method)(int)) {
    AddWith<T, int>(std::move(name), ArgumentKind::Int, method);
  }
  template <class T>
  void Add(std::string name, void (T::*method)(float)) {
    AddWith<T, float>(std::move(name), ArgumentKind::Float, method);
  }
  template <class T>
  void Add(std::string name, void (T::*method)(const std::string&)) {
    AddWith<T, std::string>(std::move(name), ArgumentKind::String, method);
  }

  // A method without argument (null when there is none of that name, or the
  // one of that name takes an argument).
  const Call* Find(std::string_view name) const {
    auto it = calls_.find(name);
    return it == calls_.end() || it->second.argument != ArgumentKind::None ? nullptr
                                                                           : &it->second.call;
  }
  // Any declared method of that name (null when there is none).
  const Entry* FindEntry(std::string_view name) const {
    auto it = calls_.find(name);
    return it == calls_.end() ? nullptr : &it->second;
  }
  bool Empty() const { return calls_.empty(); }

  // "no argument", "true or false", "a whole number", "a number", "a text".
  static const char* Describe(ArgumentKind kind);

 private:
  template <class T, class A, class M>
  void AddWith(std::string name, ArgumentKind kind, M method) {
    Entry e;
    e.argument = kind;
    e.callWith = [method](Component& c, const Argument& a) {
      if (const A* value = std::get_if<A>(&a)) (static_cast<T&>(c).*method)(*value);
    };
    calls_[std::move(name)] = std::move(e);
  }

  std::map<std::string, Entry, std::less<>> calls_;
};

inline const char* NamedCalls::Describe(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no argument";
    case ArgumentKind::Bool:
      return "true or false";
    case ArgumentKind::Int:
      return "a whole number";
    case ArgumentKind::Float:
      return "a number";
    case ArgumentKind::String:
      return "a text";
  }
  return "?";
}

// The table of T, built once from T::DeclareCalls when T has one.
template <class T>
const NamedCalls* NamedCallsFor() {
  static const NamedCalls table = [] {
    NamedCalls t;
    if constexpr (requires(NamedCalls & c) { T::DeclareCalls(c); }) T::DeclareCalls(t);
    return t;
  }();
  return &table;
}

}  // namespace engine
