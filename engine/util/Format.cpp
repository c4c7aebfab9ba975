#include "engine/util/Format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace engine::format {
namespace {

// Rounds the decimal text of `value` (taken to `significant` digits) to
// `decimals` places, halves away from zero.
std::string FixedFrom(double value, int decimals, int significant) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
  // buf: [-]d.ddddde[+-]XX
  std::string text(buf);
  bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  size_t e = text.find('e');
  int exponent = std::stoi(text.substr(e + 1));
  std::string digits;
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  // The value is 0.digits * 10^(exponent + 1). Position of the decimal point
  // within `digits`:
  int point = exponent + 1;
  // Pad so that the point and all wanted decimals (plus one for rounding)
  // exist.
  if (point < 0) {
    digits = std::string(static_cast<size_t>(-point), '0') + digits;
    point = 0;
  }
  int want = point + decimals;  // digits kept
  while (static_cast<int>(digits.size()) < want + 1) digits.push_back('0');
  bool roundUp = digits[want] >= '5';
  digits.resize(want);
  if (roundUp) {
    int i = want - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[i];
    } else {
      digits = "1" + digits;
      ++point;
    }
  }
  std::string intPart = point > 0 ? digits.substr(0, point) : "0";
  size_t firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
  std::string frac = digits.substr(point, decimals);
  bool isZero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
  std::string out = (negative && !isZero) ? "-" : "";
  out += intPart;
  if (decimals > 0) {
    out += '.';
    out += frac;
  }
  return out;
}

}  // namespace

std::string TwoDigits(int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
  return buf;
}

std::string Fixed(float value, int decimals) {
  return FixedFrom(static_cast<double>(value), decimals, 7);
}

std::string Fixed(double value, int decimals) { return FixedFrom(value, decimals, 15); }

std::string Integer(long long value) { return std::to_string(value); }

}  // namespace engine::format
