/*
 * Instantiates the shared saver for collectables, using the template's implementation header.
 */
#include "world/persistence/CollectableObjectsSaveSystem.h"

#include "world/persistence/WorldObjectsSaveSystemImpl.h"

template class WorldObjectsSaveSystem<CollectableObjectsSaveTraits>;
