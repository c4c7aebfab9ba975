#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file: the contents go to
// a temporary file in the same folder, which is flushed to disk and then
// renamed over the target; the folder is flushed last. On failure the old
// file is untouched and the temporary file removed.
class AtomicFile {
 public:
  static bool Write(const std::filesystem::path& path, std::string_view contents,
                    std::string* error = nullptr);
};

}  // namespace engine
