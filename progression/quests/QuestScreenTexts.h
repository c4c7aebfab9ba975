#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "progression/quests/QuestLocalizationIDs.h"

// What the quest screens share: a quest's text by its key, and the captions
// of the journal's three buttons that each page carries.
namespace questui {

// The text of a quest's key in the current language ("" for no key).
inline std::string Text(const std::string& code) {
  return code.empty() ? code : engine::Localization::Shared().Get(code);
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

inline void SetButtonCaptions(const engine::Ref<engine::Text>& finished, const engine::Ref<engine::Text>& current,
                              const engine::Ref<engine::Text>& close) {
  SetText(finished, Localize(QuestLocalizationIDs::Quest_Journal));
  SetText(current, Localize(QuestLocalizationIDs::Quest_CurrentQuest));
  SetText(close, Localize(QuestLocalizationIDs::Quest_CloseJournal));
}

}  // namespace questui
