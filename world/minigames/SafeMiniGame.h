#pragma once

#include "world/minigames/MiniGame.h"

// Stand-in: the safe with its code lock. So far only the kind itself (the
// interaction tells a safe from other containers by it); the lock buttons,
// the code and the opening come with the safe.
class SafeMiniGame : public MiniGame {};
