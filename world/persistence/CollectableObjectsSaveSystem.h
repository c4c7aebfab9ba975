#pragma once

#include "world/persistence/CollectableResource.h"
#include "world/persistence/WorldObjectsSaveSystem.h"

struct CollectableObjectsSaveTraits {
  using Object = CollectableResource;
  using Record = CollectableResource::CollectableObjectData;
  static bool IsGone(const Record& data) { return data.IsCollected; }
  static constexpr const char* kSaveSuffix = "CollectableObjectsData";
  static constexpr const char* kSceneListField = "_collectableObjectsList";
  static constexpr const char* kDataListField = "CollectableObjectsDataList";
};

// The saver of the scene's collectable resources, on the scene object that
// carries the breakables' saver: key = active scene name +
// "CollectableObjectsData".
class CollectableObjectsSaveSystem : public WorldObjectsSaveSystem<CollectableObjectsSaveTraits> {
 public:
  using CollectableObjectsSaveClass = SaveClass;
};
