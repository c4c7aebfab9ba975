#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "inventory/containers/ContainerType.h"
#include "inventory/slots/ContainerSlot.h"
#include "inventory/weight/WeightHandler.h"

class Slot;
namespace engine {
class Rigidbody;
}

// Stand-in: a world container (a box, a dropped bag). So far it has its
// kind and name (the inventory orders the containers it saves by them), its
// cells and their weight, filled from a list of slots or from a saved
// record, the throw of a dropped bag that settles, and the calls of its
// opening and closing, which do nothing yet; the authored starting content
// of boxes, opening one beside the inventory, its weight bar, taking all and
// the shop and daily-chest kinds come with world containers.
//
// Filling: a stackable slot becomes one cell, a non-stackable slot of n
// units n cells of one unit, each with the slot's condition. A box holds up
// to PredefinedMaxWeight kilograms; any other container only what it was
// filled with.
class ItemsContainer : public engine::Component {
 public:
  // The player opened it (the interaction's Open).
  virtual void OpenContainer() {}
  // The player closed it with these cells' contents.
  virtual void CloseContainer(const std::vector<std::shared_ptr<Slot>>& slots) {}

  static constexpr float PredefinedMaxWeight = 5.0f;
  // A thrown bag: upward speed (m/s), when its settling is first checked and
  // then how often (s), and the squared speed below which it has settled.
  static constexpr float ThrowUpSpeed = 3.0f;
  static constexpr float FirstSettleCheck = 4.0f;
  static constexpr float SettleCheckInterval = 1.0f;
  static constexpr float SettledSquaredSpeed = 1.0f;

  const std::string& Name() const { return containerName_; }
  ContainerType Type() const { return type_; }
  const std::vector<std::shared_ptr<ContainerSlot>>& ContainerSlots() const { return slots_; }
  // The weight handler's maximum; 0 before the container was filled.
  float MaxWeight() const { return weightHandler_ ? weightHandler_->MaxWeight() : 0.0f; }
  WeightHandler* Weight() const { return weightHandler_.get(); }
  // Whether the content came from a saved record.
  bool IsFilledFromSave() const { return isOverridedPredefined_; }

  void CreateContainer(const std::vector<Slot>& slots);
  // The content of a saved record; the container then registers with the
  // player's inventory for saving. A tutorial container keeps its own.
  void PreloadSlots(const std::vector<Slot>& slots);

  // A dropped bag is thrown: its body falls and tumbles, and once it has
  // settled it rests (kinematic, without gravity) where it lies. Without a
  // rigid body nothing happens.
  void EnablePhysic();
  void TryToDisablePhysic();

  void Awake() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("TryToDisablePhysic", &ItemsContainer::TryToDisablePhysic);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void Fill(const std::vector<Slot>& slots);

  ContainerType type_ = ContainerType::Predefined;
  std::string containerName_;
  std::unique_ptr<WeightHandler> weightHandler_;
  std::vector<std::shared_ptr<ContainerSlot>> slots_;
  engine::Ref<engine::Rigidbody> containerRb_;
  bool isOverridedPredefined_ = false;
};
