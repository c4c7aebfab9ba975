/*
 * Turns each identifier into its own spelling, which then serves as the key for looking up the
 * text.
 */
#include "core/LocalizationIDs.h"

#include "engine/localization/Localization.h"

const engine::EnumTable<LocalizationIDs>& EnumNames(LocalizationIDs) {
  // Enumerators and names expand from one list, so they cannot drift apart.
  static const engine::EnumTable<LocalizationIDs> table({
#define FROSTBOUND_LOCALIZATION_ID(name) {LocalizationIDs::name, #name},
      FROSTBOUND_LOCALIZATION_IDS(FROSTBOUND_LOCALIZATION_ID)
#undef FROSTBOUND_LOCALIZATION_ID
  });
  return table;
}

std::string Localize(LocalizationIDs id) {
  return engine::Localization::Shared().Get(engine::NameOf(id));
}
