#include "engine/storage/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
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
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = uint32_t{bytes[i]} << 16;
    if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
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
        quad <<= 12;
        out.push_back(static_cast<uint8_t>(quad >> 16));
      }
      quad = 0;
      filled = 0;
      // After a padded group any further sextet or "=" is refused above.
    }
  }
  if (filled != 0) return std::nullopt;
  return out;
}

}  // namespace engine
