/*
 * Turns lists of slots into a container's cells and keeps the weight total in step with them.
 * Content comes either as a full refill, which also makes a new weight handler, or as a delivery,
 * which extends the cells already there. Start puts off the authored content so that a saved
 * record can arrive first and cancel it. Closing swaps the cells for copies and totals the weight
 * again, and a thrown bag checks its own speed until it can rest.
 */
#include "inventory/containers/ItemsContainer.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Random.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/RandomChestHandler.h"
#include "inventory/items/Item.h"
#include "inventory/ui/ContainerItemsView.h"
#include "player/PlayerManager.h"
#include "progression/shop/ShopContainerHandler.h"

namespace {

// The spin a thrown bag starts with about its x axis: a whole number of
// radians per second from -20 to 19.
constexpr int kSpinMin = -20;
constexpr int kSpinMax = 20;  // exclusive

}  // namespace

void ItemsContainer::Fields(engine::FieldVisitor& v) {
  v.Field("_type", type_);
  v.Field("_containerName", containerName_);
  v.Field("_predefinedSlots", predefinedSlots_);
}

void ItemsContainer::Awake() { containerRb_ = GetComponent<engine::Rigidbody>(); }

void ItemsContainer::Start() {
  switch (type_) {
    case ContainerType::Predefined:
    case ContainerType::Tutorial:
      // A save may fill the box before Start runs, which the flag catches, or during the delay, in
      // which case PreloadSlots cancels this call.
      if (!isOverridedPredefined_) CallLater("TryToCreatePreloadedContainer", PreloadDelay);
      break;
    case ContainerType::Random:
      randomHandler_ = engine::FindFirst<RandomChestHandler>(true);
      break;
    case ContainerType::Shop:
      // The delivery box holds what the shop delivered, kept in its own record.
      if (ShopContainerHandler* handler = GetComponent<ShopContainerHandler>()) handler->Load();
      break;
    case ContainerType::Trash:
      break;
  }
}

void ItemsContainer::TryToCreatePreloadedContainer() {
  if (isOverridedPredefined_) return;
  CreateContainer(predefinedSlots_);
}

ContainerItemsView* ItemsContainer::View() const { return itemsView_.Get(); }

// Adds to `weight` without resetting it, so Fill can run one total over many slots while AddSlots
// passes a fresh zero per slot. The amount is read from the cells just made, which keeps the total
// equal to what they hold.
void ItemsContainer::AppendCells(const Slot& slot, float& weight) {
  if (slot.IsEmpty() || slot.Quantity() <= 0) return;
  Item* item = slot.GetItem();
  const int pieces = item->IsStackable ? 1 : slot.Quantity();
  const int units = item->IsStackable ? slot.Quantity() : 1;
  for (int i = 0; i < pieces; ++i) {
    slots_.push_back(std::make_shared<ContainerSlot>(item, units, slot.Condition()));
    weight += slots_.back()->Weight();
  }
}

void ItemsContainer::Fill(const std::vector<Slot>& slots) {
  slots_.clear();
  float total = 0.0f;
  for (const Slot& slot : slots) AppendCells(slot, total);
  // A bag filled with 2 kg gets a maximum of 2 and is full at once, while a box with the same
  // content has 3 kg to spare. The handler is new, so a weight view given to the former one has to
  // be set again.
  weightHandler_ = std::make_unique<WeightHandler>(
      type_ == ContainerType::Predefined ? PredefinedMaxWeight : total);
  weightHandler_->UpdateWeight(total);
}

void ItemsContainer::CreateContainer(const std::vector<Slot>& slots) { Fill(slots); }

// The flag and the cancelled call keep the authored content from replacing the saved one later.
// Filling comes before the registration, so the inventory receives a container that already has
// its cells. Without a player the content stays, but nothing is registered.
void ItemsContainer::PreloadSlots(const std::vector<Slot>& slots) {
  if (type_ == ContainerType::Tutorial) return;
  isOverridedPredefined_ = true;
  CancelCall("TryToCreatePreloadedContainer");
  Fill(slots);
  PlayerManager* player = PlayerManager::Instance();
  if (InventoryManager* inventory = player ? player->Inventory() : nullptr) {
    inventory->SaveContainerToManager(this);
  }
}

void ItemsContainer::AddSlot(const Slot& slot) { AddSlots({slot}); }

void ItemsContainer::AddSlots(const std::vector<Slot>& slots) {
  // A delivery can come before any filling. A box then starts with its fixed limit, any other kind
  // with 0, which grows below with each delivery.
  if (!weightHandler_) weightHandler_ = std::make_unique<WeightHandler>(
      type_ == ContainerType::Predefined ? PredefinedMaxWeight : 0.0f);
  for (const Slot& slot : slots) {
    if (slot.IsEmpty() || slot.Quantity() <= 0) continue;
    Item* item = slot.GetItem();
    float delivered = 0.0f;
    ContainerSlot* stack = nullptr;
    if (item->IsStackable) {
      for (const auto& cell : slots_) {
        if (cell->GetItem() == item) {
          stack = cell.get();
          break;
        }
      }
    }
    if (stack != nullptr) {
      // One stack takes the delivery: every unit arrives once.
      stack->AddQuantity(slot.Quantity());
      delivered = item->Weight * static_cast<float>(slot.Quantity());
    } else {
      AppendCells(slot, delivered);
    }
    if (type_ != ContainerType::Predefined) {
      // The limit rises before the weight does, so the sum does not pass it on the way: at 2 of 2
      // kg, a delivery of 1.5 kg first makes the limit 3.5 and then the weight 3.5.
      weightHandler_->SetMaxWeight(weightHandler_->MaxWeight() + delivered);
    }
    weightHandler_->AddWeight(delivered);
  }
}

bool ItemsContainer::CheckAvailableWeight(float weight) const {
  return WeightHandler::WithinLimit(CurrentWeight() + weight, MaxWeight());
}

void ItemsContainer::OpenContainer() {
  ContainerItemsView* view = View();
  if (view == nullptr) return;
  // The cells are tested as well as the weight, so things that weigh nothing can still be taken.
  if (CurrentWeight() != 0.0f || !slots_.empty()) {
    view->ShowTakeAllButton();
  } else {
    view->HideTakeAllButton();
  }
}

void ItemsContainer::SetWeightView(ContainerItemsView* view, bool isNotShop) {
  itemsView_ = view;
  // The panel can be attached before there is any content; an empty filling gives it a handler to
  // show.
  if (!weightHandler_) CreateContainer({});
  weightHandler_->SetWeightView(view != nullptr ? view->ContainerWeightView() : nullptr, isNotShop);
}

void ItemsContainer::AddWeight(float weight) {
  if (weightHandler_) weightHandler_->AddWeight(weight);
}

void ItemsContainer::RemoveWeight(float weight) {
  if (!weightHandler_ || weight <= 0.0f) return;
  weightHandler_->RemoveWeight(weight);
  if (weightHandler_->CurrentWeight() == 0.0f) {
    if (ContainerItemsView* view = View()) view->HideTakeAllButton();
  }
}

void ItemsContainer::SetCells(const std::vector<std::shared_ptr<Slot>>& slots) {
  slots_.clear();
  float total = 0.0f;
  for (const auto& slot : slots) {
    if (!slot || slot->IsEmpty()) continue;
    // The cells are copies, so later changes to the slots passed in do not reach the container.
    slots_.push_back(std::make_shared<ContainerSlot>(*slot));
    total += slots_.back()->Weight();
  }
  // What the cells hold is what the container weighs.
  if (weightHandler_) weightHandler_->UpdateWeight(total);
}

void ItemsContainer::CloseContainer(const std::vector<std::shared_ptr<Slot>>& slots) {
  // The cells are replaced first, because both the test for an empty bag and the record the
  // chest's handler writes read them.
  SetCells(slots);
  if (slots_.empty() && type_ == ContainerType::Trash) {
    engine::Destroy(&sceneObject());
    return;
  }
  if (type_ == ContainerType::Random) {
    if (RandomChestHandler* handler = randomHandler_.Get()) handler->OnCloseRandomContainer();
  }
}

void ItemsContainer::EnablePhysic() {
  engine::Rigidbody* body = containerRb_.Get();
  if (body == nullptr) return;
  body->SetKinematic(false);
  body->SetUseGravity(true);
  body->SetVelocity(body->Velocity() + engine::Vec3(0.0f, ThrowUpSpeed, 0.0f));
  const int spin = engine::Random::Shared().Range(kSpinMin, kSpinMax);
  body->SetAngularVelocity(engine::Vec3(static_cast<float>(spin), 0.0f, 0.0f));
  // A second throw would otherwise leave two chains of settling checks running. The first check is
  // late because a bag is also slow at the top of its rise and could be frozen in mid-air.
  CancelCall("TryToDisablePhysic");
  CallLater("TryToDisablePhysic", FirstSettleCheck);
}

void ItemsContainer::TryToDisablePhysic() {
  engine::Rigidbody* body = containerRb_.Get();
  if (body == nullptr) return;
  // Squared speeds are compared: at 0.9 m/s the value is 0.81 and the bag rests, at 1.2 m/s it is
  // 1.44 and another check follows.
  if (engine::math::SqrMagnitude(body->Velocity()) < SettledSquaredSpeed) {
    body->SetKinematic(true);
    body->SetUseGravity(false);
    return;
  }
  CallLater("TryToDisablePhysic", SettleCheckInterval);
}
