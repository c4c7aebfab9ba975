#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "world/combat/CombatActorData.h"
#include "world/combat/CombatEnums.h"

namespace engine {
class SceneObject;
}
class IHittable;

// A creature or the player in combat: its fighting data, what it wants to do
// about the others (its goal) and at whom (its target). Implemented by
// CombatActor.
class ICombatActor {
 public:
  virtual ~ICombatActor() = default;

  virtual const CombatActorData& GetCombatActorData() const = 0;
  virtual void SetCombatActorData(const CombatActorData& data) = 0;
  virtual engine::SceneObject* GetGameObject() const = 0;
  virtual CombatGoal GetGoal() const = 0;
  // The actor the goal is aimed at; null for none, and once that actor is gone.
  virtual ICombatActor* GetTarget() const = 0;
  virtual IHittable* GetHittable() const = 0;
  // Raised with the new goal on every real change of it.
  virtual engine::Event<CombatGoal>& GoalChangedEvent() = 0;
  // Orders actors by the identity of their scene objects (negative, 0,
  // positive as this one comes before, is the same as, or after `other`).
  virtual int CompareTo(const ICombatActor& other) const = 0;

  // The identity number of an actor's scene object: unique and stable for
  // the object's life (0 for an actor without one).
  static uint64_t IdentityOf(const ICombatActor& actor);
};
