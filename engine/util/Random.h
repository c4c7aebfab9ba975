#pragma once

#include <cstdint>

namespace engine {

// A seeded pseudo-random generator (xoshiro128**) with the engine's range
// rules, mapped by our own code so that one seed gives the same numbers on
// every platform:
//  - Range(int min, int max): max exclusive; min when min == max; when
//    min > max the result lies in (max, min].
//  - Range(float min, float max): both ends inclusive.
//  - Value(): a float in [0, 1], both ends inclusive.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);

  void Seed(uint64_t seed);
  uint32_t NextUInt();
  // Uniform in [0, bound) for bound > 0; 0 otherwise.
  uint32_t Below(uint32_t bound);

  int Range(int min, int max);
  float Range(float min, float max);
  float Value();

  // The engine's shared generator (what game code calls "the engine's random
  // numbers"). Seeded from the run's seed by the application.
  static Random& Shared();

 private:
  uint32_t s_[4];
};

}  // namespace engine
