#include "player/shelter/ShelterSaveSystem.h"

void ShelterSaveSystem::Save() {}

void ShelterSaveSystem::Load() {}
