#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the game-over window. So far only the revival event exists (the
// health and the needs refill on it); the window, its offers and loading the
// last save come with game over.
class GameOverUI : public engine::Component {
 public:
  static inline engine::Event<> OnRevive;
};
