#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The names of an enumeration's values, as authored data and localisation
// keys spell them. An enumeration gets its table from a function
// `EnumNames(E)` found next to it (by argument-dependent lookup); the macro
// below writes that function from the list of values:
//
//   enum class ToolTypes { Axe, Pickaxe, Knife };
//   ENGINE_ENUM_NAMES(ToolTypes, Axe, Pickaxe, Knife)
//
// For an enumeration nested in a class, put the macro after the class (at
// namespace scope) and name the enumeration fully: ENGINE_ENUM_NAMES(
// Initializer::BuildTypes, Test, Release).
//
// Errors: Parse of an unknown name gives an empty optional and logs nothing; its caller reports it
// (the field codec as a located error).
template <class E>
class EnumTable {
 public:
  EnumTable(std::initializer_list<std::pair<E, std::string_view>> entries) {
    for (const auto& [value, name] : entries) entries_.push_back({value, std::string(name)});
  }
  // Values in declaration order, names from the stringised list "A, B, C".
  EnumTable(std::initializer_list<E> values, std::string_view names) {
    auto it = values.begin();
    while (!names.empty() && it != values.end()) {
      const size_t comma = names.find(',');
      std::string_view name = names.substr(0, comma);
      while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) name.remove_prefix(1);
      while (!name.empty() && (name.back() == ' ' || name.back() == '\n')) name.remove_suffix(1);
      entries_.push_back({*it++, std::string(name)});
      if (comma == std::string_view::npos) break;
      names.remove_prefix(comma + 1);
    }
  }

  const std::string* NameOf(E value) const {
    for (const auto& e : entries_) {
      if (e.first == value) return &e.second;
    }
    return nullptr;
  }
  std::optional<E> Parse(std::string_view name) const {
    for (const auto& e : entries_) {
      if (e.second == name) return e.first;
    }
    return std::nullopt;
  }
  // "A, B, C", for messages.
  std::string AllNames() const {
    std::string out;
    for (const auto& e : entries_) {
      if (!out.empty()) out += ", ";
      out += e.second;
    }
    return out;
  }
  const std::vector<std::pair<E, std::string>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<E, std::string>> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<const EnumTable<E>&>;
};

// The name of a value ("" when the value has none).
template <NamedEnum E>
const std::string& NameOf(E value) {
  static const std::string none;
  const std::string* name = EnumNames(value).NameOf(value);
  return name ? *name : none;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  return EnumNames(E{}).Parse(name);
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(E, ...)                                           \
  [[maybe_unused]] inline const ::engine::EnumTable<E>& EnumNames(E) {      \
    using enum E;                                                           \
    static const ::engine::EnumTable<E> table({__VA_ARGS__}, #__VA_ARGS__); \
    return table;                                                           \
  }
