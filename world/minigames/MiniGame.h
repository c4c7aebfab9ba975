#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/minigames/IMiniGame.h"

// Stand-in: the common frame of the mini-games. So far the start and finish
// events and the key of the refusal thought; a stand-in puzzle cannot be
// entered (its entry refuses). The conditions, the puzzle screen, the camera
// and the puzzles themselves come with the mini-games.
class MiniGame : public engine::Component, public IMiniGame {
 public:
  static inline engine::Event<> OnStartMiniGame;
  static inline engine::Event<> OnFinishMiniGame;

  // The localisation key of the thought shown when the entry is refused.
  const std::string& NotReadyCode() const { return ThoughtNotReady_Code; }

  void EnableMiniGame() override {}
  bool TryToEnterMiniGame() override { return false; }
  void TryToExitMiniGame() override {}
  void OnNewQuest(Quest*) override {}
  void LoadOpenState() override {}

  void Fields(engine::FieldVisitor& v);

 protected:
  std::string ThoughtNotReady_Code;
};
