#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"

class Quest;

// Stand-in: the quest system (one per game scene). So far its Save and Load write and
// read nothing and no quest begins or ends (OnNewQuest and OnCompleteQuest are never raised);
// the records and the quests come with the part of the game that owns them.
class QuestSystem : public SingletonBehaviour<QuestSystem> {
 public:
  // A quest began (the mini-games and the craft window listen).
  static inline engine::Event<Quest*> OnNewQuest;
  // A quest was completed (the craft window listens: a quest may lock it to one item).
  static inline engine::Event<Quest*> OnCompleteQuest;

  virtual void Save();
  virtual void Load();
};
