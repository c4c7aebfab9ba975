#pragma once

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

class AnimalController;

// What a creature leaves when it dies: each entry of its species' loot list
// in order, lying in its template 3 m above the body and up to 1 m aside
// (it falls and settles there), and then, `TimeToDisappear` seconds after
// the death, the removal of the whole creature (its loot stays).
class DeathHandler : public engine::Component, public IEventable {
 public:
  void Death();

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Routine Disappear(float seconds);

  engine::Ref<AnimalController> animalController_;
  bool subscribed_ = false;
};
