#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// PBKDF2 (RFC 2898 / RFC 8018) with HMAC-SHA1 as the pseudo-random function.
class Pbkdf2 {
 public:
  // `length` bytes derived from `password` (its bytes as given, UTF-8 for text) and `salt`.
  // Runs on libcrypto's SHA-1 compression with the two HMAC pad states computed once, which
  // is several times faster than a generic HMAC call per iteration; the result is the same.
  static std::vector<uint8_t> HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                                       int iterations, size_t length);
};

}  // namespace engine
