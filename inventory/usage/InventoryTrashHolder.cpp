/*
 * Gathers thrown items in a pending list and turns that list into a bag in the world once the
 * inventory closes. The drop runs as a routine: it makes and fills the bag, waits, then registers
 * it and clears the list. freshBag_ ties the two stages together: while it is set, new throws also
 * refill that bag and another close starts no second drop. Restored bags bypass both the list and
 * the wait.
 */
#include "inventory/usage/InventoryTrashHolder.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/items/Item.h"
#include "inventory/slots/Slot.h"
#include "player/PlayerManager.h"

void InventoryTrashHolder::Awake() {
  trashItems_.clear();
  engine::SceneObject* holder = engine::SceneObject::Create("Loaded Containers");
  holder->transform().SetAsLastSibling();
  containers_ = holder;
  inventory_ = GetComponent<InventoryManager>();
}

void InventoryTrashHolder::Start() {
  if (PlayerManager* player = PlayerManager::Instance()) playerTransform_ = &player->transform();
}

// The holder is an object of its own, so it has to be destroyed explicitly.
void InventoryTrashHolder::OnDestroy() {
  if (engine::SceneObject* holder = containers_.Get()) engine::Destroy(holder);
}

bool InventoryTrashHolder::TryToAddItem(const Slot& slot) {
  if (slot.IsEmpty()) return false;
  Item* item = slot.GetItem();
  bool joined = false;
  if (item->IsStackable) {
    for (const auto& pending : trashItems_) {
      // Stacks join by the identity of the item, and the pending entry keeps its own condition.
      // What is not stackable gets an entry per throw.
      if (pending->GetItem() == item) {
        pending->AddQuantity(slot.Quantity());
        joined = true;
        break;
      }
    }
  }
  if (!joined) trashItems_.push_back(std::make_shared<Slot>(item, slot.Quantity(), slot.Condition()));
  // A bag that is not registered yet still takes what is thrown.
  if (ItemsContainer* bag = freshBag_.Get()) bag->CreateContainer(PendingSlots());
  return true;
}

std::vector<Slot> InventoryTrashHolder::PendingSlots() const {
  std::vector<Slot> slots;
  slots.reserve(trashItems_.size());
  for (const auto& pending : trashItems_) slots.emplace_back(*pending);
  return slots;
}

void InventoryTrashHolder::OnCloseInventory() {
  // What is pending while a fresh bag waits is in that bag already.
  if (trashItems_.empty() || freshBag_) return;
  // An earlier drop may still be waiting if its bag was destroyed meanwhile, since freshBag_ then
  // reads empty. Left running, it would wake and reset the freshBag_ of the new drop.
  StopRoutine(dropRoutine_);
  dropRoutine_ = StartRoutine(DropBag());
}

ItemsContainer* InventoryTrashHolder::MakeBag(engine::Vec3 position, const engine::Quat& rotation) {
  if (!containerPrefab_) {
    engine::Log::Error("The trash holder has no bag template: what was thrown away stays pending");
    return nullptr;
  }
  // Placed before it wakes, so its body starts where it is thrown from.
  engine::SceneObject* object = engine::Instantiate(*containerPrefab_.Get(), nullptr, position, rotation);
  auto* bag = object != nullptr ? object->GetComponent<ItemsContainer>() : nullptr;
  if (bag == nullptr) {
    engine::Log::Error("The bag template '" + containerPrefab_->Name() +
                       "' makes no world container: what was thrown away stays pending");
    // Removed again, so that a failed attempt leaves no stray object in the world.
    if (object != nullptr) engine::Destroy(object);
    return nullptr;
  }
  if (engine::SceneObject* holder = containers_.Get()) object->transform().SetParent(&holder->transform());
  return bag;
}

engine::Routine InventoryTrashHolder::DropBag() {
  engine::Vec3 position = transform().Position();
  // Without a player the bag starts at this object's own position. A player at (10, 0, 5) facing
  // (0, 0, 1) throws it from (10, 0.5, 7); the vertical part of his facing is ignored.
  if (engine::Transform* player = playerTransform_.Get()) {
    const engine::Vec3 forward = player->Forward();
    position = player->Position() +
               engine::Vec3(DropAhead * forward.x, DropHeight, DropAhead * forward.z);
  }
  ItemsContainer* made = MakeBag(position, engine::IdentityQuat());
  // The list is left untouched, so the next close tries again.
  if (made == nullptr) co_return;
  made->CreateContainer(PendingSlots());
  made->EnablePhysic();
  freshBag_ = made;
  // Held as a Ref across the wait, because the bag may be destroyed before the routine resumes and
  // the plain pointer would not show it.
  const engine::Ref<ItemsContainer> bag = made;
  co_await engine::Wait(RegisterDelay);
  freshBag_.Reset();
  // A bag gone before its registration takes nothing with it: its items
  // stay pending for the next one.
  if (!bag) co_return;
  if (InventoryManager* inventory = inventory_.Get()) inventory->SaveContainerToManager(bag.Get());
  trashItems_.clear();
}

ItemsContainer* InventoryTrashHolder::CreatePreloadedContainer(const std::vector<Slot>& items,
                                                              engine::Vec3 position,
                                                              engine::Vec3 angle) {
  ItemsContainer* bag = MakeBag(position, engine::math::Euler(angle));
  if (bag == nullptr) return nullptr;
  bag->CreateContainer(items);
  // Registered at once and without EnablePhysic, unlike a dropped bag; freshBag_ stays unset, so
  // later throws do not land in this one.
  if (InventoryManager* inventory = inventory_.Get()) inventory->SaveContainerToManager(bag);
  return bag;
}

void InventoryTrashHolder::Fields(engine::FieldVisitor& v) {
  v.Field("_containerPrefab", containerPrefab_);
}
