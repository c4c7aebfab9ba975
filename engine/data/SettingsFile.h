#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldVisitor.h"

namespace engine {

// Settings files (data/physics/settings.json, data/window/settings.json, ...)
// are read through the fields visitor like every other piece of data. A
// settings type T is default-constructible, binds the file's members in its
// `Fields(FieldVisitor&)` and may check their ranges and how they fit
// together in `OnFieldsSet(FieldContext&)`, reporting with ctx.ErrorAt; that
// check runs once every member was read without a problem.
//
// Errors: bad data, collected and located, never thrown: every problem of the
// file is appended to `errors` as "<file>, field '<name>': <problem>" (a
// member that no field takes is one too), and a file with any problem gives
// no settings at all, so nothing half-read is ever used.

namespace settings_detail {
using BindFn = std::function<void(FieldVisitor&)>;
using CheckFn = std::function<void(FieldContext&)>;
// True when the document was read without a problem.
bool Read(const nlohmann::json& doc, std::string_view where, const BindFn& bind,
          const CheckFn& check, std::vector<std::string>& errors);
// As Read, from the JSON file `path` (// and /* */ comments allowed); the file
// is named by its path.
bool Load(const std::filesystem::path& path, const BindFn& bind, const CheckFn& check,
          std::vector<std::string>& errors);

template <class T>
CheckFn CheckOf(T& value) {
  if constexpr (requires(FieldContext& ctx) { value.OnFieldsSet(ctx); }) {
    return [&value](FieldContext& ctx) { value.OnFieldsSet(ctx); };
  } else {
    return [](FieldContext&) {};
  }
}

// A T filled by `read(bind, check)`, or none when it reported a problem.
template <class T, class Read>
std::optional<T> ReadWith(Read&& read) {
  T value{};
  if (!read([&value](FieldVisitor& v) { value.Fields(v); }, CheckOf(value))) return std::nullopt;
  return value;
}
}  // namespace settings_detail

// Reads settings from a parsed document; `where` names it in messages.
template <class T>
std::optional<T> ReadSettings(const nlohmann::json& doc, std::string_view where,
                              std::vector<std::string>& errors) {
  return settings_detail::ReadWith<T>([&](const auto& bind, const auto& check) {
    return settings_detail::Read(doc, where, bind, check, errors);
  });
}

// Reads settings from a JSON file (a missing or unreadable file is an error).
template <class T>
std::optional<T> LoadSettingsFile(const std::filesystem::path& path,
                                  std::vector<std::string>& errors) {
  return settings_detail::ReadWith<T>([&](const auto& bind, const auto& check) {
    return settings_detail::Load(path, bind, check, errors);
  });
}

}  // namespace engine
