#include "world/persistence/CollectableObjectsSaveSystem.h"

void CollectableObjectsSaveSystem::Save() {}

void CollectableObjectsSaveSystem::Load() {}
