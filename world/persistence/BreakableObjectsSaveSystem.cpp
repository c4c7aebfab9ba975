#include "world/persistence/BreakableObjectsSaveSystem.h"

void BreakableObjectsSaveSystem::Save() {}

void BreakableObjectsSaveSystem::Load() {}
