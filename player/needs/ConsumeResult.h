#pragma once

// What a need answers when the player eats or drinks: it took the food, it
// is full already, or the food does nothing for it.
enum class ConsumeResult { Apply = 0, Full = 1, NotTarget = 2 };
