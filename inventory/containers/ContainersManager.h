#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "inventory/save/Container.h"
#include "inventory/usage/InventoryTrashHolder.h"

class ItemsContainer;

// The saver of the world containers' contents (boxes and dropped bags), one
// Container record each, under SavePrefix (the scene active when it is made,
// followed by "Container") plus the record's number in four digits; the
// count of records is stored under SavePrefix itself.
//
// The inventory hands over the scene's containers in a fixed order (active
// boxes by name, then the dropped bags by name). Loading gives record i to
// container i of that list; a record beyond the list is a bag the player
// dropped, which the trash holder makes again where it lay. Shop and
// daily-chest containers are never written.
class ContainersManager {
 public:
  explicit ContainersManager(InventoryTrashHolder* containerCreator);

  const std::string& SavePrefix() const { return savePrefix_; }
  // The key of record `index`.
  std::string RecordKey(int index) const;

  void SaveContainers(const std::vector<ItemsContainer*>& containers);
  void LoadContainers(const std::vector<ItemsContainer*>& containers);

 private:
  std::vector<Container> containers_;
  engine::Ref<InventoryTrashHolder> containerCreator_;
  std::string savePrefix_;
};
