/*
 * Converts bytes to padded Base64 text and back. Encoding sizes its result first and fills it in
 * place, three bytes to four characters, with one or two left-over bytes handled apart. Decoding
 * looks each character up in a table built at compile time, gathers six bits at a time and puts
 * out bytes whenever four places are filled. Both directions use the same alphabet string, so they
 * cannot disagree.
 */
#include "engine/storage/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The marks are negative so that they cannot collide with the sextet values 0 to 63 in the table.
constexpr int8_t kPad = -2;
constexpr int8_t kSpace = -3;
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  table['='] = kPad;
  for (char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[static_cast<uint8_t>(c)] = kSpace;
  return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  char* o = out.data();
  const uint8_t* p = bytes.data();
  const uint8_t* const whole = p + bytes.size() / 3 * 3;
  for (; p != whole; p += 3, o += 4) {
    const uint32_t v = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = kAlphabet[(v >> 6) & 63];
    o[3] = kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - bytes.size() / 3 * 3;
  if (rest > 0) {
    // One byte left, 0x4D: v is 0x4D0000, whose top sextets are 19 and 16, giving "TQ==".
    uint32_t v = uint32_t{p[0]} << 16;
    if (rest == 2) v |= uint32_t{p[1]} << 8;
    o[0] = kAlphabet[(v >> 18) & 63];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    o[3] = '=';
  }
  return out;
}

std::string Base64::Encode(std::string_view bytes) {
  return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t quad = 0;
  int filled = 0;   // sextets in the current group of four
  int padding = 0;  // "=" seen; only white space may follow the group they end
  for (char c : text) {
    int8_t v = kDecode[static_cast<uint8_t>(c)];
    if (v == kSpace) continue;
    if (v == kInvalid) return std::nullopt;
    if (v == kPad) {
      // Padding only in the last two places of a group, after at least two sextets.
      if (filled < 2) return std::nullopt;
      ++padding;
      ++filled;
    } else {
      if (padding > 0) return std::nullopt;
      quad = (quad << 6) | static_cast<uint32_t>(v);
      ++filled;
    }
    if (filled == 4) {
      if (padding == 0) {
        out.push_back(static_cast<uint8_t>(quad >> 16));
        out.push_back(static_cast<uint8_t>(quad >> 8));
        out.push_back(static_cast<uint8_t>(quad));
      } else if (padding == 1) {
        quad <<= 6;
        out.push_back(static_cast<uint8_t>(quad >> 16));
        out.push_back(static_cast<uint8_t>(quad >> 8));
      } else {
        // Two sextets hold 12 bits, so the shift brings the byte to the top: "TQ==" gives 0x4D0,
        // then 0x4D0000, then 0x4D.
        quad <<= 12;
        out.push_back(static_cast<uint8_t>(quad >> 16));
      }
      quad = 0;
      filled = 0;
      // After a padded group any further sextet or "=" is refused above.
    }
  }
  // A group cut short is refused, such as "TQ" without its padding; empty text gives an empty
  // vector.
  if (filled != 0) return std::nullopt;
  return out;
}

}  // namespace engine
