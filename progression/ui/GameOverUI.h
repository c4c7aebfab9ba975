#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the game-over window. So far it only notes that it was opened and
// carries the revival event (the health and the needs refill on it); the
// window, its offers and loading the last save come with game over.
class GameOverUI : public engine::Component {
 public:
  static inline engine::Event<> OnRevive;

  void Init() { isShown_ = true; }
  bool IsShown() const { return isShown_; }

 private:
  bool isShown_ = false;
};
