#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>

#include "engine/util/Random.h"

namespace Common {

// Small helpers over collections.
class ExtensionMethods {
 public:
  ExtensionMethods() = delete;

  // One element of `list` chosen by the shared pick generator, in the
  // collection's own enumeration order (for a set, the order it iterates
  // in); the element type's empty value (null, 0, "") for an empty list.
  template <std::ranges::forward_range R>
  static std::ranges::range_value_t<R> PickRandom(const R& list) {
    const auto count = std::ranges::distance(list);
    const int index = Generator().Range(0, static_cast<int>(count));
    if (index < 0 || index >= count) return {};
    return *std::ranges::next(std::ranges::begin(list), index);
  }

  // Reseeds the pick generator. The application seeds it from the run's seed
  // so that one seed gives the same picks; until then it starts from the
  // engine's default seed. It is its own generator: picks do not shift the
  // engine's shared random numbers.
  static void Seed(uint64_t seed);

 private:
  static engine::Random& Generator();
};

}  // namespace Common
