/*
 * Binds the asset's three scene-name members to the field names its data is stored under.
 */
#include "core/GeneralGameSettings.h"

#include "engine/data/FieldCodec.h"

void GeneralGameSettings::Fields(engine::FieldVisitor& v) {
  v.Field("TutorialScenesName", TutorialScenesName);
  v.Field("DefaultGameSceneName", DefaultGameSceneName);
  v.Field("MainMenuSceneName", MainMenuSceneName);
}
