/*
 * Gives the service tests a folder of their own, whole-file reading and writing, and a way to step
 * frames until work on real threads has finished.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Runner.h"

namespace services_test {

// A fresh, empty folder for the running test under the test temporary folder.
inline std::filesystem::path FreshFolder() {
  // An unset or empty variable falls back to GoogleTest's temporary folder.
  const char* root = std::getenv("FROSTBOUND_TEST_TMP");
  std::filesystem::path base = root != nullptr && root[0] != '\0'
                                   ? std::filesystem::path(root)
                                   : std::filesystem::path(testing::TempDir());
  // This is null outside a running test, so the function may be called only from within one.
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = base / "services" /
                              (std::string(info->test_suite_name()) + "." + info->name() + "." +
                               std::to_string(::getpid()));
  // The path depends on the test and the process id, so a second call in the same test gives the
  // same folder and empties it again.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Line ends are removed, and a newline at the end of the file adds no empty last entry.
inline std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Steps frames, giving worker threads real time between them, until `done`
// or `limit` of real time passed.
inline bool StepUntilReal(engine::ManualRunner& run, const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is asked before the first step, so one that already holds costs no frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Results queued by workers arrive only when a frame runs. The step advances game time by 1/60
    // second, while limit counts real time.
    run.Step(1.0f / 60.0f);
  }
  return true;
}

}  // namespace services_test
