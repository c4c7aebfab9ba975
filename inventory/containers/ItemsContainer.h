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
class ContainerItemsView;
class RandomChestHandler;
namespace engine {
class Rigidbody;
}

// A world container: an authored box with its starting content, a bag the
// player dropped, the shop's delivery box, the tutorial box or the daily
// chest. It owns its cells (ContainerSlot objects, which the inventory edits
// in place while the container is open) and its own weight handler; the
// inventory changes that weight through AddWeight and RemoveWeight as items
// move.
//
// Filling (from authored slots, a saved record or a bag's thrown things): a
// stackable slot becomes one cell, a non-stackable slot of n units n cells
// of one unit, each with the slot's condition. A box holds up to
// PredefinedMaxWeight kilograms; any other container only the weight it was
// filled with (what is delivered later raises that limit by its own weight).
//
// Only bags and boxes take items from the player (the inventory checks the
// kind). Closing it replaces its cells by the inventory's copies; an empty
// bag is destroyed then, and the daily chest tells its handler, which saves
// it.
class ItemsContainer : public engine::Component {
 public:
  static constexpr float PredefinedMaxWeight = 5.0f;
  // Seconds after the start before a box not filled from a save takes its
  // authored content.
  static constexpr float PreloadDelay = 1.0f;
  // A thrown bag: upward speed (m/s), when its settling is first checked and
  // then how often (s), and the squared speed below which it has settled.
  static constexpr float ThrowUpSpeed = 3.0f;
  static constexpr float FirstSettleCheck = 4.0f;
  static constexpr float SettleCheckInterval = 1.0f;
  static constexpr float SettledSquaredSpeed = 1.0f;

  const std::string& Name() const { return containerName_; }
  ContainerType Type() const { return type_; }
  const std::vector<std::shared_ptr<ContainerSlot>>& ContainerSlots() const { return slots_; }
  const std::vector<Slot>& PredefinedSlots() const { return predefinedSlots_; }
  // The weight handler's maximum; 0 before the container was filled.
  float MaxWeight() const { return weightHandler_ ? weightHandler_->MaxWeight() : 0.0f; }
  float CurrentWeight() const { return weightHandler_ ? weightHandler_->CurrentWeight() : 0.0f; }
  WeightHandler* Weight() const { return weightHandler_.get(); }
  // Whether the content came from a saved record.
  bool IsFilledFromSave() const { return isOverridedPredefined_; }
  // Whether it was filled at all (from its authored content, a save or a
  // bag's things).
  bool IsFilled() const { return weightHandler_ != nullptr; }
  RandomChestHandler* RandomHandler() const { return randomHandler_.Get(); }

  // Fills it from `slots` with a new weight handler.
  void CreateContainer(const std::vector<Slot>& slots);
  // The content of a saved record; the container then registers with the
  // player's inventory for saving. A tutorial container keeps its own.
  void PreloadSlots(const std::vector<Slot>& slots);
  // Deliveries: a stackable item joins the first cell holding it, anything
  // else is appended as it is; the delivered weight is added (and a
  // container that holds only what it was given may hold it).
  void AddSlots(const std::vector<Slot>& slots);
  void AddSlot(const Slot& slot);
  // Whether `weight` more kilograms stay within its maximum.
  bool CheckAvailableWeight(float weight) const;

  // The player opened it: the take-all button shows when it holds anything.
  virtual void OpenContainer();
  // The container's panel while it is open: its weight bar shows this
  // container (an empty bar for the kinds that take nothing).
  void SetWeightView(ContainerItemsView* view, bool isNotShop);
  void AddWeight(float weight);
  // Takes weight off; once nothing is left the take-all button hides.
  void RemoveWeight(float weight);
  // The player closed it with these cells' contents (filled ones, in order;
  // copies are kept).
  virtual void CloseContainer(const std::vector<std::shared_ptr<Slot>>& slots);
  // Takes copies of these cells' contents as its own cells (what closing
  // does before it drops an empty bag or saves the daily chest).
  void SetCells(const std::vector<std::shared_ptr<Slot>>& slots);

  // A dropped bag is thrown: its body falls and tumbles, and once it has
  // settled it rests (kinematic, without gravity) where it lies. Without a
  // rigid body nothing happens.
  void EnablePhysic();
  void TryToDisablePhysic();
  // The authored content, unless a save filled it first.
  void TryToCreatePreloadedContainer();

  void Awake() override;
  void Start() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("TryToDisablePhysic", &ItemsContainer::TryToDisablePhysic);
    calls.Add("TryToCreatePreloadedContainer", &ItemsContainer::TryToCreatePreloadedContainer);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void Fill(const std::vector<Slot>& slots);
  void AppendCells(const Slot& slot, float& weight);
  ContainerItemsView* View() const;

  ContainerType type_ = ContainerType::Predefined;
  std::string containerName_;
  std::vector<Slot> predefinedSlots_;
  std::unique_ptr<WeightHandler> weightHandler_;
  engine::Ref<ContainerItemsView> itemsView_;
  std::vector<std::shared_ptr<ContainerSlot>> slots_;
  engine::Ref<engine::Rigidbody> containerRb_;
  engine::Ref<RandomChestHandler> randomHandler_;
  bool isOverridedPredefined_ = false;
};
