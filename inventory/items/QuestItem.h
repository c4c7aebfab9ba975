#pragma once

#include <memory>
#include <string>

#include "inventory/items/Item.h"

// A story note: the note view shows its header and text (localisation keys)
// and its picture.
class QuestItem : public Item {
 public:
  enum class QuestItemsTypes { FathersNote = 0, NoteOnStation03 = 1, NoteOnKPP = 2 };

  QuestItemsTypes QuestType = QuestItemsTypes::FathersNote;
  std::string LocalHeaderCode;
  std::string LocalDescCode;
  std::shared_ptr<engine::Sprite> ItemIcon;  // the note's picture

  Item* GetItem() override { return this; }
  QuestItem* GetQuest() override { return this; }

  void Fields(engine::FieldVisitor& v);
};
ENGINE_ENUM_NAMES(QuestItem::QuestItemsTypes, FathersNote, NoteOnStation03, NoteOnKPP)
