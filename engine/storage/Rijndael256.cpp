#include "engine/storage/Rijndael256.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// The state is 8 columns of 4 bytes; a column is held as a little-endian word whose byte r is
// row r. With a 256-bit block, rows 1, 2 and 3 shift by 1, 3 and 4 columns.
constexpr int kColumns = 8;
constexpr int kRounds = 14;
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
  // forward[r][v]: the column a byte v in row r contributes after SubBytes and MixColumns;
  // inverse[r][v] likewise for InvSubBytes and InvMixColumns.
  std::array<std::array<uint32_t, 256>, 4> forward{};
  std::array<std::array<uint32_t, 256>, 4> inverse{};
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
    uint32_t f = uint32_t{Multiply(s, 2)} | uint32_t{s} << 8 | uint32_t{s} << 16 |
                 uint32_t{Multiply(s, 3)} << 24;
    uint8_t r = t.inverseSbox[v];
    uint32_t i = uint32_t{Multiply(r, 14)} | uint32_t{Multiply(r, 9)} << 8 |
                 uint32_t{Multiply(r, 13)} << 16 | uint32_t{Multiply(r, 11)} << 24;
    for (int row = 0; row < 4; ++row) {
      t.forward[row][v] = std::rotl(f, 8 * row);
      t.inverse[row][v] = std::rotl(i, 8 * row);
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();

inline uint32_t Byte(uint32_t word, int row) {
  return (word >> (8 * row)) & 0xff;
}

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
  const auto& f = kTables.forward;
  return f[0][Byte(a, 0)] ^ f[1][Byte(b, 1)] ^ f[2][Byte(c, 2)] ^ f[3][Byte(d, 3)];
}

inline uint32_t Inverse(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const auto& i = kTables.inverse;
  return i[0][Byte(a, 0)] ^ i[1][Byte(b, 1)] ^ i[2][Byte(c, 2)] ^ i[3][Byte(d, 3)];
}

// One full round from `in` to `out`: column c takes row r from column c + shift[r] (forward)
// or c - shift[r] (inverse), all mod 8.
template <bool kInverse>
inline void Round(const uint32_t* in, uint32_t* out, const uint32_t* key) {
  constexpr int s1 = kInverse ? kColumns - kShift1 : kShift1;
  constexpr int s2 = kInverse ? kColumns - kShift2 : kShift2;
  constexpr int s3 = kInverse ? kColumns - kShift3 : kShift3;
#pragma GCC unroll 8
  for (int c = 0; c < kColumns; ++c) {
    const uint32_t a = in[c];
    const uint32_t b = in[(c + s1) % kColumns];
    const uint32_t d = in[(c + s2) % kColumns];
    const uint32_t e = in[(c + s3) % kColumns];
    out[c] = (kInverse ? Inverse(a, b, d, e) : Forward(a, b, d, e)) ^ key[c];
  }
}

// The last round (no column mixing) from `in` into the output bytes.
template <bool kInverse>
inline void LastRound(const uint32_t* in, uint8_t* out, const uint32_t* key) {
  constexpr int s1 = kInverse ? kColumns - kShift1 : kShift1;
  constexpr int s2 = kInverse ? kColumns - kShift2 : kShift2;
  constexpr int s3 = kInverse ? kColumns - kShift3 : kShift3;
  const auto& box = kInverse ? kTables.inverseSbox : kTables.sbox;
#pragma GCC unroll 8
  for (int c = 0; c < kColumns; ++c) {
    const uint32_t w = uint32_t{box[Byte(in[c], 0)]} |
                       uint32_t{box[Byte(in[(c + s1) % kColumns], 1)]} << 8 |
                       uint32_t{box[Byte(in[(c + s2) % kColumns], 2)]} << 16 |
                       uint32_t{box[Byte(in[(c + s3) % kColumns], 3)]} << 24;
    Store(w ^ key[c], out + 4 * c);
  }
}

using RoundKeys = std::array<uint32_t, kColumns*(kRounds + 1)>;

template <bool kInverse>
inline void Cipher(const RoundKeys& keys, const uint8_t* in, uint8_t* out) {
  uint32_t s[kColumns];
  uint32_t t[kColumns];
#pragma GCC unroll 8
  for (int c = 0; c < kColumns; ++c) s[c] = Load(in + 4 * c) ^ keys[c];
  // Rounds 1 to 12 in pairs (no copying between the two state buffers), round 13, the last.
  static_assert(kRounds % 2 == 0);
  for (int round = 1; round < kRounds - 1; round += 2) {
    Round<kInverse>(s, t, &keys[round * kColumns]);
    Round<kInverse>(t, s, &keys[(round + 1) * kColumns]);
  }
  Round<kInverse>(s, t, &keys[(kRounds - 1) * kColumns]);
  LastRound<kInverse>(t, out, &keys[kRounds * kColumns]);
}

#if defined(__x86_64__) || defined(__i386__)
// CBC encryption with the processor's AES instructions. AESENC does one AES round (ShiftRows
// over 4 columns, SubBytes, MixColumns, the round key) on half of the state; the bytes are
// first moved across the two halves so that its 4-column ShiftRows lands every byte where the
// 8-column one would, which gives exactly the Rijndael-256 round. The output is that of the
// table cipher above, byte for byte (the tests compare them).
struct HalfMasks {
  // For each half: which byte of the first half (or 0x80: none) and which of the second goes
  // to each of its 16 places.
  std::array<std::array<uint8_t, 16>, 2> fromFirst{};
  std::array<std::array<uint8_t, 16>, 2> fromSecond{};
};

constexpr HalfMasks MakeHalfMasks() {
  HalfMasks m;
  constexpr int shifts[4] = {0, kShift1, kShift2, kShift3};
  for (int half = 0; half < 2; ++half) {
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) {
        // AES's ShiftRows takes place (row, column) from local column column + row; the
        // 8-column round wants there the byte of column 4 * half + (column + row) - row +
        // shift, so place (row, column) is filled with the byte of column
        // 4 * half + (column - row) + shift.
        const int source = (4 * half + ((column - row) % 4 + 4) % 4 + shifts[row]) % kColumns;
        const auto at = static_cast<uint8_t>(4 * (source % 4) + row);
        const int place = 4 * column + row;
        m.fromFirst[half][place] = source < 4 ? at : 0x80;
        m.fromSecond[half][place] = source < 4 ? 0x80 : at;
      }
    }
  }
  return m;
}

constexpr HalfMasks kHalfMasks = MakeHalfMasks();

__attribute__((target("aes,ssse3"))) void EncryptCbcWithAesInstructions(const uint32_t* keys,
                                                                          const uint8_t* iv,
                                                                          uint8_t* data,
                                                                          size_t size) {
  auto load = [](const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); };
  const __m128i a0 = load(kHalfMasks.fromFirst[0].data());
  const __m128i b0 = load(kHalfMasks.fromSecond[0].data());
  const __m128i a1 = load(kHalfMasks.fromFirst[1].data());
  const __m128i b1 = load(kHalfMasks.fromSecond[1].data());
  __m128i k[2 * (kRounds + 1)];
  for (int i = 0; i < 2 * (kRounds + 1); ++i) k[i] = load(keys + 4 * i);
  __m128i lo = load(iv);
  __m128i hi = load(iv + 16);
  for (size_t offset = 0; offset < size; offset += 32) {
    uint8_t* block = data + offset;
    lo = _mm_xor_si128(_mm_xor_si128(load(block), lo), k[0]);
    hi = _mm_xor_si128(_mm_xor_si128(load(block + 16), hi), k[1]);
    for (int round = 1; round < kRounds; ++round) {
      const __m128i x = _mm_or_si128(_mm_shuffle_epi8(lo, a0), _mm_shuffle_epi8(hi, b0));
      const __m128i y = _mm_or_si128(_mm_shuffle_epi8(lo, a1), _mm_shuffle_epi8(hi, b1));
      lo = _mm_aesenc_si128(x, k[2 * round]);
      hi = _mm_aesenc_si128(y, k[2 * round + 1]);
    }
    const __m128i x = _mm_or_si128(_mm_shuffle_epi8(lo, a0), _mm_shuffle_epi8(hi, b0));
    const __m128i y = _mm_or_si128(_mm_shuffle_epi8(lo, a1), _mm_shuffle_epi8(hi, b1));
    lo = _mm_aesenclast_si128(x, k[2 * kRounds]);
    hi = _mm_aesenclast_si128(y, k[2 * kRounds + 1]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block + 16), hi);
  }
}

bool HasAesInstructions() {
  static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("ssse3");
  return has;
}
#endif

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
  Cipher<false>(encryptKeys_, in, out);
}

void Rijndael256::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  Cipher<true>(decryptKeys_, in, out);
}

std::vector<uint8_t> Rijndael256::EncryptCbc(std::span<const uint8_t, kBlockSize> iv,
                                             std::span<const uint8_t> plain) const {
  const size_t padding = kBlockSize - plain.size() % kBlockSize;
  std::vector<uint8_t> out(plain.size() + padding);
  if (!plain.empty()) std::memcpy(out.data(), plain.data(), plain.size());
  std::memset(out.data() + plain.size(), static_cast<int>(padding), padding);
#if defined(__x86_64__) || defined(__i386__)
  // The round keys are little-endian words, as the instructions read them.
  if (std::endian::native == std::endian::little && HasAesInstructions() && !portableOnly_) {
    EncryptCbcWithAesInstructions(encryptKeys_.data(), iv.data(), out.data(), out.size());
    return out;
  }
#endif
  const uint8_t* previous = iv.data();
  for (size_t offset = 0; offset < out.size(); offset += kBlockSize) {
    uint8_t* block = out.data() + offset;
    for (size_t i = 0; i < kBlockSize; ++i) block[i] ^= previous[i];
    EncryptBlock(block, block);
    previous = block;
  }
  return out;
}

std::optional<std::vector<uint8_t>> Rijndael256::DecryptCbc(std::span<const uint8_t, kBlockSize> iv,
                                                            std::span<const uint8_t> cipher) const {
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
