#include "player/bonfire/BonfireSaveSystem.h"

void BonfireSaveSystem::Save() {}

void BonfireSaveSystem::Load() {}
