/*
 * Encrypts text under a password and packs the result as one Base64 string, and undoes this. The
 * salt and the initialisation vector travel in front of the cipher text, so Decode needs only the
 * password to rebuild the key. Both Encode overloads end in the same packing code; the shorter one
 * first makes a key with NewKey. Encode and Decode must agree on the order and sizes of the three
 * parts.
 */
#include "engine/storage/PasswordEncoder.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "engine/storage/Base64.h"
#include "engine/storage/Pbkdf2.h"
#include "engine/storage/Rijndael256.h"

namespace engine {
namespace {

// In CBC the vector is combined with the first block, so the two sizes must match.
static_assert(PasswordEncoder::kIvSize == Rijndael256::kBlockSize);

bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

// The 32-byte key needs two 20-byte PBKDF2 blocks, so each call runs the 1000 iterations twice.
// HmacSha1 returns exactly the length asked for, which the fixed-size span requires.
Rijndael256 CipherFor(std::string_view password, std::span<const uint8_t> salt) {
  std::vector<uint8_t> key =
      Pbkdf2::HmacSha1(password, salt, PasswordEncoder::kIterations, Rijndael256::kKeySize);
  return Rijndael256(std::span<const uint8_t, Rijndael256::kKeySize>(key.data(), key.size()));
}

}  // namespace

PasswordEncoder::PasswordEncoder(std::string password) : password_(std::move(password)) {}

std::shared_ptr<const PasswordEncoder::SaltedKey> PasswordEncoder::NewKey(
    std::string* error) const {
  std::array<uint8_t, kSaltSize> salt;
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
    Fail(error, "the random source failed");
    return nullptr;
  }
  // The constructor is private, out of reach of std::make_shared, hence the plain new.
  return std::shared_ptr<const SaltedKey>(new SaltedKey(salt, CipherFor(password_, salt)));
}

std::optional<std::string> PasswordEncoder::Encode(std::string_view text,
                                                   std::string* error) const {
  std::shared_ptr<const SaltedKey> key = NewKey(error);
  if (!key) return std::nullopt;
  return Encode(text, *key, error);
}

std::optional<std::string> PasswordEncoder::Encode(std::string_view text, const SaltedKey& key,
                                                   std::string* error) const {
  std::array<uint8_t, kIvSize> iv;
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
    Fail(error, "the random source failed");
    return std::nullopt;
  }
  std::vector<uint8_t> cipher = key.cipher_.EncryptCbc(
      iv, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  std::vector<uint8_t> whole;
  whole.reserve(kSaltSize + kIvSize + cipher.size());
  whole.insert(whole.end(), key.salt_.begin(), key.salt_.end());
  whole.insert(whole.end(), iv.begin(), iv.end());
  whole.insert(whole.end(), cipher.begin(), cipher.end());
  return Base64::Encode(whole);
}

std::optional<std::string> PasswordEncoder::Decode(std::string_view text, std::string* error,
                                                   bool* decryptFailed,
                                                   const SaltedKey* known) const {
  // Cleared before the first return, so a caller's old value cannot pass for a decryption failure
  // when the form is wrong.
  if (decryptFailed) *decryptFailed = false;
  std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
  if (!bytes) {
    Fail(error, "not Base64");
    return std::nullopt;
  }
  constexpr size_t kHeader = kSaltSize + kIvSize;
  // PKCS7 always adds padding, so even empty text fills one block: the least size is 32 + 32 + 32
  // = 96 bytes. Testing this first also keeps the subtraction from wrapping round.
  if (bytes->size() < kHeader + Rijndael256::kBlockSize ||
      (bytes->size() - kHeader) % Rijndael256::kBlockSize != 0) {
    Fail(error, "wrong length for salt, vector and cipher text");
    return std::nullopt;
  }
  std::span<const uint8_t> all(*bytes);
  const std::span<const uint8_t, kIvSize> iv(all.data() + kSaltSize, kIvSize);
  // Comparing salts decides whether the derivation can be skipped; the length check above
  // guarantees that 32 salt bytes are there.
  const bool knownSalt =
      known != nullptr && std::equal(known->salt_.begin(), known->salt_.end(), all.begin());
  std::optional<std::vector<uint8_t>> plain =
      knownSalt ? known->cipher_.DecryptCbc(iv, all.subspan(kHeader))
                : CipherFor(password_, all.first(kSaltSize)).DecryptCbc(iv, all.subspan(kHeader));
  if (!plain) {
    if (decryptFailed) *decryptFailed = true;
    Fail(error, "bad padding (damaged, or written with another password)");
    return std::nullopt;
  }
  return std::string(plain->begin(), plain->end());
}

}  // namespace engine
