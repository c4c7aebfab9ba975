#pragma once

// Helpers for tests that need a data folder of their own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"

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

// Builds one object entry as a root of the active scene (labelled
// "test.json"), destroys it again and returns the problems.
inline std::vector<std::string> BuildErrors(const engine::DataLibrary& data,
                                            const std::string& text) {
  const nlohmann::json entry = nlohmann::json::parse(text);
  engine::ObjectBuilder builder(data, "test.json");
  builder.Add(entry, nullptr);
  builder.Run();
  std::vector<std::string> errors = builder.Errors();
  builder.DestroyAll();
  return errors;
}

// A fixture with an engine, a registry and a data folder: register types,
// write files, then Install().
class DataTest : public testing::Test {
 protected:
  engine::DataLibrary& Install() {
    data = &engine::InstallData(e, types, folder.Root());
    return *data;
  }
  std::vector<std::string> Build(const std::string& text) { return BuildErrors(*data, text); }

  engine::Engine e;
  engine::ManualRunner run{e};
  engine::TypeRegistry types;
  DataFolder folder;
  engine::DataLibrary* data = nullptr;
};

}  // namespace testdata
