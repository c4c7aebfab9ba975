/*
 * Boots a game in a temporary save folder, loads the scene and records the quest events raised
 * there for tests to check. The three events are static while the lists belong to the fixture, so
 * the handlers are tied to `this` and removed in the destructor. Tests pick a quest with First(),
 * make it current with StartQuest(), let time pass with Seconds() and then read the recorded lists
 * or the record on disk through Stored().
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/Storage.h"
#include "player/compass/Compass.h"
#include "progression/quests/QuestSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace questtest {

// The game scene of a new game with its quest system, the first quest started,
// and the quest events it raises recorded.
class QuestWorld : public ::testing::Test {
 protected:
  QuestWorld() : world({.saveFolder = folder.Path()}) { StartScene(); }
  ~QuestWorld() override { Unlisten(); }

  void StartScene() {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    world.LoadScene("SCENE_05");
    world.Run().Step(0.5f);
    Seconds(1.5);
    quests = QuestSystem::Instance();
    compass = engine::FindFirst<Compass>(true);
    ASSERT_TRUE(quests && compass);
    // StartScene() may run again on the same fixture; without this each event would then be
    // recorded twice.
    Unlisten();
    QuestSystem::OnNewQuest.Listen(this, std::function<void(Quest*)>([this](Quest* q) { started.push_back(q); }));
    QuestSystem::OnCompleteQuest.Listen(this,
                                        std::function<void(Quest*)>([this](Quest* q) { completed.push_back(q); }));
    QuestSystem::OnUpdateQuest.Listen(
        this, std::function<void(int, int)>([this](int c, int t) { updates.emplace_back(c, t); }));
  }
  void Unlisten() {
    QuestSystem::OnNewQuest.RemoveAll(this);
    QuestSystem::OnCompleteQuest.RemoveAll(this);
    QuestSystem::OnUpdateQuest.RemoveAll(this);
  }

  void Seconds(double s) { world.Run().StepSeconds(s, 0.1f); }

  // Makes quest `number` current from a record with `points` as its spots.
  void StartQuest(int number, int spot = -1) {
    QuestSystem::QuestSystemPlayerData data;
    data.CurrentQuestNumber = number;
    data.CurrentQuestPoints.fill(spot);
    world.Saves().Save(QuestSystem::QuestPlayerDataFilename, data);
    quests->Load();
    // The lists are cleared after this wait, so events raised by the load itself are not counted
    // as the test's own.
    Seconds(1.1);
    ASSERT_EQ(quests->Data().CurrentQuestNumber, number);
    started.clear();
    completed.clear();
    updates.clear();
  }
  int First(QuestActionTypes type) {
    for (size_t i = 0; i < quests->QuestList().size(); ++i) {
      if (quests->QuestList()[i].Type == type) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no quest of kind " << engine::NameOf(type);
    return 0;
  }
  QuestSystem::QuestSystemPlayerData Stored() {
    return world.Saves().Load<QuestSystem::QuestSystemPlayerData>(QuestSystem::QuestPlayerDataFilename);
  }

  // Members are built in this order and destroyed in reverse: world needs the folder's path when
  // it is made, and the folder outlasts it.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  QuestSystem* quests = nullptr;
  Compass* compass = nullptr;
  std::vector<Quest*> started;
  std::vector<Quest*> completed;
  std::vector<std::pair<int, int>> updates;
};

}  // namespace questtest
