#pragma once

#include "engine/scene/Component.h"

// Stand-in: the saver of the scene's quest objects. So far its Save and Load write and read
// nothing; the records come with world persistence.
class QuestObjectsSaveSystem : public engine::Component {
 public:
  virtual void Save();
  virtual void Load();
};
