#pragma once

#include "engine/scene/Component.h"

// Stand-in: the saver of the scene's breakable objects (the save system
// finds the world's savers through it). So far its Save and Load write and
// read nothing. Still missing: the breakable objects themselves; with them
// it becomes the world-object saver of WorldObjectsSaveSystem.h for
// `BreakableObject` (list `_breakableObjectsList`, record key active scene
// name + "BreakableObjectsData"), as the collectables' saver is.
class BreakableObjectsSaveSystem : public engine::Component {
 public:
  virtual void Save();
  virtual void Load();
};
