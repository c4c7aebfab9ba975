/*
 * Fills the type registry it is given with the creature and combat classes, pairing each with a
 * text name. It keeps no state of its own, so the result rests entirely in that registry.
 * Components and assets go through the same call.
 */
#include "world/creatures/CreatureTypes.h"

#include "engine/data/TypeRegistry.h"
#include "world/combat/CombatActor.h"
#include "world/combat/CombatActorConfig.h"
#include "world/combat/CombatActorRegistry.h"
#include "world/creatures/AIAnimator.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/AIRouteController.h"
#include "world/creatures/AISpawnSystem.h"
#include "world/creatures/AIVision.h"
#include "world/creatures/AnimalConfig.h"
#include "world/creatures/AnimalController.h"
#include "world/creatures/AnimalRigHandler.h"
#include "world/creatures/AttackHandler.h"
#include "world/creatures/CombatVision.h"
#include "world/creatures/DamageSenseTargetSupplier.h"
#include "world/creatures/DeathHandler.h"
#include "world/creatures/Route.h"
#include "world/creatures/RouteAssignSettings.h"
#include "world/creatures/RouteAssigner.h"
#include "world/creatures/SensesTargetSupplier.h"
#include "world/creatures/SoundSystem.h"
#include "world/creatures/SpawnRule.h"
#include "world/creatures/TorchMovementBarrier.h"

// The names follow the C++ ones with a dot for the `::`, so AI::Route is "AI.Route", while
// AIVision, which sits outside the namespace, has no prefix. The strings are separate literals:
// renaming a class leaves its registered name as it was.
void RegisterCreatureTypes(engine::TypeRegistry& types) {
  types.Register<CombatActor>("CombatActor");
  types.Register<CombatActorConfig>("CombatActorConfig");
  types.Register<CombatActorRegistry>("CombatActorRegistry");
  types.Register<AIVision>("AIVision");
  types.Register<AI::SensesTargetSupplier>("AI.SensesTargetSupplier");
  types.Register<AI::DamageSenseTargetSupplier>("AI.DamageSenseTargetSupplier");
  types.Register<AI::CombatVision>("AI.CombatVision");
  types.Register<AnimalConfig>("AnimalConfig");
  types.Register<AnimalController>("AnimalController");
  types.Register<AnimalRigHandler>("AnimalRigHandler");
  types.Register<DeathHandler>("DeathHandler");
  // The AttackSettings it holds, and the DamageProvider inside that, are plain structs stored by
  // value and have no entry here.
  types.Register<AI::AttackHandler>("AI.AttackHandler");
  types.Register<AIMovementController>("AIMovementController");
  types.Register<AIRouteController>("AIRouteController");
  types.Register<AI::Route>("AI.Route");
  // The asset is registered, not the RouteAssignSettings struct it wraps.
  types.Register<AI::RouteAssignSettingsSO>("AI.RouteAssignSettingsSO");
  types.Register<AI::RouteAssigner>("AI.RouteAssigner");
  types.Register<AIAnimator>("AIAnimator");
  types.Register<AI::SpawnRule>("AI.SpawnRule");
  types.Register<AI::AISpawnSystem>("AI.AISpawnSystem");
  types.Register<AI::SoundSystem>("AI.SoundSystem");
  types.Register<AI::TorchMovementBarrier>("AI.TorchMovementBarrier");
}
