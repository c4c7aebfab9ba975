/*
 * Checks number formatting against tables of exact text, including rounding, sign and the decimal
 * point under another locale.
 */
#include "engine/util/Format.h"

#include <gtest/gtest.h>

#include <clocale>

namespace engine {
namespace {

TEST(Format, FixedRoundsHalvesAwayFromZeroWithAPoint) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // 2.5 gives 3, where rounding halves to even would give 2. 999.96 carries into a new digit, and
  // -0.04 loses its sign once it rounds to zero.
  const Case cases[] = {
      {2.5, 0, "3"},       {3.5, 0, "4"},     {-2.5, 0, "-3"},   {2.4999, 0, "2"},
      {0.05, 1, "0.1"},    {12.345, 1, "12.3"}, {1000.0, 0, "1000"}, {999.96, 1, "1000.0"},
      {-0.04, 1, "0.0"},   {0.0, 2, "0.00"},  {1e-7, 3, "0.000"}, {123456.5, 0, "123457"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format::Fixed(c.value, c.decimals), c.text) << c.value;
  }
  // A float rounds as the number it was written as.
  EXPECT_EQ(format::Fixed(0.15f, 1), "0.2");
  EXPECT_EQ(format::Fixed(2.45f, 1), "2.5");
}

TEST(Format, FixedIgnoresTheLocaleAndTwoDigitsPads) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later `setlocale` call may overwrite the returned string.
  std::string saved = old ? old : "C";
  // Skipped where this locale is not installed; it writes a decimal comma.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
    EXPECT_EQ(format::Fixed(1.25, 1), "1.3");
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(format::TwoDigits(7), "07");
  EXPECT_EQ(format::TwoDigits(12), "12");
  EXPECT_EQ(format::TwoDigits(0), "00");
}

}  // namespace
}  // namespace engine
