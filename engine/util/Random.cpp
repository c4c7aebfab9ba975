/*
 * Produces a repeatable stream of numbers from one seed. Seed spreads the 64-bit seed over four
 * state words, NextUInt steps them, and the other methods map its draws onto ranges. Each draw
 * moves the state on, so the order and number of calls decide what later calls return.
 */
#include "engine/util/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must lie in 1 to 31; 0 or 32 would shift by the full width, which is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix(x);
  uint64_t b = SplitMix(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
  // All-zero words would stay zero through every xor and shift in NextUInt.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextUInt() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

uint32_t Random::Below(uint32_t bound) {
  if (bound == 0) return 0;
  // Keeps the high half of the 64-bit product: with bound 6, a draw of 0x80000000 gives 3.
  return static_cast<uint32_t>((static_cast<uint64_t>(NextUInt()) * bound) >> 32);
}

int Random::Range(int min, int max) {
  // Equal ends use no draw, so the stream stays where it was.
  if (min == max) return min;
  if (min < max) {
    // Subtracting in 64 bits keeps a span such as INT_MIN to INT_MAX from overflowing.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
  }
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
  // Range(5, 2) has a span of 3 and gives 3, 4 or 5.
  return static_cast<int>(max + 1 + static_cast<int64_t>(Below(span)));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
