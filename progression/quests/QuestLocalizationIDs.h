#pragma once

#include <string>

#include "engine/data/EnumNames.h"

// The keys of the quests' texts in the localisation table: the journal's
// buttons, each story quest's short, full and completion texts, and the story
// notes' headers and texts. Each value's name is its key.
#define FROSTBOUND_QUEST_LOCALIZATION_IDS(X) \
  X(Quest_Journal) X(Quest_CurrentQuest) X(Quest_CloseJournal) \
  X(Quest_1_Short) X(Quest_1_Full) X(Quest_1_Complete) \
  X(Quest_2_Short) X(Quest_2_Full) X(Quest_2_Complete) \
  X(Quest_3_Short) X(Quest_3_Full) X(Quest_3_Complete) \
  X(Quest_4_Short) X(Quest_4_Full) X(Quest_4_Complete) \
  X(Quest_5_Short) X(Quest_5_Full) X(Quest_5_Complete) \
  X(Quest_6_Short) X(Quest_6_Full) X(Quest_6_Complete) \
  X(Quest_7_Short) X(Quest_7_Full) X(Quest_7_Complete) \
  X(Quest_8_Short) X(Quest_8_Full) X(Quest_8_Complete) \
  X(Quest_9_Short) X(Quest_9_Full) X(Quest_9_Complete) \
  X(QuestItem_FathersStarterNote_Header) X(QuestItem_FathersStarterNote_Desc) \
  X(QuestItem_StationNoteScene03_Header) X(QuestItem_StationNoteScene03_Desc) \
  X(QuestItem_NoteOnKPP_Header) X(QuestItem_NoteOnKPP_Desc)

enum class QuestLocalizationIDs {
#define FROSTBOUND_QUEST_LOCALIZATION_ID(name) name,
  FROSTBOUND_QUEST_LOCALIZATION_IDS(FROSTBOUND_QUEST_LOCALIZATION_ID)
#undef FROSTBOUND_QUEST_LOCALIZATION_ID
};

const engine::EnumTable<QuestLocalizationIDs>& EnumNames(QuestLocalizationIDs);

// The text of a key in the current language (the key itself when the table lacks it).
std::string Localize(QuestLocalizationIDs id);
