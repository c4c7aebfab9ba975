#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

// The small enumerations the creatures share (stored as 32-bit integers).
//
// The goal layers stack: a combat actor's CombatGoal is turned into a
// movement goal (AITarget) by the creature's controller, and the movement
// controller turns that into a locomotion state (MovementState) that drives
// speed and animation.

// What a combat actor wants to do about the others.
enum class CombatGoal : int32_t { None = 0, Hide = 1, Attack = 2, Follow = 3 };
// A creature's movement goal.
enum class AITarget : int32_t { Idle = 0, Scout = 1, Patrol = 2, Follow = 3, Hide = 4, Attack = 5 };
// A creature's locomotion state.
enum class MovementState : int32_t { Idle = 0, Walk = 1, Run = 2, Attack = 3 };
// How a value must compare with a reference (threat queries).
enum class Comparator : int32_t { Less = 0, LessOrEqual = 1, Equal = 2, MoreOrEqual = 3, More = 4, NotEqual = 5 };

ENGINE_ENUM_NAMES(CombatGoal, None, Hide, Attack, Follow)
ENGINE_ENUM_NAMES(AITarget, Idle, Scout, Patrol, Follow, Hide, Attack)
ENGINE_ENUM_NAMES(MovementState, Idle, Walk, Run, Attack)
ENGINE_ENUM_NAMES(Comparator, Less, LessOrEqual, Equal, MoreOrEqual, More, NotEqual)
