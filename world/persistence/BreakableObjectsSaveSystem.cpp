/*
 * Instantiates the shared saver for breakables, using the template's implementation header.
 */
#include "world/persistence/BreakableObjectsSaveSystem.h"

#include "world/persistence/WorldObjectsSaveSystemImpl.h"

template class WorldObjectsSaveSystem<BreakableObjectsSaveTraits>;
