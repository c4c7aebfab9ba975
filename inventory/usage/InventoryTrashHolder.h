#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

class Slot;
class InventoryManager;
class ItemsContainer;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// What the player throws away. Items thrown while the inventory is open are
// kept pending (a stackable item joins its pending stack); when the
// inventory closes they are dropped as one bag: a world container of type
// Trash made from `_containerPrefab`, thrown from 2 m ahead of the player and
// 0.5 m above him, which falls and settles. The bag is handed to the
// inventory for saving RegisterDelay seconds later; what is thrown away
// before then goes into that same bag, so nothing thrown is ever lost.
// Dropped and restored bags live under one root object, "Loaded
// Containers".
class InventoryTrashHolder : public engine::Component {
 public:
  static constexpr float TrashContainerSpawnHeight = 0.25f;
  static constexpr float TrashContainerSpawnDistance = 2.0f;
  // Where a bag is thrown from: this far ahead of the player (on the ground
  // plane) and this high above his position.
  static constexpr float DropAhead = 2.0f;
  static constexpr float DropHeight = 0.5f;
  // Seconds between a bag's drop and its registration for saving.
  static constexpr float RegisterDelay = 0.33f;

  // False for an absent or empty slot; otherwise the slot's units are kept
  // (in the fresh bag while there is one) and the result is true.
  bool TryToAddItem(const Slot& slot);
  void OnCloseInventory();
  // A saved bag made again at `position` with the Euler angles `angle`
  // (degrees), resting there; null without a template.
  ItemsContainer* CreatePreloadedContainer(const std::vector<Slot>& items, engine::Vec3 position,
                                           engine::Vec3 angle);

  // Whether it can make bags at all (it has the bag's template).
  bool CanMakeBags() const { return static_cast<bool>(containerPrefab_); }
  // What is pending: thrown since the last bag was registered.
  const std::vector<std::shared_ptr<Slot>>& TrashItems() const { return trashItems_; }
  // The holder of the dropped bags.
  engine::SceneObject* Containers() const { return containers_.Get(); }
  // The bag dropped less than RegisterDelay ago; null when none.
  ItemsContainer* FreshBag() const { return freshBag_.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Routine DropBag();
  // A bag from the template under the holder, or null (logged).
  ItemsContainer* MakeBag(engine::Vec3 position, const engine::Quat& rotation);
  std::vector<Slot> PendingSlots() const;

  engine::Ref<engine::Template> containerPrefab_;
  engine::Ref<engine::SceneObject> containers_;
  engine::Ref<InventoryManager> inventory_;
  std::vector<std::shared_ptr<Slot>> trashItems_;
  engine::Ref<engine::Transform> playerTransform_;
  engine::Ref<ItemsContainer> freshBag_;
  engine::RoutineHandle dropRoutine_;
};
