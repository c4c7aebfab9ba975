#include "engine/data/JsonFile.h"

#include <algorithm>

#include "engine/util/JsonText.h"
#include "engine/util/TextFile.h"

namespace engine {

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
  std::string text;
  if (!ReadDataFile(path, text, error)) return false;
  return ParseJsonText(text, out, error, /*allowComments=*/true);
}

std::vector<std::filesystem::path> ListJsonFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
