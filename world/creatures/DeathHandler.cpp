/*
 * Turns a creature's death event into dropped loot and a delayed removal. SetEvents hooks Death to
 * the controller's OnDeath; Death reads the species' config, spawns the loot at once and starts
 * Disappear, which destroys the controller's object after the wait.
 */
#include "world/creatures/DeathHandler.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"
#include "inventory/items/Item.h"
#include "world/creatures/AnimalController.h"
#include "world/persistence/CollectableResource.h"
#include "world/persistence/PhysicalCollectable.h"

namespace {
// Loot is thrown out this high above the body, and at most this far aside.
constexpr float kLootHeight = 3.0f;
constexpr float kLootSpread = 1.0f;
}  // namespace

void DeathHandler::Fields(engine::FieldVisitor& v) { v.Field("_animalController", animalController_); }

void DeathHandler::SetEvents() {
  AnimalController* controller = animalController_.Get();
  // The flag keeps a second call from subscribing twice, which would drop the loot twice.
  if (controller == nullptr || subscribed_) return;
  controller->OnDeath.Add(this, &DeathHandler::Death);
  subscribed_ = true;
}

void DeathHandler::ClearEvents() {
  if (AnimalController* controller = animalController_.Get(); controller != nullptr && subscribed_) {
    controller->OnDeath.Remove(this, &DeathHandler::Death);
  }
  subscribed_ = false;
}

void DeathHandler::Death() {
  AnimalController* controller = animalController_.Get();
  const AnimalConfig* config = controller != nullptr ? controller->Config() : nullptr;
  // Without a config there is neither loot nor removal, since the delay comes from it too.
  if (config == nullptr) return;
  engine::Random& random = engine::Random::Shared();
  const engine::Vec3 body = controller->transform().Position();
  for (const LootSettings& loot : config->DeathSettings.LootSettingsList) {
    // Both offsets are drawn before the template is checked, so an entry that spawns nothing still
    // uses two numbers of the shared generator. A body at (10, 0, 20) with draws 0.5 and -0.25
    // drops its loot at (10.5, 3, 19.75).
    const float r1 = random.Range(-kLootSpread, kLootSpread);
    const float r2 = random.Range(-kLootSpread, kLootSpread);
    const engine::Template* prefab = loot.Prefab.Get();
    engine::SceneObject* dropped = prefab != nullptr ? engine::Instantiate(*prefab) : nullptr;
    if (dropped == nullptr) continue;
    dropped->transform().SetPositionAndRotation(body + engine::Vec3(r1, kLootHeight, r2), engine::IdentityQuat());
    if (PhysicalCollectable* physical = dropped->GetComponentInChildren<PhysicalCollectable>()) physical->Init();
    if (CollectableResource* resource = dropped->GetComponentInChildren<CollectableResource>()) {
      resource->CollectableItem = loot.Item;
      resource->Quantity = loot.Quantity;
    }
  }
  if (sceneObject().ActiveInHierarchy()) StartRoutine(Disappear(config->DeathSettings.TimeToDisappear));
}

// The delay is passed by value, so the suspended routine holds its own copy.
engine::Routine DeathHandler::Disappear(float seconds) {
  co_await engine::Wait(seconds);
  // The controller is looked up again because it may have gone during the wait.
  if (AnimalController* controller = animalController_.Get()) engine::Destroy(&controller->sceneObject());
}
