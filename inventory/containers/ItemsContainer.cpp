#include "inventory/containers/ItemsContainer.h"

#include "engine/data/FieldCodec.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "player/PlayerManager.h"

namespace {

// The spin a thrown bag starts with about its x axis: a whole number of
// radians per second from -20 to 19.
constexpr int kSpinMin = -20;
constexpr int kSpinMax = 20;  // exclusive

}  // namespace

void ItemsContainer::Fields(engine::FieldVisitor& v) {
  v.Field("_type", type_);
  v.Field("_containerName", containerName_);
}

void ItemsContainer::Awake() { containerRb_ = GetComponent<engine::Rigidbody>(); }

void ItemsContainer::Fill(const std::vector<Slot>& slots) {
  slots_.clear();
  float total = 0.0f;
  for (const Slot& slot : slots) {
    if (slot.IsEmpty() || slot.Quantity() <= 0) continue;
    Item* item = slot.GetItem();
    const int pieces = item->IsStackable ? 1 : slot.Quantity();
    const int units = item->IsStackable ? slot.Quantity() : 1;
    for (int i = 0; i < pieces; ++i) {
      slots_.push_back(std::make_shared<ContainerSlot>(item, units, slot.Condition()));
      total += slots_.back()->Weight();
    }
  }
  weightHandler_ = std::make_unique<WeightHandler>(
      type_ == ContainerType::Predefined ? PredefinedMaxWeight : total);
  weightHandler_->UpdateWeight(total);
}

void ItemsContainer::CreateContainer(const std::vector<Slot>& slots) { Fill(slots); }

void ItemsContainer::PreloadSlots(const std::vector<Slot>& slots) {
  if (type_ == ContainerType::Tutorial) return;
  isOverridedPredefined_ = true;
  Fill(slots);
  PlayerManager* player = PlayerManager::Instance();
  if (InventoryManager* inventory = player ? player->Inventory() : nullptr) {
    inventory->SaveContainerToManager(this);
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
  CancelCall("TryToDisablePhysic");
  CallLater("TryToDisablePhysic", FirstSettleCheck);
}

void ItemsContainer::TryToDisablePhysic() {
  engine::Rigidbody* body = containerRb_.Get();
  if (body == nullptr) return;
  if (engine::math::SqrMagnitude(body->Velocity()) < SettledSquaredSpeed) {
    body->SetKinematic(true);
    body->SetUseGravity(false);
    return;
  }
  CallLater("TryToDisablePhysic", SettleCheckInterval);
}
