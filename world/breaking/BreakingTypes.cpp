/*
 * Makes the breaking and combat classes known to the engine's type registry, each under a string
 * equal to its class name.
 */
#include "world/breaking/BreakingTypes.h"

#include "engine/data/TypeRegistry.h"
#include "world/breaking/BreakHandler.h"
#include "world/breaking/BreakableObjectSettings.h"
#include "world/breaking/BreakableView.h"
#include "world/breaking/CommonBreakableObject.h"
#include "world/breaking/FallingTree.h"
#include "world/breaking/Rock.h"
#include "world/breaking/StaticTree.h"
#include "world/breaking/Tree.h"
#include "world/breaking/TreeCatcher.h"
#include "world/combat/ComplexHittableCollider.h"
#include "world/combat/DestroyableDamageTaker.h"
#include "world/combat/DestroyableObject.h"
#include "world/combat/HittableCollider.h"
#include "world/combat/WinchHolder.h"

// BreakableObject itself is absent because it is abstract; its concrete kinds are registered
// instead. The strings are separate from the class identifiers, so renaming a class leaves its
// registered name as it was until the string is changed too. A new kind needs its own line here to
// be registered by this function.
void RegisterBreakingTypes(engine::TypeRegistry& types) {
  types.Register<BreakHandler>("BreakHandler");
  types.Register<BreakableView>("BreakableView");
  types.Register<BreakableObjectSettings>("BreakableObjectSettings");
  types.Register<StaticTree>("StaticTree");
  types.Register<Tree>("Tree");
  types.Register<FallingTree>("FallingTree");
  types.Register<TreeCatcher>("TreeCatcher");
  types.Register<Rock>("Rock");
  types.Register<CommonBreakableObject>("CommonBreakableObject");
  types.Register<HittableCollider>("HittableCollider");
  types.Register<ComplexHittableCollider>("ComplexHittableCollider");
  types.Register<DestroyableDamageTaker>("DestroyableDamageTaker");
  types.Register<DestroyableObject>("DestroyableObject");
  types.Register<WinchHolder>("WinchHolder");
}
