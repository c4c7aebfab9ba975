#include "engine/data/FieldContext.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

std::string Describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string:
      return "the text \"" + value.get<std::string>() + "\"";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "the number " + value.dump();
    case nlohmann::json::value_t::array:
      return "a list of " + std::to_string(value.size());
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

}  // namespace

void FieldContext::Error(std::string_view message) {
  if (errors_ == nullptr) return;
  std::string text = where_;
  if (!path_.empty()) {
    if (!text.empty()) text += ", ";
    text += "field '" + path_ + "'";
  }
  if (!text.empty()) text += ": ";
  text += message;
  errors_->push_back(std::move(text));
}

void FieldContext::ErrorAt(std::string_view name, std::string_view message) {
  auto scope = Enter(name);
  Error(message);
}

void FieldContext::WrongType(std::string_view expected, const nlohmann::json& got) {
  Error("expected " + std::string(expected) + ", got " + Describe(got));
}

FieldContext::Scope FieldContext::Enter(std::string_view name) {
  const size_t length = path_.size();
  if (!path_.empty() && (name.empty() || name.front() != '[')) path_ += '.';
  path_ += name;
  return Scope(*this, length);
}

FieldContext::Scope FieldContext::EnterIndex(size_t index) {
  const size_t length = path_.size();
  path_ += '[';
  path_ += std::to_string(index);
  path_ += ']';
  return Scope(*this, length);
}

std::string FieldContext::TypeName(std::type_index type) const {
  if (types_ != nullptr) {
    if (const TypeInfo* info = types_->Find(type)) return info->name;
  }
  return CppTypeName(type);
}

std::string FieldContext::TypeNameOf(const Object& object) const {
  return TypeName(std::type_index(typeid(object)));
}

std::string CppTypeName(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace engine
