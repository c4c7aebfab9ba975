#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Log, CaptureRecordsEvenWhileSwitchedOff) {
  LogCapture outer;
  Log::SetEnabled(false);
  {
    LogCapture inner;
    Log::Warning("Сохранение не найдено");  // UTF-8 kept as is
    EXPECT_TRUE(inner.Contains(LogLevel::Warning, "не найдено"));
  }
  Log::Error("after");
  Log::SetEnabled(true);
  EXPECT_EQ(outer.Count(LogLevel::Warning), 1);
  EXPECT_EQ(outer.Count(LogLevel::Error, "after"), 1);
  EXPECT_EQ(outer.Count(LogLevel::Info), 0);
}

// The console may be kept quiet, but what went wrong is never lost: warnings and errors
// still reach the log file.
TEST(Log, WarningsAndErrorsReachTheFileWhileSwitchedOff) {
  testsupport::TempFolder folder;
  const auto file = folder.Path() / "game.log";
  Log::SetFile(file.string());
  Log::SetEnabled(false);
  Log::Info("quiet info");
  Log::Warning("a warning");
  Log::Error("an error");
  Log::SetEnabled(true);
  Log::Info("loud info");
  Log::SetFile({});
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[warning] a warning\n[error] an error\n[info] loud info\n");
}

// A FIFO would block every message and a link could lead anywhere: neither is opened.
TEST(Log, AFileThatIsNotRegularIsNotOpened) {
  testsupport::TempFolder folder;
  const auto fifo = folder.Path() / "fifo.log";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto target = folder.Path() / "elsewhere";
  std::ofstream(target) << "";
  std::filesystem::create_symlink(target, folder.Path() / "link.log");
  for (const auto& path : {fifo, folder.Path() / "link.log"}) {
    testing::internal::CaptureStderr();
    Log::SetFile(path.string());
    Log::Error("not written");
    Log::SetFile({});
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("cannot be written"), std::string::npos) << path;
  }
  EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

}  // namespace
}  // namespace engine
