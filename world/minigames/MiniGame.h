#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the mini-game frame. So far only its start and finish events
// exist; entering, leaving and the puzzles come with the mini-games.
class MiniGame : public engine::Component {
 public:
  static inline engine::Event<> OnStartMiniGame;
  static inline engine::Event<> OnFinishMiniGame;
};
