/*
 * Gives a test its own directory on disk, with helpers to list, read and write files. The folder
 * lives exactly as long as its TempFolder object, so that object must outlive whatever uses the
 * path.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

// A fresh, empty folder for one test under the tests' temporary root (FROSTBOUND_TEST_TMP, or
// GoogleTest's temporary folder), removed with everything in it when the test ends.
class TempFolder {
 public:
  TempFolder() {
    const char* root = std::getenv("FROSTBOUND_TEST_TMP");
    // An empty variable counts as unset.
    std::filesystem::path base = root && *root ? root : testing::TempDir();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "test";
    for (char& c : name) {
      // Parameterized tests have slashes in their names, which would otherwise create nested
      // folders: "A/B.C/0" becomes "A_B.C_0".
      if (c == '/') c = '_';
    }
    name += '-';
    name += std::to_string(std::random_device{}());
    path_ = base / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The names in a folder, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so sorting makes lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// A file that can't be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testsupport
