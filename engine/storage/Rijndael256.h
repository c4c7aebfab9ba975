#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Rijndael with a 256-bit block and a 256-bit key (Nb = 8, Nk = 8, 14 rounds): the original
// Rijndael cipher at its widest block, which AES (fixed at a 128-bit block) does not cover.
// Used by the save files' password encoder in CBC mode with PKCS7 padding.
//
// Errors: DecryptCbc of text that does not decrypt gives an empty optional and logs nothing; its
// caller reports it.
class Rijndael256 {
 public:
  static constexpr size_t kBlockSize = 32;
  static constexpr size_t kKeySize = 32;

  explicit Rijndael256(std::span<const uint8_t, kKeySize> key);

  // One block; `in` and `out` may be the same buffer.
  void EncryptBlock(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock(const uint8_t* in, uint8_t* out) const;

  // CBC with PKCS7 padding (1 to 32 bytes are always added). With the processor's AES
  // instructions where it has them (the same bytes, several times faster).
  std::vector<uint8_t> EncryptCbc(std::span<const uint8_t, kBlockSize> iv,
                                  std::span<const uint8_t> plain) const;
  // Nullopt when the length is not a positive multiple of the block or the padding is wrong
  // (a damaged text or a wrong key).
  std::optional<std::vector<uint8_t>> DecryptCbc(std::span<const uint8_t, kBlockSize> iv,
                                                 std::span<const uint8_t> cipher) const;

  // Tests: EncryptCbc keeps to the portable tables.
  void UsePortableCodeOnly() { portableOnly_ = true; }

 private:
  // 15 round keys of 8 words.
  std::array<uint32_t, 120> encryptKeys_{};
  std::array<uint32_t, 120> decryptKeys_{};
  bool portableOnly_ = false;
};

}  // namespace engine
