#include "progression/quests/QuestSystem.h"

void QuestSystem::Save() {}

void QuestSystem::Load() {}
