#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: the quest system (one per game scene). So far its Save and Load write and
// read nothing; the records come with the part of the game that owns them.
class QuestSystem : public SingletonBehaviour<QuestSystem> {
 public:
  virtual void Save();
  virtual void Load();
};
