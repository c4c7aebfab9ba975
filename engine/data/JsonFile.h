#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Reads and parses one data file (UTF-8 JSON; // and /* */ comments are
// allowed). On failure `error` says why, with the line and column of a
// syntax error.
//
// Errors: bad data: false with `error` (with the line and column); the reader adds it, with the
// file's name, to its collected errors.
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error);

// Sorted list of the .json files under `folder` (recursively; none when the
// folder is missing).
std::vector<std::filesystem::path> ListJsonFiles(const std::filesystem::path& folder);

}  // namespace engine
