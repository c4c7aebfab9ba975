/*
 * Builds and opens password-protected save texts. Writing turns the JSON into Base64, pads and
 * encrypts that text, and encodes the result once more behind its salt and IV; reading undoes
 * these steps in reverse. Input the readers reject gives nullopt, while a cipher that can't be set
 * up or run throws, so a test can tell the two apart. The caller supplies salt and IV, which makes
 * the output repeatable, and both must be 32 bytes because the reader cuts at fixed offsets.
 */
#pragma once

// An independent reader and writer of save files for the tests: libmcrypt's "rijndael-256"
// for the cipher, OpenSSL's own PBKDF2 and Base64 for the rest. Nothing here comes from the
// engine's storage code.

#include <mcrypt.h>
#include <openssl/evp.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

// Encrypts or decrypts whole 32-byte blocks with mcrypt ("ecb" or "cbc"; `iv` empty for ecb).
inline Bytes Mcrypt(const char* mode, bool encrypt, const Bytes& key, const Bytes& iv, Bytes data) {
  // In mcrypt's naming the 256 is the block size, so a block and the CBC IV are 32 bytes. AES
  // fixes the block at 16 bytes and can't stand in for it.
  MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                 const_cast<char*>(mode), nullptr);
  if (td == MCRYPT_FAILED) throw std::runtime_error("mcrypt has no rijndael-256");
  if (mcrypt_generic_init(td, const_cast<uint8_t*>(key.data()), static_cast<int>(key.size()),
                          iv.empty() ? nullptr : const_cast<uint8_t*>(iv.data())) < 0) {
    mcrypt_module_close(td);
    throw std::runtime_error("mcrypt init failed");
  }
  if (!data.empty()) {
    // The cipher works in place on `data`, which came in by value, so the caller's buffer is
    // untouched. No padding happens here: the size must already be a multiple of 32.
    int rc = encrypt ? mcrypt_generic(td, data.data(), static_cast<int>(data.size()))
                     : mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
    if (rc != 0) throw std::runtime_error("mcrypt failed");
  }
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  return data;
}

inline Bytes Pkcs7Pad(Bytes data) {
  // The pad is 1 to 32 bytes, each holding the pad's length. 30 bytes gain 2, while 32 bytes gain
  // a whole block of 32, so the last byte is a pad length for every input, even an empty one.
  size_t pad = 32 - data.size() % 32;
  data.insert(data.end(), pad, static_cast<uint8_t>(pad));
  return data;
}

inline Bytes OpenSslPbkdf2(std::string_view password, const Bytes& salt, int iterations,
                           size_t length) {
  Bytes out(length);
  PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                         static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                         out.data());
  return out;
}

inline std::string OpenSslBase64(std::string_view bytes) {
  // The extra byte is for the terminating NUL that EVP_EncodeBlock writes. Four input bytes
  // reserve 4 * 2 + 1 = 9, the call returns 8, and the resize drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<uint8_t*>(out.data()),
                          reinterpret_cast<const uint8_t*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

inline std::optional<std::string> OpenSslUnbase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n =
      EVP_DecodeBlock(reinterpret_cast<uint8_t*>(out.data()),
                      reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" returns 3, and taking off 2
  // leaves the single byte "A".
  size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

inline std::string AsText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}
inline Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// The password layer: Base64(salt || iv || Rijndael-256-CBC-PKCS7(text)).
inline std::string OracleEncode(std::string_view text, std::string_view password, const Bytes& salt,
                                const Bytes& iv) {
  Bytes key = OpenSslPbkdf2(password, salt, 1000, 32);
  Bytes cipher = Mcrypt("cbc", true, key, iv, Pkcs7Pad(AsBytes(text)));
  Bytes whole = salt;
  whole.insert(whole.end(), iv.begin(), iv.end());
  whole.insert(whole.end(), cipher.begin(), cipher.end());
  return OpenSslBase64(AsText(whole));
}

inline std::optional<std::string> OracleDecode(std::string_view text, std::string_view password) {
  std::optional<std::string> raw = OpenSslUnbase64(text);
  // 96 is salt, IV and one cipher block, the least OracleEncode can produce. This also guarantees
  // that `plain` has a last byte to read below.
  if (!raw || raw->size() < 96 || (raw->size() - 64) % 32 != 0) return std::nullopt;
  Bytes salt(raw->begin(), raw->begin() + 32);
  Bytes iv(raw->begin() + 32, raw->begin() + 64);
  Bytes cipher(raw->begin() + 64, raw->end());
  // The iteration count and key length must match those in OracleEncode, since the file doesn't
  // store them.
  Bytes plain = Mcrypt("cbc", false, OpenSslPbkdf2(password, salt, 1000, 32), iv, cipher);
  uint8_t pad = plain.back();
  if (pad == 0 || pad > 32) return std::nullopt;
  plain.resize(plain.size() - pad);
  return AsText(plain);
}

// A whole save file for a JSON text, and back.
inline std::string OracleSaveFile(std::string_view json, std::string_view password,
                                  const Bytes& salt, const Bytes& iv) {
  return OracleEncode(OpenSslBase64(json), password, salt, iv);
}

inline std::optional<std::string> OracleReadSaveFile(std::string_view file,
                                                     std::string_view password) {
  std::optional<std::string> inner = OracleDecode(file, password);
  if (!inner) return std::nullopt;
  // The decrypted text is itself Base64, so this step can still return nullopt after the password
  // layer has opened.
  return OpenSslUnbase64(*inner);
}

}  // namespace testsupport
