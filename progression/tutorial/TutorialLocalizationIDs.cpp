#include "progression/tutorial/TutorialLocalizationIDs.h"

#include "engine/localization/Localization.h"

const engine::EnumTable<TutorialLocalizationIDs>& EnumNames(TutorialLocalizationIDs) {
  static const engine::EnumTable<TutorialLocalizationIDs> table({
#define FROSTBOUND_TUTORIAL_LOCALIZATION_ID(name) {TutorialLocalizationIDs::name, #name},
      FROSTBOUND_TUTORIAL_LOCALIZATION_IDS(FROSTBOUND_TUTORIAL_LOCALIZATION_ID)
#undef FROSTBOUND_TUTORIAL_LOCALIZATION_ID
  });
  return table;
}

std::string Localize(TutorialLocalizationIDs id) {
  return engine::Localization::Shared().Get(engine::NameOf(id));
}
