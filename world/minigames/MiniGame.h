#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the common frame of the mini-games. So far only the start and
// finish events exist; entering, leaving and the puzzles come with the
// mini-games.
class MiniGame : public engine::Component {
 public:
  static inline engine::Event<> OnStartMiniGame;
  static inline engine::Event<> OnFinishMiniGame;
};
