#include "core/common/ExtensionMethods.h"

namespace Common {

engine::Random& ExtensionMethods::Generator() {
  // One sequence per process, seeded when first used and never stored, so
  // picks differ from run to run unless the engine is seeded. Not for
  // helper threads.
  static engine::Random rnd;
  return rnd;
}

void ExtensionMethods::Seed(uint64_t seed) {
  Generator().Seed(seed);
}

}  // namespace Common
