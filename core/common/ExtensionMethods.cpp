#include "core/common/ExtensionMethods.h"

namespace Common {

engine::Random& ExtensionMethods::Generator() {
  // Created on first use; lives as long as the game (its sequence is not
  // saved). Main thread only.
  static engine::Random rnd;
  return rnd;
}

void ExtensionMethods::Seed(uint64_t seed) {
  Generator().Seed(seed);
}

}  // namespace Common
