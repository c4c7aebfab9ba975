/*
 * Draws codes of distinct digits and checks stored ones against the same rules. Drawing and
 * validating share CheckPreviousNumbers, so a change to the digit ranges must be made in both.
 */
#include "world/minigames/PasswordGenerator.h"

#include <algorithm>

#include "engine/util/Random.h"

std::vector<int> PasswordGenerator::GeneratePassword(int length) {
  length = std::clamp(length, 1, MaxLength);
  engine::Random& random = engine::Random::Shared();
  std::vector<int> password(static_cast<size_t>(length));
  // Range leaves out its upper bound, so this gives 1 to 8.
  password[0] = random.Range(1, 9);
  for (int i = 1; i < length; ++i) {
    // Redraws until the digit is new. It can always end: even at index 8 only eight of the nine
    // digits are taken.
    do {
      password[static_cast<size_t>(i)] = random.Range(0, 9);
    } while (!CheckPreviousNumbers(password, i));
  }
  return password;
}

bool PasswordGenerator::CheckPreviousNumbers(const std::vector<int>& password, int checkedNum) {
  if (checkedNum < 0 || static_cast<size_t>(checkedNum) >= password.size()) return false;
  const int digit = password[static_cast<size_t>(checkedNum)];
  return std::find(password.begin(), password.begin() + checkedNum, digit) == password.begin() + checkedNum;
}

bool PasswordGenerator::IsValid(const std::vector<int>& code, int length) {
  if (length < 1 || length > MaxLength || code.size() < static_cast<size_t>(length)) return false;
  if (code[0] < 1 || code[0] > 8) return false;
  for (int i = 0; i < length; ++i) {
    const int digit = code[static_cast<size_t>(i)];
    if (digit < 0 || digit > 8 || !CheckPreviousNumbers(code, i)) return false;
  }
  return true;
}
