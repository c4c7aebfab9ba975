/*
 * Reads a species asset and its nested settings, then checks that the species can work as a
 * creature. The check walks the template's JSON tree and gathers component type names, so no
 * instance has to be made for it. Faults go to the FieldContext under the path of the field they
 * belong to.
 */
#include "world/creatures/AnimalConfig.h"

#include <functional>
#include <set>

#include "core/sound/SoundEventRegistry.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Template.h"
#include "inventory/items/Item.h"

void LootSettings::Fields(engine::FieldVisitor& v) {
  v.Field("Item", Item);
  v.Field("Quantity", Quantity);
  v.Field("Chance", Chance);
  v.Field("Prefab", Prefab);
}

void DeathSettings::Fields(engine::FieldVisitor& v) {
  v.Field("TimeToDisappear", TimeToDisappear);
  v.Field("LootSettingsList", LootSettingsList);
}

void MovementSettings::Fields(engine::FieldVisitor& v) {
  v.Field("WalkSpeed", WalkSpeed);
  v.Field("RunSpeed", RunSpeed);
  v.Field("RunAwayDistance", RunAwayDistance);
  v.Field("RequiredClosenessToSamplePoint", RequiredClosenessToSamplePoint);
}

void AttackSettings::Fields(engine::FieldVisitor& v) {
  v.Field("Range", Range);
  v.Field("Angle", Angle);
  v.Field("Cooldown", Cooldown);
  v.Field("DamageProvider", DamageProvider);
}

void AnimalConfig::Fields(engine::FieldVisitor& v) {
  // The data key differs from the member here, because Name() already belongs to the asset.
  v.Field("Name", AnimalName);
  v.Field("DeathSettings", DeathSettings);
  v.Field("Prefab", Prefab);
  v.Field("AttackSettings", AttackSettings);
  v.Field("CombatActorData", CombatActorData);
  v.Field("MovementSettings", MovementSettings);
  v.Field("SoundEventRegistry", SoundEventRegistry);
}

namespace {

// The component types of an object entry's tree (template instances
// included), and of its root alone.
void CollectTypes(const engine::DataLibrary& library, const nlohmann::json& entry, std::set<std::string>& all,
                  std::set<std::string>* root, int depth) {
  // The depth limit ends the walk when templates nest each other in a circle; entries at depths 0
  // to 16 are read.
  if (!entry.is_object() || depth > 16) return;
  if (auto t = entry.find("template"); t != entry.end() && t->is_string()) {
    if (const engine::Template* nested = library.FindTemplate(t->get<std::string>())) {
      // An instance entry and the root of its template are the same object, so `root` is passed
      // on: an AnimalController on the nested template's root counts as being on this root.
      CollectTypes(library, nested->Root(), all, root, depth + 1);
    }
  }
  if (auto c = entry.find("components"); c != entry.end() && c->is_array()) {
    for (const nlohmann::json& component : *c) {
      auto type = component.find("type");
      if (type == component.end() || !type->is_string()) continue;
      all.insert(type->get<std::string>());
      if (root != nullptr) root->insert(type->get<std::string>());
    }
  }
  if (auto ch = entry.find("children"); ch != entry.end() && ch->is_array()) {
    // Children get no root set, so their types count for the tree alone.
    for (const nlohmann::json& child : *ch) CollectTypes(library, child, all, nullptr, depth + 1);
  }
}

}  // namespace

// Gathers faults instead of stopping at the first, so one load can report several. Loot faults
// carry their index: a second entry without a template is reported at
// "DeathSettings.LootSettingsList[1].Prefab".
void AnimalConfig::OnFieldsSet(engine::FieldContext& ctx) {
  CombatActorData.Check(ctx, "CombatActorData");
  for (size_t i = 0; i < DeathSettings.LootSettingsList.size(); ++i) {
    if (!DeathSettings.LootSettingsList[i].Prefab) {
      ctx.ErrorAt("DeathSettings.LootSettingsList[" + std::to_string(i) + "].Prefab", "names no template");
    }
  }
  const engine::Template* prefab = Prefab.Get();
  // Without a template there is no tree to search, so the part checks below are skipped.
  if (prefab == nullptr) {
    ctx.ErrorAt("Prefab", "names no template");
    return;
  }
  std::set<std::string> all, root;
  CollectTypes(prefab->Library(), prefab->Root(), all, &root, 0);
  if (root.count("AnimalController") == 0) {
    ctx.ErrorAt("Prefab", "template '" + prefab->Name() + "' has no AnimalController on its root");
  }
  // Types are compared by their exact names in the data, so renaming one of these components means
  // changing this list as well.
  for (const char* needed : {"CombatActor", "AIMovementController", "NavMeshAgent", "ComplexHittableCollider"}) {
    if (all.count(needed) == 0) {
      ctx.ErrorAt("Prefab", "template '" + prefab->Name() + "' has no " + needed);
    }
  }
}
