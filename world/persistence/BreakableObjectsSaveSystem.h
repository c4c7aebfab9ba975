#pragma once

#include "world/breaking/BreakableObject.h"
#include "world/persistence/WorldObjectsSaveSystem.h"

struct BreakableObjectsSaveTraits {
  using Object = BreakableObject;
  using Record = BreakableObject::BreakableObjectData;
  static bool IsGone(const Record& data) { return data.IsBroken; }
  static constexpr const char* kSaveSuffix = "BreakableObjectsData";
  static constexpr const char* kSceneListField = "_breakableObjectsList";
  static constexpr const char* kDataListField = "BreakableObjectsDataList";
};

// The saver of the scene's breakable objects (trees, rocks, ...): key =
// active scene name + "BreakableObjectsData". The save system finds the
// world's savers through it: the collectables' saver and the self-saving
// objects' list sit on the same scene object.
class BreakableObjectsSaveSystem : public WorldObjectsSaveSystem<BreakableObjectsSaveTraits> {
 public:
  using BreakableObjectsSaveClass = SaveClass;
};
