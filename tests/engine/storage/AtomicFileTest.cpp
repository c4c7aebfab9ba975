/*
 * Checks file replacement that goes through a temporary file beside the target. Prepare makes the
 * temporary file, Flush follows, and then Replace puts it in the target's place or Discard drops
 * it; Write covers the whole change in one call. WriteIfAbsent leaves an existing file alone. The
 * tests list the folder afterwards to show that no temporary file stays behind.
 */
#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AtomicFile;
using testsupport::TempFolder;

TEST(AtomicFile, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempFolder tmp;
  const auto target = tmp / "record";
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(target, std::string(100'000, 'a'), true, &error)) << error;
  // Shorter than the first content, so any bytes left over from the long one would show up in the
  // read below.
  ASSERT_TRUE(AtomicFile::Write(target, "short", true, &error)) << error;
  EXPECT_EQ(AtomicFile::Read(target, &error), "short");
  EXPECT_EQ(testsupport::FileNames(tmp.Path()), std::vector<std::string>{"record"});
  // Empty content is valid: the read gives an empty string and not a failure.
  ASSERT_TRUE(AtomicFile::Write(target, "", true, &error));
  EXPECT_EQ(AtomicFile::Read(target, &error), "");
}

TEST(AtomicFile, PreparedFileIsInvisibleUntilReplaced) {
  TempFolder tmp;
  const auto target = tmp / "record";
  std::string error;
  AtomicFile::Write(target, "old", true, &error);
  auto prepared = AtomicFile::Prepare(target, "new", &error);
  ASSERT_TRUE(prepared) << error;
  ASSERT_TRUE(AtomicFile::Flush(*prepared, true, &error)) << error;
  // The temporary file must share the target's folder, because a rename cannot cross file systems.
  EXPECT_EQ(prepared->temp.parent_path(), tmp.Path());
  EXPECT_EQ(AtomicFile::Read(target, &error), "old");
  {
    // The inner block ends the life of this object before the folder is listed, so anything it
    // still holds is released by then.
    AtomicFile::Replaced replaced;
    ASSERT_TRUE(AtomicFile::Replace(*prepared, &replaced, &error)) << error;
    EXPECT_EQ(AtomicFile::Read(target, &error), "new");
  }
  auto discarded = AtomicFile::Prepare(target, "never", &error);
  ASSERT_TRUE(discarded);
  AtomicFile::Discard(*discarded);
  EXPECT_EQ(testsupport::FileNames(tmp.Path()), std::vector<std::string>{"record"});
}

TEST(AtomicFile, FailuresLeaveNothingBehindAndSayWhy) {
  TempFolder tmp;
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(tmp / "missing" / "record", "x", true, &error));
  EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos) << error;

  // A rename cannot put a file in the place of a folder, so this write fails at its last step,
  // when the temporary file already exists.
  std::filesystem::create_directories(tmp / "folder" / "inside");
  // Cleared so that the next check cannot match the text of the earlier failure.
  error.clear();
  EXPECT_FALSE(AtomicFile::Write(tmp / "folder", "x", true, &error));
  EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
  // Only the folder is left, so the temporary file was removed after the failed rename.
  EXPECT_EQ(testsupport::FileNames(tmp.Path()), std::vector<std::string>{"folder"});

  EXPECT_FALSE(AtomicFile::Read(tmp / "folder", &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_FALSE(AtomicFile::Read(tmp / "nothing", &error));
}

TEST(AtomicFile, WriteIfAbsentNeverReplacesAFile) {
  TempFolder tmp;
  const auto target = tmp / "copy";
  std::string error;
  bool written = false;
  ASSERT_TRUE(AtomicFile::WriteIfAbsent(target, "first", &written, &error)) << error;
  EXPECT_TRUE(written);
  // Finding a file already there counts as success; written alone tells whether the content was
  // stored.
  ASSERT_TRUE(AtomicFile::WriteIfAbsent(target, "second", &written, &error)) << error;
  EXPECT_FALSE(written);
  EXPECT_EQ(AtomicFile::Read(target, &error), "first");
  EXPECT_EQ(testsupport::FileNames(tmp.Path()), std::vector<std::string>{"copy"});
  // A missing parent folder is a real failure, unlike a target that already exists.
  EXPECT_FALSE(AtomicFile::WriteIfAbsent(tmp / "no" / "copy", "x", &written, &error));
}

}  // namespace
