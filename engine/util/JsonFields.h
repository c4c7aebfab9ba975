#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine::json_fields {

// Typed reads of optional fields of a JSON object for the small settings
// loaders. A missing field keeps `value`; a field of the wrong type throws
// std::invalid_argument naming `context` and the key.
void Read(const nlohmann::json& object, const char* key, float& value, std::string_view context);
void Read(const nlohmann::json& object, const char* key, int& value, std::string_view context);
void Read(const nlohmann::json& object, const char* key, bool& value, std::string_view context);
// A list of three numbers.
void Read(const nlohmann::json& object, const char* key, Vec3& value, std::string_view context);

// Parses text into an object; throws std::invalid_argument naming `context`.
nlohmann::json ParseObject(std::string_view text, std::string_view context);
// The member `key` when present; it must be an object.
const nlohmann::json* Section(const nlohmann::json& object, const char* key,
                              std::string_view context);

}  // namespace engine::json_fields
