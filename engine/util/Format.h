#pragma once

#include <string>

namespace engine::format {

// "07" for 7, "12" for 12; negative numbers keep their sign ("-05").
std::string TwoDigits(int value);

// Fixed-point text with `decimals` digits after ".", whatever the locale.
// Halves round away from zero (2.5 -> "3", -2.5 -> "-3"). A float is first
// taken to 7 significant digits and a double to 15, so a value such as 0.15f
// rounds as the number it was written as.
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

// Plain decimal digits of an integer.
std::string Integer(long long value);

}  // namespace engine::format
