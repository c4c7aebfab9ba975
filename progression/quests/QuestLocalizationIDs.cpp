/*
 * Builds the enum's name table once, on first use, from the macro's key list, so a new key is
 * added only there; Localize looks texts up by name.
 */
#include "progression/quests/QuestLocalizationIDs.h"

#include "engine/localization/Localization.h"

const engine::EnumTable<QuestLocalizationIDs>& EnumNames(QuestLocalizationIDs) {
  static const engine::EnumTable<QuestLocalizationIDs> table({
#define FROSTBOUND_QUEST_LOCALIZATION_ID(name) {QuestLocalizationIDs::name, #name},
      FROSTBOUND_QUEST_LOCALIZATION_IDS(FROSTBOUND_QUEST_LOCALIZATION_ID)
#undef FROSTBOUND_QUEST_LOCALIZATION_ID
  });
  return table;
}

std::string Localize(QuestLocalizationIDs id) {
  return engine::Localization::Shared().Get(engine::NameOf(id));
}
