#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/IPausable.h"
#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "tests/player/LookTestScene.h"
#include "world/minigames/MiniGame.h"

namespace testsupport {

// Counts the scene-wide pause broadcasts it hears.
struct PauseProbe : engine::Component, IPausable {
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

// The player's flat test scene with a puzzle built beside it: the look ray,
// the inventory (an axe and a knife carried), the clock and the pause
// broadcast of the game.
class MiniGameScene : public LookTestScene {
 protected:
  MiniGameScene() { probe = world.Build(R"({"name": "Probe"})")->AddComponent<PauseProbe>(); }

  template <class T>
  T* BuildGame(const std::string& entry) {
    engine::SceneObject* root = world.Build(entry);
    return root != nullptr ? root->GetComponent<T>() : nullptr;
  }
  // A template of the data placed in the scene.
  template <class T>
  T* Place(const std::string& templateName) {
    return BuildGame<T>(R"({"template": ")" + templateName + R"("})");
  }
  void Carry(const std::string& item, int count) { inventory->Add(FindItem(item), count, 100); }
  // The clock at `hour`:`minute` of day 0.
  static void SetClock(int hour, int minute) {
    TimeSystem::Instance()->SetTimeData(TimeData{static_cast<float>(hour * 60 + minute)});
  }
  static engine::Transform* Child(engine::Component& c, const char* path) {
    return c.transform().Find(path);
  }
  static float LocalZ(const engine::Transform* t) { return t->LocalEulerAngles().z; }

  PauseProbe* probe = nullptr;
};

}  // namespace testsupport
