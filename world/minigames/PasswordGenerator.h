#pragma once

#include <vector>

// Draws a safe's code: the first digit 1 to 8, every further one 0 to 8 and
// unlike all digits before it. So 9 never occurs, the code never starts with
// 0, its digits are distinct, and it is at most MaxLength long.
class PasswordGenerator {
 public:
  static constexpr int MaxLength = 9;

  // `length` digits from the engine's shared random numbers; a length
  // outside 1 to MaxLength is clipped into it.
  static std::vector<int> GeneratePassword(int length);
  // True when no digit before `checkedNum` equals the one at it.
  static bool CheckPreviousNumbers(const std::vector<int>& password, int checkedNum);
  // Whether `code` could have come from GeneratePassword(length).
  static bool IsValid(const std::vector<int>& code, int length);
};
