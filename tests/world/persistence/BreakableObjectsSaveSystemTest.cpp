#include "world/persistence/BreakableObjectsSaveSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"
#include "tests/support/GameHours.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/breaking/BreakableObject.h"
#include "world/breaking/BreakableObjectSettings.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The start-up systems and the world's savers with two of the forest's
// pines and a rock in the breakables' list (physics on: a felled pine falls).
class BreakablesTest : public ::testing::Test {
 protected:
  BreakablesTest() : world({folder.Path(), "English", FROSTBOUND_DATA_DIR, /*physics=*/true}) { Start(); }
  ~BreakablesTest() override {
    if (saver != nullptr) saver->ClearEvents();
    for (BreakableObject* b : breakables) b->ClearEvents();
  }

  void Start() {
    world.Boot();
    clock = TimeSystem::Instance();
    engine::SceneObject* savers = world.Build(R"({"name": "World Savers", "components": [
        {"type": "BreakableObjectsSaveSystem", "fields": {"_breakableObjectsList": ["p1", "p2", "r1"]}},
        {"type": "CollectableObjectsSaveSystem"},
        {"type": "QuestObjectsSaveSystem"}],
      "children": [
        {"id": "p1", "template": "Tree", "name": "Pine 1", "position": [0, 0, 10]},
        {"id": "p2", "template": "Tree", "name": "Pine 2", "position": [20, 0, 10]},
        {"id": "r1", "template": "Rock", "name": "Rock 1", "position": [-20, 0, 10]}]})");
    ASSERT_NE(savers, nullptr);
    saver = savers->GetComponent<BreakableObjectsSaveSystem>();
    breakables.clear();
    for (const auto& ref : saver->Objects()) {
      ASSERT_NE(ref.Get(), nullptr);
      breakables.push_back(ref.Get());
      ref->SetEvents();  // as the game's start does: the health's death breaks it
    }
    ASSERT_EQ(breakables.size(), 3u);
  }
  void AtHour(int hours) { testsupport::SetHoursSinceStart(*clock, hours); }
  static void Fell(BreakableObject* b) {
    b->GetHit(b->transform().Position(), b->Setting()->Health);
    ASSERT_FALSE(b->Alive());
  }
  void Restart() {
    if (saver != nullptr) saver->ClearEvents();
    for (BreakableObject* b : breakables) b->ClearEvents();
    world.Restart();
    Start();
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  TimeSystem* clock = nullptr;
  BreakableObjectsSaveSystem* saver = nullptr;
  std::vector<BreakableObject*> breakables;
};

TEST_F(BreakablesTest, ATreeBrokenAndRestoredAcrossASaveAndASkip) {
  BreakableObject* pine = breakables[0];
  const int restore = pine->Setting()->RestoreHours;
  ASSERT_GT(restore, 1);
  AtHour(10);
  Fell(pine);
  EXPECT_TRUE(pine->Data().IsBroken);
  EXPECT_EQ(pine->Data().HourOfDestroy, 10);
  saver->Save();
  EXPECT_EQ(saver->SaveFilename, "BootBreakableObjectsData");

  // Continued a few hours on: the pine is still down; the rock is broken
  // after the load, with no save in between.
  Restart();
  pine = breakables[0];
  AtHour(12);
  saver->Load();
  EXPECT_FALSE(pine->Alive());
  EXPECT_TRUE(breakables[1]->Alive());
  EXPECT_TRUE(breakables[2]->Alive());
  BreakableObject* rock = breakables[2];
  Fell(rock);
  saver->SetEvents();

  AtHour(10 + restore - 1);
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_FALSE(pine->Alive());
  AtHour(10 + restore);
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_TRUE(pine->Alive());
  EXPECT_FALSE(pine->Data().IsBroken);
  EXPECT_FLOAT_EQ(pine->GetHealth().CurrentValue(), pine->Setting()->Health);
  EXPECT_FALSE(rock->Alive());
  AtHour(12 + rock->Setting()->RestoreHours);
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_TRUE(rock->Alive());  // by its own live record, not the one loaded
}

// A save that finds the list as it was writes nothing; one pine felled since is written, and
// the next run reads it back.
TEST_F(BreakablesTest, AnUnchangedListIsLeftAsItIsAndAFelledPineIsWritten) {
  engine::SaveStore& store = engine::Storage::Current().Saves();
  saver->Save();
  store.WaitForFlushes();
  const auto counts = [&] { return store.WriteCounts(); };
  const auto before = counts();
  saver->Save();
  EXPECT_EQ(counts().saved, before.saved + 1);
  EXPECT_EQ(counts().written, before.written);
  AtHour(3);
  Fell(breakables[1]);
  saver->Save();
  EXPECT_EQ(counts().written, before.written + 1);
  store.WaitForFlushes();

  Restart();
  saver->Load();
  EXPECT_TRUE(breakables[0]->Alive());
  EXPECT_FALSE(breakables[1]->Alive());
  EXPECT_EQ(breakables[1]->Data().HourOfDestroy, 3);
  EXPECT_TRUE(breakables[2]->Alive());
}

TEST_F(BreakablesTest, ASavedListThatDoesNotFitLoadsWhatItCan) {
  LogCapture log;
  ASSERT_TRUE(world.Saves().SaveJson(
      saver->SaveFilename,
      R"({"BreakableObjectsDataList":[null,{"CurrentHealth":0,"MaxHealth":10,"HourOfDestroy":0,"IsBroken":true},)"
      R"({"CurrentHealth":3,"MaxHealth":10,"HourOfDestroy":0,"IsBroken":false},{}]})"));
  AtHour(1);
  saver->Load();
  EXPECT_TRUE(breakables[0]->Alive());
  EXPECT_FALSE(breakables[1]->Alive());
  EXPECT_TRUE(breakables[2]->Alive());  // damaged but standing: whole again
  EXPECT_TRUE(log.Contains(LogLevel::Error, "holds null entries (0)"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the last 1 are skipped"));
}

}  // namespace
