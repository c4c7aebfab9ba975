/*
 * Checks that a launched program gets its arguments unchanged, that ended children are collected,
 * and that a failed launch gives an error and leaves no child running.
 */
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "engine/services/ProcessLauncher.h"

TEST(ProcessLauncher, ArgumentsReachTheProgramUntouchedAndEndedChildrenAreReaped) {
  const auto dir = services_test::FreshFolder();
  // Shell syntax in an argument stays plain text: touch makes a file of
  // exactly this name and nothing else happens.
  const std::string name = "a b;$(touch pwned)`id`|&'\"";
  engine::ProcessLauncher launcher;
  std::string error;
  ASSERT_TRUE(launcher.Launch({"touch", (dir / name).string()}, &error)) << error;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The child ends in its own time, so Reap is repeated until none is running. The ten second
  // limit keeps a stuck child from hanging the test.
  while (launcher.Running() > 0 && std::chrono::steady_clock::now() < end) {
    launcher.Reap();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(launcher.Running(), 0u);
  EXPECT_TRUE(std::filesystem::exists(dir / name));
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  // A shell reading the argument would have created this file in its working directory, so that
  // place is checked too.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(ProcessLauncher, AMissingProgramIsAnError) {
  engine::ProcessLauncher launcher;
  std::string error;
  EXPECT_FALSE(launcher.Launch({"frostbound-no-such-program"}, &error));
  EXPECT_NE(error.find("frostbound-no-such-program"), std::string::npos);
  EXPECT_FALSE(launcher.Launch({}, &error));
  EXPECT_EQ(launcher.Running(), 0u);
}
