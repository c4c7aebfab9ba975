#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: the saver of the scene's bonfires (one per game scene). So far its Save and Load write and
// read nothing; the records come with the part of the game that owns them.
class BonfireSaveSystem : public SingletonBehaviour<BonfireSaveSystem> {
 public:
  virtual void Save();
  virtual void Load();
};
