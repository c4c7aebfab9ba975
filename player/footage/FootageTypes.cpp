/*
 * Enters the two footage components in the registry passed in, each under a string spelled like
 * its class.
 */
#include "player/footage/FootageTypes.h"

#include "engine/data/TypeRegistry.h"
#include "player/footage/CreativeCameraHandler.h"
#include "player/footage/SplineTouchPoint.h"

void RegisterFootageTypes(engine::TypeRegistry& types) {
  types.Register<CreativeCameraHandler>("CreativeCameraHandler");
  types.Register<SplineTouchPoint>("SplineTouchPoint");
}
