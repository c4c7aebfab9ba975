#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: the saver of the scene's shelters (one per game scene). So far its Save and Load write and
// read nothing; the records come with the part of the game that owns them.
class ShelterSaveSystem : public SingletonBehaviour<ShelterSaveSystem> {
 public:
  virtual void Save();
  virtual void Load();
};
