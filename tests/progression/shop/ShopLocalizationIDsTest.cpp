/*
 * Checks that the names of the ShopLocalizationIDs enum, which double as keys of the localization
 * table, have a text that is not empty in four languages.
 */
#include "progression/shop/ShopLocalizationIDs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/LocalizationTable.h"

namespace {

TEST(ShopLocalizationIDs, EveryKeyHasATextInEveryLanguage) {
  const auto table = engine::LocalizationTable::Load(FROSTBOUND_DATA_DIR, "Localization");
  ASSERT_TRUE(table.has_value());
  const auto& entries = EnumNames(ShopLocalizationIDs{}).Entries();
  // An empty list of names would let the loop below pass without checking a single key.
  ASSERT_FALSE(entries.empty());
  for (const auto& [id, key] : entries) {
    for (const char* language : {"English", "Russian", "Portuguese", "Turkish"}) {
      const std::string* text = table->Find(key, language);
      EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << language;
    }
  }
  EXPECT_EQ(engine::NameOf(ShopLocalizationIDs::Shop_Good_WeaponTools3_Desc), "Shop_Good_WeaponTools3_Desc");
}

}  // namespace
