#include "engine/storage/SaveJournal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
namespace {

TEST(SaveJournal, OnlyAWholeJournalDecodesAndAStaleTailIsIgnored) {
  const std::vector<SaveJournal::Entry> entries = {{"Time", "abc"}, {"InventorySlots", std::string(300, 'x')}};
  const std::string whole = SaveJournal::Encode(entries);
  const auto decoded = SaveJournal::Decode(whole);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->size(), 2u);
  EXPECT_EQ((*decoded)[1].key, "InventorySlots");
  EXPECT_EQ((*decoded)[1].text, std::string(300, 'x'));
  // Written over a longer journal of an earlier save: its tail stays behind.
  EXPECT_TRUE(SaveJournal::Decode(whole + std::string(50, '\x7f')));
  for (size_t cut = 0; cut < whole.size(); cut += 7) {
    EXPECT_FALSE(SaveJournal::Decode(whole.substr(0, cut))) << cut;
  }
  std::string flipped = whole;
  flipped[40] ^= 1;
  EXPECT_FALSE(SaveJournal::Decode(flipped));
  EXPECT_EQ(SaveJournal::Crc32("123456789"), 0xcbf43926u);
  EXPECT_TRUE(SaveJournal::IsEmpty(""));
  EXPECT_TRUE(SaveJournal::IsEmpty(std::string(4, '\0') + whole.substr(4)));
  EXPECT_FALSE(SaveJournal::IsEmpty(whole));
}

// The checksum agrees with the plain bit-by-bit CRC-32 at every length and
// every start within a buffer (a journal written by an earlier build still
// decodes).
TEST(SaveJournal, TheChecksumIsTheBitwiseCrc32AtEveryLengthAndOffset) {
  auto bitwise = [](std::string_view bytes) {
    uint32_t crc = 0xffffffffu;
    for (char ch : bytes) {
      crc ^= static_cast<uint8_t>(ch);
      for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xffffffffu;
  };
  std::string buffer;
  uint32_t state = 12345;
  for (int i = 0; i < 300; ++i) {
    state = state * 1103515245u + 12345u;
    buffer.push_back(static_cast<char>(state >> 24));
  }
  for (size_t start = 0; start < 9; ++start) {
    for (size_t length = 0; start + length <= buffer.size(); length += (length < 40 ? 1 : 37)) {
      const std::string_view part = std::string_view(buffer).substr(start, length);
      ASSERT_EQ(SaveJournal::Crc32(part), bitwise(part)) << start << " " << length;
    }
  }
}

}  // namespace
}  // namespace engine
