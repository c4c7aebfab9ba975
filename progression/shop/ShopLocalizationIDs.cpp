/*
 * Turns the shop's text identifiers into localised strings, using each enumerator's own name as
 * the lookup key.
 */
#include "progression/shop/ShopLocalizationIDs.h"

#include "engine/localization/Localization.h"

const engine::EnumTable<ShopLocalizationIDs>& EnumNames(ShopLocalizationIDs) {
  // Built once, from the same macro list as the enum, so the two cannot drift apart.
  static const engine::EnumTable<ShopLocalizationIDs> table({
#define FROSTBOUND_SHOP_LOCALIZATION_ID(name) {ShopLocalizationIDs::name, #name},
      FROSTBOUND_SHOP_LOCALIZATION_IDS(FROSTBOUND_SHOP_LOCALIZATION_ID)
#undef FROSTBOUND_SHOP_LOCALIZATION_ID
  });
  return table;
}

std::string Localize(ShopLocalizationIDs id) {
  return engine::Localization::Shared().Get(engine::NameOf(id));
}
