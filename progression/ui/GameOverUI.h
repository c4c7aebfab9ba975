#pragma once

#include "engine/scene/Component.h"

// Stand-in: the game-over window. So far it only notes that it was opened;
// the window and the revival come with game over.
class GameOverUI : public engine::Component {
 public:
  void Init() { isShown_ = true; }
  bool IsShown() const { return isShown_; }

 private:
  bool isShown_ = false;
};
