/*
 * Checks PBKDF2 with HMAC-SHA1 against published vectors and against libcrypto. Derive adapts text
 * salts to the byte span that HmacSha1 takes, and Hex turns the derived key into text that
 * compares directly with the vectors.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/storage/Pbkdf2.h"
#include "tests/support/SaveFileOracle.h"

namespace {

using engine::Pbkdf2;

// Writes the high four bits first, in lower case, as the expected keys are written: byte 0x0c
// gives "0c".
std::string Hex(const std::vector<uint8_t>& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::vector<uint8_t> Derive(std::string_view password, std::string_view salt, int iterations,
                            size_t length) {
  return Pbkdf2::HmacSha1(password,
                          std::span(reinterpret_cast<const uint8_t*>(salt.data()), salt.size()),
                          iterations, length);
}

// RFC 6070 (the vector with 16777216 iterations is left out for time).
TEST(Pbkdf2, Rfc6070Vectors) {
  using namespace std::string_view_literals;
  // The views carry their own length, so a password or salt with a zero byte inside is not cut
  // short there.
  struct Case {
    std::string_view password, salt;
    int iterations;
    size_t length;
    const char* key;
  };
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"sv, "sa\0lt"sv, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hex(Derive(c.password, c.salt, c.iterations, c.length)), c.key) << c.password;
  }
}

// Against libcrypto's own PBKDF2 for the save files' shape (32-byte salt and key, 1000
// iterations) and for passwords longer than the SHA-1 block, which are hashed first.
TEST(Pbkdf2, MatchesLibcrypto) {
  std::mt19937 random(5);
  // 63, 64 and 65 straddle the 64-byte block: HMAC pads a 64-byte password with nothing, but
  // hashes one of 65 down to 20 bytes.
  for (size_t passwordLength : {0, 1, 10, 63, 64, 65, 200}) {
    std::string password(passwordLength, '\0');
    for (char& c : password) c = static_cast<char>(random());
    testsupport::Bytes salt(32);
    for (auto& b : salt) b = static_cast<uint8_t>(random());
    // SHA-1 yields 20 bytes at a time, so a 32-byte key takes one whole output block and 12 bytes
    // of a second.
    EXPECT_EQ(Pbkdf2::HmacSha1(password, salt, 1000, 32),
              testsupport::OpenSslPbkdf2(password, salt, 1000, 32))
        << passwordLength;
  }
}

}  // namespace
