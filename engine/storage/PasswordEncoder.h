#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Rijndael256.h"

namespace engine {

// The save files' password layer. encode(text):
//   1. 32 random bytes of salt and 32 of initialisation vector from the system's
//      cryptographic random source;
//   2. a 32-byte key from the password and the salt: PBKDF2, HMAC-SHA1, 1000 iterations;
//   3. the text's bytes encrypted with Rijndael-256 (256-bit block and key), CBC, PKCS7;
//   4. Base64(salt || initialisation vector || cipher text).
// decode reverses it. The password itself is never written anywhere, logs included.
//
// Step 2 is nearly all of the cost. Encode(text) draws a new salt every call; a caller that
// writes one record many times may instead keep one SaltedKey (a salt and the key derived from
// it) for that record and pass it to Encode(text, key): each call still draws a fresh
// initialisation vector, so no two encodings are alike, and the file is the same as ever.
//
// Errors: run time: an empty optional with the reason in `error`, for the caller to log.
class PasswordEncoder {
 public:
  static constexpr size_t kSaltSize = 32;
  static constexpr size_t kIvSize = 32;
  static constexpr int kIterations = 1000;

  // A salt with the cipher key derived from it under one password.
  class SaltedKey {
   public:
    const std::array<uint8_t, kSaltSize>& Salt() const { return salt_; }

   private:
    friend class PasswordEncoder;
    SaltedKey(const std::array<uint8_t, kSaltSize>& salt, const Rijndael256& cipher)
        : salt_(salt), cipher_(cipher) {}
    std::array<uint8_t, kSaltSize> salt_;
    Rijndael256 cipher_;
  };

  explicit PasswordEncoder(std::string password);

  // Nullopt only when the random source fails (the reason goes to `error`).
  std::optional<std::string> Encode(std::string_view text, std::string* error = nullptr) const;
  // The same encoding under `key`'s salt and key (made by this password's NewKey), with a
  // fresh initialisation vector. Nullopt only when the random source fails.
  std::optional<std::string> Encode(std::string_view text, const SaltedKey& key,
                                    std::string* error = nullptr) const;
  // A fresh random salt and the key derived from it (the costly step). Null only when the
  // random source fails (the reason goes to `error`). Safe to call from several threads.
  std::shared_ptr<const SaltedKey> NewKey(std::string* error = nullptr) const;
  // Nullopt when the text is not a valid encoding under this password (the reason goes to
  // `error`: bad Base64, too short, bad length or padding). `decryptFailed` is set when the
  // text has the form of an encoding but does not decrypt (bad padding): written with another
  // password, or damaged. When the text carries the salt of `known` (a key of this password),
  // its key is used instead of being derived again.
  std::optional<std::string> Decode(std::string_view text, std::string* error = nullptr,
                                    bool* decryptFailed = nullptr,
                                    const SaltedKey* known = nullptr) const;

 private:
  std::string password_;
};

}  // namespace engine
