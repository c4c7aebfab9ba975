#include "engine/storage/Rijndael256.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

// The state is 8 columns of 4 bytes; a column is held as a little-endian word whose byte r is
// row r. With a 256-bit block, rows 1, 2 and 3 shift by 1, 3 and 4 columns.
constexpr int kShift1 = 1;
constexpr int kShift2 = 3;
constexpr int kShift3 = 4;

constexpr uint8_t Times2(uint8_t x) {
  return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  while (b) {
    if (b & 1) product ^= a;
    a = Times2(a);
    b >>= 1;
  }
  return product;
}

struct Tables {
  std::array<uint8_t, 256> sbox{};
  std::array<uint8_t, 256> inverseSbox{};
  // Column contribution of a byte in row 0 after SubBytes and MixColumns (rows 1 to 3 are the
  // same word rotated), and likewise for the inverse steps.
  std::array<uint32_t, 256> forward{};
  std::array<uint32_t, 256> inverse{};
};

constexpr Tables MakeTables() {
  Tables t;
  // Multiplicative inverses through powers of the generator 3.
  std::array<uint8_t, 256> power{};
  std::array<uint8_t, 256> logarithm{};
  uint8_t x = 1;
  for (int i = 0; i < 255; ++i) {
    power[i] = x;
    logarithm[x] = static_cast<uint8_t>(i);
    x = Multiply(x, 3);
  }
  for (int v = 0; v < 256; ++v) {
    uint8_t inv = v == 0 ? 0 : power[(255 - logarithm[v]) % 255];
    uint8_t s = inv;
    for (int k = 1; k <= 4; ++k) s ^= static_cast<uint8_t>((inv << k) | (inv >> (8 - k)));
    s ^= 0x63;
    t.sbox[v] = s;
    t.inverseSbox[s] = static_cast<uint8_t>(v);
  }
  for (int v = 0; v < 256; ++v) {
    uint8_t s = t.sbox[v];
    t.forward[v] = uint32_t{Multiply(s, 2)} | uint32_t{s} << 8 | uint32_t{s} << 16 |
                   uint32_t{Multiply(s, 3)} << 24;
    uint8_t r = t.inverseSbox[v];
    t.inverse[v] = uint32_t{Multiply(r, 14)} | uint32_t{Multiply(r, 9)} << 8 |
                   uint32_t{Multiply(r, 13)} << 16 | uint32_t{Multiply(r, 11)} << 24;
  }
  return t;
}

constexpr Tables kTables = MakeTables();

inline uint32_t Byte(uint32_t word, int row) { return (word >> (8 * row)) & 0xff; }

inline uint32_t Load(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

inline void Store(uint32_t w, uint8_t* p) {
  p[0] = static_cast<uint8_t>(w);
  p[1] = static_cast<uint8_t>(w >> 8);
  p[2] = static_cast<uint8_t>(w >> 16);
  p[3] = static_cast<uint8_t>(w >> 24);
}

inline uint32_t SubWord(uint32_t w) {
  return uint32_t{kTables.sbox[Byte(w, 0)]} | uint32_t{kTables.sbox[Byte(w, 1)]} << 8 |
         uint32_t{kTables.sbox[Byte(w, 2)]} << 16 | uint32_t{kTables.sbox[Byte(w, 3)]} << 24;
}

inline uint32_t Forward(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return kTables.forward[Byte(a, 0)] ^ std::rotl(kTables.forward[Byte(b, 1)], 8) ^
         std::rotl(kTables.forward[Byte(c, 2)], 16) ^ std::rotl(kTables.forward[Byte(d, 3)], 24);
}

inline uint32_t Inverse(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return kTables.inverse[Byte(a, 0)] ^ std::rotl(kTables.inverse[Byte(b, 1)], 8) ^
         std::rotl(kTables.inverse[Byte(c, 2)], 16) ^ std::rotl(kTables.inverse[Byte(d, 3)], 24);
}

// InvMixColumns of one word (for the decryption key schedule).
inline uint32_t InverseMix(uint32_t w) {
  const auto& s = kTables.sbox;
  return Inverse(s[Byte(w, 0)], uint32_t{s[Byte(w, 1)]} << 8, uint32_t{s[Byte(w, 2)]} << 16,
                 uint32_t{s[Byte(w, 3)]} << 24);
}

}  // namespace

Rijndael256::Rijndael256(std::span<const uint8_t, kKeySize> key) {
  constexpr int kKeyWords = 8;
  constexpr int kWords = kColumns * (kRounds + 1);
  for (int i = 0; i < kKeyWords; ++i) encryptKeys_[i] = Load(key.data() + 4 * i);
  uint8_t rcon = 1;
  for (int i = kKeyWords; i < kWords; ++i) {
    uint32_t temp = encryptKeys_[i - 1];
    if (i % kKeyWords == 0) {
      temp = SubWord(std::rotr(temp, 8)) ^ rcon;
      rcon = Times2(rcon);
    } else if (i % kKeyWords == 4) {
      temp = SubWord(temp);
    }
    encryptKeys_[i] = encryptKeys_[i - kKeyWords] ^ temp;
  }
  // Equivalent inverse cipher: round keys in reverse order, the inner ones through
  // InvMixColumns.
  for (int round = 0; round <= kRounds; ++round) {
    for (int c = 0; c < kColumns; ++c) {
      uint32_t w = encryptKeys_[(kRounds - round) * kColumns + c];
      decryptKeys_[round * kColumns + c] = (round == 0 || round == kRounds) ? w : InverseMix(w);
    }
  }
}

void Rijndael256::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t s[kColumns];
  uint32_t t[kColumns];
  for (int c = 0; c < kColumns; ++c) s[c] = Load(in + 4 * c) ^ encryptKeys_[c];
  for (int round = 1; round < kRounds; ++round) {
    const uint32_t* k = &encryptKeys_[round * kColumns];
    for (int c = 0; c < kColumns; ++c) {
      t[c] = Forward(s[c], s[(c + kShift1) % kColumns], s[(c + kShift2) % kColumns],
                     s[(c + kShift3) % kColumns]) ^
             k[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  const uint32_t* k = &encryptKeys_[kRounds * kColumns];
  const auto& sb = kTables.sbox;
  for (int c = 0; c < kColumns; ++c) {
    t[c] = (uint32_t{sb[Byte(s[c], 0)]} | uint32_t{sb[Byte(s[(c + kShift1) % kColumns], 1)]} << 8 |
            uint32_t{sb[Byte(s[(c + kShift2) % kColumns], 2)]} << 16 |
            uint32_t{sb[Byte(s[(c + kShift3) % kColumns], 3)]} << 24) ^
           k[c];
  }
  for (int c = 0; c < kColumns; ++c) Store(t[c], out + 4 * c);
}

void Rijndael256::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  // Inverse shifts move row r right by its shift: column c takes row r from c - shift.
  constexpr int kBack1 = kColumns - kShift1;
  constexpr int kBack2 = kColumns - kShift2;
  constexpr int kBack3 = kColumns - kShift3;
  uint32_t s[kColumns];
  uint32_t t[kColumns];
  for (int c = 0; c < kColumns; ++c) s[c] = Load(in + 4 * c) ^ decryptKeys_[c];
  for (int round = 1; round < kRounds; ++round) {
    const uint32_t* k = &decryptKeys_[round * kColumns];
    for (int c = 0; c < kColumns; ++c) {
      t[c] = Inverse(s[c], s[(c + kBack1) % kColumns], s[(c + kBack2) % kColumns],
                     s[(c + kBack3) % kColumns]) ^
             k[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  const uint32_t* k = &decryptKeys_[kRounds * kColumns];
  const auto& ib = kTables.inverseSbox;
  for (int c = 0; c < kColumns; ++c) {
    t[c] = (uint32_t{ib[Byte(s[c], 0)]} | uint32_t{ib[Byte(s[(c + kBack1) % kColumns], 1)]} << 8 |
            uint32_t{ib[Byte(s[(c + kBack2) % kColumns], 2)]} << 16 |
            uint32_t{ib[Byte(s[(c + kBack3) % kColumns], 3)]} << 24) ^
           k[c];
  }
  for (int c = 0; c < kColumns; ++c) Store(t[c], out + 4 * c);
}

std::vector<uint8_t> Rijndael256::EncryptCbc(std::span<const uint8_t, kBlockSize> iv,
                                             std::span<const uint8_t> plain) const {
  const size_t padding = kBlockSize - plain.size() % kBlockSize;
  std::vector<uint8_t> out(plain.size() + padding);
  if (!plain.empty()) std::memcpy(out.data(), plain.data(), plain.size());
  std::memset(out.data() + plain.size(), static_cast<int>(padding), padding);
  const uint8_t* previous = iv.data();
  for (size_t offset = 0; offset < out.size(); offset += kBlockSize) {
    uint8_t* block = out.data() + offset;
    for (size_t i = 0; i < kBlockSize; ++i) block[i] ^= previous[i];
    EncryptBlock(block, block);
    previous = block;
  }
  return out;
}

std::optional<std::vector<uint8_t>> Rijndael256::DecryptCbc(
    std::span<const uint8_t, kBlockSize> iv, std::span<const uint8_t> cipher) const {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
  std::vector<uint8_t> out(cipher.size());
  const uint8_t* previous = iv.data();
  for (size_t offset = 0; offset < cipher.size(); offset += kBlockSize) {
    uint8_t* block = out.data() + offset;
    DecryptBlock(cipher.data() + offset, block);
    for (size_t i = 0; i < kBlockSize; ++i) block[i] ^= previous[i];
    previous = cipher.data() + offset;
  }
  const uint8_t padding = out.back();
  if (padding == 0 || padding > kBlockSize) return std::nullopt;
  for (size_t i = out.size() - padding; i < out.size(); ++i) {
    if (out[i] != padding) return std::nullopt;
  }
  out.resize(out.size() - padding);
  return out;
}

}  // namespace engine
