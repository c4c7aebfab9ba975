/*
 * Checks the link helpers: escaping text for a query, deciding whether a link may be opened, and
 * splitting a mailto link into its parts.
 */
#include <gtest/gtest.h>

#include "engine/services/Url.h"

TEST(Url, EscapeUsesTheWebRequestForm) {
  EXPECT_EQ(engine::url::Escape("Feedback"), "Feedback");
  EXPECT_EQ(engine::url::Escape("a b"), "a+b");
  // A plus sign has to become %2B, because a bare + already stands for a space in this form.
  EXPECT_EQ(engine::url::Escape("x&y=z?#%+"), "x%26y%3Dz%3F%23%25%2B");
  EXPECT_EQ(engine::url::Escape("Отзыв"), "%D0%9E%D1%82%D0%B7%D1%8B%D0%B2");
  EXPECT_EQ(engine::url::Escape("-._~"), "-._~");
  EXPECT_EQ(engine::url::PercentDecode(engine::url::Escape("x&y=z?#%Отзыв")), "x&y=z?#%Отзыв");
  // A percent sign without two hex digits after it is kept as it stands.
  EXPECT_EQ(engine::url::PercentDecode("100%"), "100%");
  EXPECT_EQ(engine::url::PercentDecode("%zz%4"), "%zz%4");
}

TEST(Url, OnlyPlainWebAndMailLinksMayBeOpened) {
  struct Case {
    const char* link;
    bool openable;
  };
  // The case of the scheme does not matter, and https needs a host after its slashes. A space, a
  // line break, a raw non-ASCII byte or a leading dash makes a link unopenable.
  const Case cases[] = {
      {"https://frostbound.example/privacy", true},
      {"HTTP://frostbound.example", true},
      {"mailto:me@x.example?subject=Feedback&body=", true},
      {"https://x.example/?q=$(rm%20-rf)`id`;|&", true},  // harmless: never seen by a shell
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://x.example/", false},
      {"https://", false},
      {"https:///path", false},
      {"https://x.example/a b", false},
      {"https://x.example/\n--new-window", false},
      {"-https://x.example", false},
      {"https://x.example/\xD0\x9E", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::url::OpenableError(c.link).empty(), c.openable) << c.link;
  }
  // Length counts as well: this link is refused although its characters are allowed.
  EXPECT_FALSE(engine::url::OpenableError("https://x.example/" + std::string(9000, 'a')).empty());
}

TEST(Url, MailtoLinksSplitIntoAddressSubjectAndBody) {
  // Both %2B and + end up as a plus in the body, since + is an ordinary character here and not a
  // space as in Escape.
  auto mail = engine::url::ParseMailto("mailto:me@x.example?subject=Hello%20there&body=A%2BB+C");
  ASSERT_TRUE(mail.has_value());
  EXPECT_EQ(mail->to, "me@x.example");
  EXPECT_EQ(mail->subject, "Hello there");
  EXPECT_EQ(mail->body, "A+B+C");
  auto bare = engine::url::ParseMailto("MAILTO:me@x.example");
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->to, "me@x.example");
  EXPECT_TRUE(bare->body.empty());
  EXPECT_FALSE(engine::url::ParseMailto("https://x.example").has_value());
}
