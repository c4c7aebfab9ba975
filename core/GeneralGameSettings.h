#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

// Authored scene names the code must not spell itself: where the boot scene
// and the menus send the player (the default game scene, the main menu, the
// tutorial's scenes in order).
class GeneralGameSettings : public engine::Asset {
 public:
  std::vector<std::string> TutorialScenesName;  // the tutorial scenes in order
  std::string DefaultGameSceneName;             // the game scene of a new game without tutorial
  std::string MainMenuSceneName;

  void Fields(engine::FieldVisitor& v);
};
