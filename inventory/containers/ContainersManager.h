#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "inventory/usage/InventoryTrashHolder.h"

class ItemsContainer;

// Stand-in: the saver of world containers. So far nothing is written or read;
// the records of boxes and bags come with world containers.
class ContainersManager {
 public:
  explicit ContainersManager(InventoryTrashHolder* containerCreator)
      : containerCreator_(containerCreator) {}

  void SaveContainers(const std::vector<ItemsContainer*>& containers) {}
  void LoadContainers(const std::vector<ItemsContainer*>& containers) {}

 private:
  engine::Ref<InventoryTrashHolder> containerCreator_;
};
