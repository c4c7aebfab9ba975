#pragma once

#include "core/IEventable.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "inventory/items/Tool.h"
#include "world/creatures/IMovementBarrier.h"

class Weapon;

namespace AI {

// The player's barrier against creatures that follow him (it sits on the
// object his combat actor is on, which followers look at): `_activeRadius`
// metres while a torch is in his hands, `_inactiveRadius` otherwise. It
// follows the held item through the inventory's events from SetEvents to
// ClearEvents, and takes the item in hand at SetEvents at once.
class TorchMovementBarrier : public engine::Component, public IMovementBarrier, public IEventable {
 public:
  float GetRadius() const override { return radius_; }
  float ActiveRadius() const { return activeRadius_; }
  float InactiveRadius() const { return inactiveRadius_; }

  // The radius without a torch.
  void ResetRadius() { radius_ = inactiveRadius_; }

  void OnGettingTool(Tool::ToolTypes tool);
  void OnGettingWeapon(Weapon* weapon);
  void OnClearActiveSlot();

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 private:
  float activeRadius_ = 15.0f;
  float inactiveRadius_ = 15.0f;
  float radius_ = 15.0f;
  bool subscribed_ = false;
};

}  // namespace AI
