#pragma once

// Helpers for tests that need a data folder of their own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testdata {

// The folder tests may write in.
inline std::filesystem::path TempRoot() {
  const char* env = std::getenv("FROSTBOUND_TEST_TMP");
  return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                        : std::filesystem::path(testing::TempDir());
}

// A data folder written by one test: emptied when made, files added with
// Write (folders are made as needed).
class DataFolder {
 public:
  DataFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root_ = TempRoot() / "data" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  DataFolder& Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return *this;
  }
  DataFolder& Remove(const std::string& relative) {
    std::filesystem::remove(root_ / relative);
    return *this;
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace testdata
