#include "engine/storage/SaveJournal.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
