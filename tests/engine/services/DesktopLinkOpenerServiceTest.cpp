/*
 * Checks which links are accepted, how they reach the system opener and what ends up in the log.
 * The launcher is replaced by a lambda that stores the argument list and returns success or
 * failure as the test asks, so no program is started. A link is checked first, then remembered,
 * and handed on only while handing to the system is switched on.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/DesktopLinkOpenerService.h"
#include "engine/services/FakeLinkOpenerService.h"

namespace {

// The lambda uses launched and launchWorks through this, so both are declared before opener and
// outlive it. It fills in the error text only on failure, as the opener logs that text.
struct LinkOpenerTest : testing::Test {
  engine::Engine e;
  std::vector<std::vector<std::string>> launched;
  bool launchWorks = true;
  engine::DesktopLinkOpenerService opener{
      engine::MainThreadQueue::Ensure(e).Poster(), true,
      [this](const std::vector<std::string>& argv, std::string* error) {
        launched.push_back(argv);
        if (!launchWorks) *error = "not installed";
        return launchWorks;
      }};
};

}  // namespace

TEST_F(LinkOpenerTest, ALinkReachesTheSystemOpenerAsOneArgument) {
  // The link is full of characters a shell would act on: $( ), backticks, a semicolon, | and &.
  // Expecting exactly two arguments, with the link unchanged as the second, shows that it is
  // neither split nor rewritten on the way.
  const std::string link = "https://x.example/?q=$(touch%20x);`id`|&a=b";
  EXPECT_TRUE(opener.OpenUrl(link));
  EXPECT_TRUE(opener.OpenUrl("mailto:me@x.example?subject=Feedback&body="));
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", link}));
  EXPECT_EQ(launched[1][1], "mailto:me@x.example?subject=Feedback&body=");
  EXPECT_EQ(opener.Opened().back(), "mailto:me@x.example?subject=Feedback&body=");
}

TEST_F(LinkOpenerTest, RefusedLinksGoNowhereAndAreNotEchoedToTheLog) {
  engine::LogCapture log;
  // Two links fail on their scheme and two on a character, a space and a line break, although they
  // start with https. That makes the four errors counted below.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/a b",
                           "https://x.example/\n--help"}) {
    EXPECT_FALSE(opener.OpenUrl(link)) << link;
  }
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(opener.Opened().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "A link was not opened"), 4);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "passwd"));
}

TEST_F(LinkOpenerTest, WithoutHandingToTheSystemLinksAreOnlyRemembered) {
  opener.SetHandToSystem(false);
  EXPECT_TRUE(opener.OpenUrl("https://frostbound.example/terms-of-use"));
  EXPECT_TRUE(launched.empty());
  EXPECT_EQ(opener.Opened().size(), 1u);

  opener.SetHandToSystem(true);
  // The link itself is fine here, so the false result comes from the launcher, and its error text
  // has to reach the log.
  launchWorks = false;
  engine::LogCapture log;
  EXPECT_FALSE(opener.OpenUrl("https://frostbound.example/terms-of-use"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not installed"));
}

TEST(FakeLinkOpener, RecordsLinksAndComposedMails) {
  engine::Engine e;
  engine::FakeLinkOpenerService fake(engine::MainThreadQueue::Ensure(e).Poster());
  EXPECT_TRUE(fake.OpenUrl("mailto:feedback@x.example?subject=Feedback&body="));
  EXPECT_FALSE(fake.OpenUrl("file:///etc/passwd"));
  // Refused links are recorded too, marked as not accepted: two requests, but only one mail.
  ASSERT_EQ(fake.Requests().size(), 2u);
  EXPECT_FALSE(fake.Requests()[1].accepted);
  ASSERT_EQ(fake.Mails().size(), 1u);
  EXPECT_EQ(fake.Mails()[0].to, "feedback@x.example");
  EXPECT_EQ(fake.Mails()[0].subject, "Feedback");
  EXPECT_EQ(fake.Mails()[0].body, "");
}
