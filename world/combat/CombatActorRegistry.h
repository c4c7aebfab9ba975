#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "world/combat/CombatEnums.h"
#include "world/combat/ICombatActor.h"

// The living combat actors of the game scene, grouped by threat (one per
// game scene; forgotten at every scene change, and the actors register again
// when their scene starts). The senses ask it for the actors more or less
// threatening than themselves and rebuild their candidate lists on OnChange.
//
// Groups are kept by ascending threat, and within a group actors by the
// identity of their scene objects; an actor is a member once however often
// it registers. An actor belongs to the group of the threat it had when it
// registered (changing its data later does not move it), and it leaves that
// group when it unregisters, whatever its threat reads by then. A group that
// empties stays. Actors whose objects are gone are left out of every answer.
//
// Errors: run time: unregistering an actor that is not registered logs an
// error and changes nothing; a comparator outside its list is a programmer's
// mistake (std::out_of_range naming "comparator").
class CombatActorRegistry : public SingletonBehaviour<CombatActorRegistry> {
 public:
  // Raised after every registration and every successful removal.
  engine::Event<> OnChange;

  void Register(ICombatActor* actor);
  void Unregister(ICombatActor* actor);
  // The actors of the groups whose threat k compares with `threat` as asked
  // (k < threat for Less, ...), by ascending group, each group in its order.
  std::vector<ICombatActor*> GetActorsWithThreat(float threat, Comparator comparator) const;
  // Whether the actor is a member (of any group).
  bool IsRegistered(const ICombatActor& actor) const;
  // Members with a live object.
  int Count() const;

 private:
  using Group = std::map<uint64_t, engine::Ref<ICombatActor>>;
  std::map<float, Group> combatActorsByThreat_;
  // The threat each member registered under, by identity.
  std::unordered_map<uint64_t, float> registeredThreat_;
};
