#include "progression/tasks/TaskSystem.h"

void TaskSystem::Save() {}

void TaskSystem::Load() {}
