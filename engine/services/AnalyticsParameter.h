/*
 * Holds one named analytics value whose type is fixed by the constructor chosen: whole numbers
 * widen to int64_t, floating-point numbers to double, and text is copied or moved into a string.
 * Readers test the kind first and then fetch the value.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// A typed parameter of an app analytics event: an integer, a float or a
// string, kept with its type.
struct AnalyticsParameter {
  using Value = std::variant<int64_t, double, std::string>;

  template <class T>
  requires std::integral<T> &&(!std::same_as<T, bool>)AnalyticsParameter(std::string n, T v)
      : name(std::move(n)), value(static_cast<int64_t>(v)) {}
  template <class T>
  requires std::floating_point<T> AnalyticsParameter(std::string n, T v)
      : name(std::move(n)), value(static_cast<double>(v)) {}
  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, std::string_view v)
      : name(std::move(n)), value(std::string(v)) {}
  // Without this overload a literal would prefer the built-in pointer-to-bool conversion and hit
  // the deleted constructor. `v` must not be null.
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  AnalyticsParameter(std::string n, bool v) = delete;  // say 0/1 or a string

  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsFloat() const { return std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  // The getters throw std::bad_variant_access on a mismatch: a parameter built from 5.0 is a
  // float, not an integer.
  int64_t Integer() const { return std::get<int64_t>(value); }
  double Float() const { return std::get<double>(value); }
  const std::string& String() const { return std::get<std::string>(value); }

  std::string name;
  Value value;
};

}  // namespace engine
