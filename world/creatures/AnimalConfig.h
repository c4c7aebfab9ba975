#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "world/combat/CombatActorData.h"
#include "world/creatures/AttackSettings.h"
#include "world/creatures/ISpawnInfo.h"
#include "world/creatures/MovementSettings.h"

namespace engine {
class Template;
}
namespace Sound {
class SoundEventRegistry;
}
class Item;

// One entry of a creature's loot: `Quantity` of `Item` lying in an instance
// of `Prefab` (a template with a CollectableResource and a
// PhysicalCollectable). Every entry always drops; `Chance` is not read.
struct LootSettings {
  engine::Ref<::Item> Item;
  int Quantity = 1;
  float Chance = 1.0f;
  engine::Ref<engine::Template> Prefab;

  void Fields(engine::FieldVisitor& v);
};

// What happens once a creature is dead: seconds its body stays, its loot.
struct DeathSettings {
  float TimeToDisappear = 30.0f;
  std::vector<LootSettings> LootSettingsList;

  void Fields(engine::FieldVisitor& v);
};

// A species (an asset, read only): its name (the tasks count kills by it;
// "Animal_" + Name is its localised plural), its template, how it fights,
// moves and sounds, and what it leaves when it dies.
//
// A species whose fighting data is not finite, or whose template lacks a
// part a creature needs (an AnimalController on its root; a CombatActor, an
// AIMovementController with a NavMeshAgent, and a ComplexHittableCollider in
// its tree), keeps its file from loading; so does loot without a template.
class AnimalConfig : public engine::Asset, public AI::ISpawnInfo {
 public:
  // The species' authored "Name" ("Wolf"); the asset's own name is Name().
  std::string AnimalName;
  ::DeathSettings DeathSettings;
  engine::Ref<engine::Template> Prefab;
  ::AttackSettings AttackSettings;
  ::CombatActorData CombatActorData;
  ::MovementSettings MovementSettings;
  engine::Ref<Sound::SoundEventRegistry> SoundEventRegistry;

  engine::Ref<engine::Template> GetPrefab() const override { return Prefab; }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
};
