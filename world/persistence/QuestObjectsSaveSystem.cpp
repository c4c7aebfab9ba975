#include "world/persistence/QuestObjectsSaveSystem.h"

void QuestObjectsSaveSystem::Save() {}

void QuestObjectsSaveSystem::Load() {}
