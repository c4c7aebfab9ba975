#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The save files' password layer. encode(text):
//   1. 32 random bytes of salt and 32 of initialisation vector, fresh for every call, from
//      the system's cryptographic random source;
//   2. a 32-byte key from the password and the salt: PBKDF2, HMAC-SHA1, 1000 iterations;
//   3. the text's bytes encrypted with Rijndael-256 (256-bit block and key), CBC, PKCS7;
//   4. Base64(salt || initialisation vector || cipher text).
// decode reverses it. The password itself is never written anywhere, logs included.
//
// Errors: run time: an empty optional with the reason in `error`, for the caller to log.
class PasswordEncoder {
 public:
  static constexpr size_t kSaltSize = 32;
  static constexpr size_t kIvSize = 32;
  static constexpr int kIterations = 1000;

  explicit PasswordEncoder(std::string password);

  // Nullopt only when the random source fails (the reason goes to `error`).
  std::optional<std::string> Encode(std::string_view text, std::string* error = nullptr) const;
  // Nullopt when the text is not a valid encoding under this password (the reason goes to
  // `error`: bad Base64, too short, bad length or padding). `decryptFailed` is set when the
  // text has the form of an encoding but does not decrypt (bad padding): written with another
  // password, or damaged.
  std::optional<std::string> Decode(std::string_view text, std::string* error = nullptr,
                                    bool* decryptFailed = nullptr) const;

 private:
  std::string password_;
};

}  // namespace engine
