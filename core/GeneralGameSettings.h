#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

// The scene names the menus and the boot scene route to (an authored asset).
class GeneralGameSettings : public engine::Asset {
 public:
  std::vector<std::string> TutorialScenesName;  // the tutorial scenes in order
  std::string DefaultGameSceneName;             // the game scene of a new game without tutorial
  std::string MainMenuSceneName;

  void Fields(engine::FieldVisitor& v) {
    v.Field("TutorialScenesName", TutorialScenesName);
    v.Field("DefaultGameSceneName", DefaultGameSceneName);
    v.Field("MainMenuSceneName", MainMenuSceneName);
  }
};
