#pragma once

#include "engine/data/EnumNames.h"

// What a creature's voice says; each kind maps to one sound event in the
// creature's registry.
enum class SoundEventType { Undefined = -1, Death = 0, Idle = 1, SpottedVictim = 2, ReadyForAttack = 3, Attack = 4 };

ENGINE_ENUM_NAMES(SoundEventType, Undefined, Death, Idle, SpottedVictim, ReadyForAttack, Attack)
