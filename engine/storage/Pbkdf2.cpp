// The low-level SHA-1 interface is deprecated in OpenSSL 3 in favour of EVP, but EVP has no
// way to run one compression on a saved state, which is what makes PBKDF2 cheap here.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "engine/storage/Pbkdf2.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr size_t kDigest = SHA_DIGEST_LENGTH;  // 20
constexpr size_t kBlock = SHA_CBLOCK;          // 64

// The digest held in a state that has just absorbed whole blocks.
void StateDigest(const SHA_CTX& ctx, uint8_t* out) {
  const uint32_t h[5] = {ctx.h0, ctx.h1, ctx.h2, ctx.h3, ctx.h4};
  for (int i = 0; i < 5; ++i) {
    out[4 * i] = static_cast<uint8_t>(h[i] >> 24);
    out[4 * i + 1] = static_cast<uint8_t>(h[i] >> 16);
    out[4 * i + 2] = static_cast<uint8_t>(h[i] >> 8);
    out[4 * i + 3] = static_cast<uint8_t>(h[i]);
  }
}

}  // namespace

std::vector<uint8_t> Pbkdf2::HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                                      int iterations, size_t length) {
  std::array<uint8_t, kBlock> key{};
  if (password.size() > kBlock) {
    SHA1(reinterpret_cast<const uint8_t*>(password.data()), password.size(), key.data());
  } else {
    std::memcpy(key.data(), password.data(), password.size());
  }
  std::array<uint8_t, kBlock> pad{};
  SHA_CTX inner;
  SHA_CTX outer;
  for (size_t i = 0; i < kBlock; ++i) pad[i] = key[i] ^ 0x36;
  SHA1_Init(&inner);
  SHA1_Update(&inner, pad.data(), kBlock);
  for (size_t i = 0; i < kBlock; ++i) pad[i] = key[i] ^ 0x5c;
  SHA1_Init(&outer);
  SHA1_Update(&outer, pad.data(), kBlock);

  // From the second iteration on, each HMAC input is one 20-byte digest after the 64-byte pad
  // block: one more block holding the digest, the 0x80 end mark and the bit length 84 * 8.
  std::array<uint8_t, kBlock> tail{};
  tail[kDigest] = 0x80;
  constexpr uint32_t kBits = (kBlock + kDigest) * 8;
  tail[kBlock - 2] = static_cast<uint8_t>(kBits >> 8);
  tail[kBlock - 1] = static_cast<uint8_t>(kBits);

  std::vector<uint8_t> out;
  out.reserve(length);
  for (uint32_t index = 1; out.size() < length; ++index) {
    const uint8_t counter[4] = {static_cast<uint8_t>(index >> 24),
                                static_cast<uint8_t>(index >> 16), static_cast<uint8_t>(index >> 8),
                                static_cast<uint8_t>(index)};
    uint8_t u[kDigest];
    SHA_CTX ctx = inner;
    SHA1_Update(&ctx, salt.data(), salt.size());
    SHA1_Update(&ctx, counter, sizeof counter);
    SHA1_Final(u, &ctx);
    ctx = outer;
    SHA1_Update(&ctx, u, kDigest);
    SHA1_Final(u, &ctx);
    uint8_t sum[kDigest];
    std::memcpy(sum, u, kDigest);
    for (int i = 1; i < iterations; ++i) {
      std::memcpy(tail.data(), u, kDigest);
      ctx = inner;
      SHA1_Transform(&ctx, tail.data());
      StateDigest(ctx, tail.data());
      ctx = outer;
      SHA1_Transform(&ctx, tail.data());
      StateDigest(ctx, u);
      for (size_t j = 0; j < kDigest; ++j) sum[j] ^= u[j];
    }
    const size_t take = std::min(kDigest, length - out.size());
    out.insert(out.end(), sum, sum + take);
  }
  return out;
}

}  // namespace engine
