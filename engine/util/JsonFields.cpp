/*
 * Reads optional settings from JSON, with the value already in the caller's variable serving as
 * the default. Text enters through ParseObject, which insists on an object at the top; Section
 * steps into a nested object, and the Read overloads copy single fields out. A wrong type goes
 * through Fail and ends as an exception, so a caller can chain reads without checking each one.
 */
#include "engine/util/JsonFields.h"
#include "engine/util/JsonText.h"

#include <stdexcept>

namespace engine::json_fields {
namespace {

[[noreturn]] void Fail(std::string_view context, const char* key, const char* expected) {
  throw std::invalid_argument(std::string(context) + ": \"" + key + "\" must be " + expected);
}

}  // namespace

void Read(const nlohmann::json& object, const char* key, float& value, std::string_view context) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number()) Fail(context, key, "a number");
  value = it->get<float>();
}

void Read(const nlohmann::json& object, const char* key, int& value, std::string_view context) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // A number written with a fraction or exponent is stored as floating point and refused here: 3
  // passes, 3.0 does not.
  if (!it->is_number_integer()) Fail(context, key, "a whole number");
  value = it->get<int>();
}

void Read(const nlohmann::json& object, const char* key, bool& value, std::string_view context) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_boolean()) Fail(context, key, "true or false");
  value = it->get<bool>();
}

void Read(const nlohmann::json& object, const char* key, Vec3& value, std::string_view context) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // The size is tested before the elements because indexing a const array is not bounds-checked.
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      !(*it)[2].is_number()) {
    Fail(context, key, "a list of three numbers");
  }
  value = Vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

nlohmann::json ParseObject(std::string_view text, std::string_view context) {
  nlohmann::json doc;
  std::string error;
  if (!ParseJsonText(text, doc, error)) {
    throw std::invalid_argument(std::string(context) + ": the file " + error);
  }
  if (!doc.is_object()) {
    throw std::invalid_argument(std::string(context) + ": the file must hold an object");
  }
  return doc;
}

const nlohmann::json* Section(const nlohmann::json& object, const char* key,
                              std::string_view context) {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_object()) Fail(context, key, "an object");
  // Points into `object`, so it is valid only while that document is alive and unchanged.
  return &*it;
}

}  // namespace engine::json_fields
