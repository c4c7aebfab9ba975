#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "engine/services/AtomicFile.h"

namespace {

size_t FilesIn(const std::filesystem::path& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

}  // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  const auto dir = services_test::FreshFolder();
  const auto file = dir / "nested" / "schedule.json";
  ASSERT_TRUE(engine::AtomicFile::Write(file, "first, longer text"));
  ASSERT_TRUE(engine::AtomicFile::Write(file, "second"));
  EXPECT_EQ(services_test::ReadAll(file), "second");
  EXPECT_EQ(FilesIn(dir / "nested"), 1u);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
  const auto dir = services_test::FreshFolder();
  const auto file = dir / "target";
  ASSERT_TRUE(engine::AtomicFile::Write(file, "old"));
  // A folder in the way of the rename: the write must fail and leave no
  // temporary file behind.
  const auto blocked = dir / "blocked";
  std::filesystem::create_directories(blocked / "child");
  std::string error;
  EXPECT_FALSE(engine::AtomicFile::Write(blocked, "new", &error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_EQ(services_test::ReadAll(file), "old");
  EXPECT_EQ(FilesIn(dir), 2u);
  // A file in the way of the folder.
  EXPECT_FALSE(engine::AtomicFile::Write(file / "below", "x", &error));
  EXPECT_EQ(services_test::ReadAll(file), "old");
}
