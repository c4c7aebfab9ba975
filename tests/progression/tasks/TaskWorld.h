#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/SaveSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/services/FakeServices.h"
#include "engine/storage/Storage.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "progression/ads/AdsSystem.h"
#include "progression/tasks/TaskPanel.h"
#include "progression/tasks/TaskRewardWindow.h"
#include "progression/tasks/TaskSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace tasktest {

// The game scene of a new game with fake device services (a rewarded video
// is loaded and plays the outcome a test scripts), its task system, panel and
// reward window, and the player's inventory.
class TaskWorld : public ::testing::Test {
 protected:
  TaskWorld() : world({.saveFolder = folder.Path()}) { StartScene(); }

  void StartScene() {
    fakes = engine::FakeServices::Install(world.Engine());
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    world.LoadScene("SCENE_05");
    world.Run().Step(0.5f);
    Seconds(1.5);  // the first task has started
    tasks = TaskSystem::Instance();
    panel = engine::FindFirst<TaskPanel>(true);
    window = engine::FindFirst<TaskRewardWindow>(true);
    inventory = engine::FindFirst<InventoryManager>(true);
    ASSERT_TRUE(tasks && panel && window && inventory);
    if (AdsSystem* ads = AdsSystem::Instance()) {
      ads->InitializeSDK(1);
      fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
    }
  }

  void Seconds(double s) { world.Run().StepSeconds(s, 0.1f); }

  // Makes task `number` current with `counter` already counted, as a saved
  // game would hold it, and starts it.
  void StartTask(int number, int counter = 0) {
    TaskSystem::TaskSystemData data;
    data.CurrentTaskNumber = number;
    data.CurrentTaskCounter = counter;
    world.Saves().Save(TaskSystem::TaskFilename, data);
    tasks->Load();
    Seconds(1.1);
    ASSERT_EQ(tasks->TaskNumber(), number);
  }

  TaskSystem::TaskSystemData Stored() {
    return world.Saves().Load<TaskSystem::TaskSystemData>(TaskSystem::TaskFilename);
  }

  template <class T = Item>
  T* Find(const std::string& name) {
    T* asset = engine::DataLibrary::Current().FindAsset<T>(name);
    EXPECT_NE(asset, nullptr) << name;
    return asset;
  }
  int Count(const std::string& item) { return inventory->GetItemCount(Find(item)); }
  int Coins() { return SaveSystem::Instance()->GetMoney(); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::FakeServices fakes;
  TaskSystem* tasks = nullptr;
  TaskPanel* panel = nullptr;
  TaskRewardWindow* window = nullptr;
  InventoryManager* inventory = nullptr;
};

}  // namespace tasktest
