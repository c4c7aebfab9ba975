/*
 * Writes world containers to the save store as numbered records and restores them from it. The
 * number of records sits under the bare prefix, which starts with the active scene's name, so
 * differently named scenes keep separate sets. Loading pairs record i with entry i of the list it
 * is given, which makes the order of that list matter.
 */
#include "inventory/containers/ContainersManager.h"

#include <cstdio>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "inventory/ItemsList.h"
#include "inventory/containers/ItemsContainer.h"

namespace {

engine::SaveStore& Saves() { return engine::Storage::Current().Saves(); }

}  // namespace

ContainersManager::ContainersManager(InventoryTrashHolder* containerCreator)
    : containerCreator_(containerCreator),
      savePrefix_(engine::Engine::Current().ActiveScene().Name() + "Container") {}

std::string ContainersManager::RecordKey(int index) const {
  char digits[16];
  // Four digits is a minimum width: 7 gives "0007", while 12345 keeps all five digits.
  std::snprintf(digits, sizeof digits, "%04d", index);
  return savePrefix_ + digits;
}

void ContainersManager::SaveContainers(const std::vector<ItemsContainer*>& containers) {
  containers_.clear();
  for (const ItemsContainer* container : containers) {
    if (container == nullptr || container->Type() == ContainerType::Shop ||
        container->Type() == ContainerType::Random) {
      continue;
    }
    const engine::Transform& where = container->transform();
    containers_.push_back(Container::FromSlots(container->MaxWeight(), container->ContainerSlots(),
                                               where.Position(), where.EulerAngles(), false));
  }
  int stored = 0;
  for (const Container& record : containers_) {
    if (record.IsShop) continue;
    Saves().Save(RecordKey(stored++), record);
  }
  // Records of a longer earlier save are not erased here, but loading stops at this count and
  // never reads them.
  Saves().Save(savePrefix_, stored);
}

void ContainersManager::LoadContainers(const std::vector<ItemsContainer*>& containers) {
  if (!Saves().Exists(savePrefix_)) return;
  const int count = Saves().Load<int>(savePrefix_, 0);
  containers_.clear();
  for (int i = 0; i < count; ++i) {
    const std::string key = RecordKey(i);
    const Container record = Saves().Load<Container>(key, Container{});
    if (record.IsShop) continue;
    containers_.push_back(record);
    const std::vector<Slot> slots = record.ToSlots(ItemsList::Instance(), key);
    // With two containers and three records, records 0 and 1 refill the containers and record 2
    // becomes a new one at its saved position and angle; a null entry is replaced the same way.
    if (static_cast<size_t>(i) < containers.size() && containers[static_cast<size_t>(i)] != nullptr) {
      containers[static_cast<size_t>(i)]->PreloadSlots(slots);
    } else if (InventoryTrashHolder* creator = containerCreator_.Get()) {
      creator->CreatePreloadedContainer(slots, record.Position(), record.Angle());
    }
  }
}
