/*
 * Checks that the quest saver passes load, save and new-game calls to the objects in its list, in
 * list order, and reports what it cannot serve. The listed objects are CodeKeepers, which note
 * their calls in the shared g_calls and keep one code, so a test can compare both the sequence of
 * calls and the value that reached the disk.
 */
#include "world/persistence/QuestObjectsSaveSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CodeKeeper.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

using testsupport::CodeKeeper;

// Outlives each test, so the fixture empties it; otherwise the calls of one test would turn up in
// the next one's comparison.
std::vector<std::string> g_calls;

class QuestObjectsTest : public ::testing::Test {
 protected:
  QuestObjectsTest() : world({folder.Path()}) {
    world.Boot();
    savers = world.Build(R"({"name": "World Savers", "components": [{"type": "QuestObjectsSaveSystem"}]})");
    saver = savers->GetComponent<QuestObjectsSaveSystem>();
    g_calls.clear();
  }
  // One string names the scene object and keys its record, so a test can write or read that record
  // directly. Keepers join the saver's list in the order they are made here; with listed false the
  // object is only in the scene.
  CodeKeeper* Keeper(const std::string& saveName, bool listed = true) {
    auto* keeper = engine::SceneObject::Create(saveName)->AddComponent<CodeKeeper>();
    keeper->SaveName = saveName;
    keeper->calls = &g_calls;
    if (listed) saver->SaveableList().emplace_back(keeper);
    return keeper;
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::SceneObject* savers = nullptr;
  QuestObjectsSaveSystem* saver = nullptr;
};

TEST_F(QuestObjectsTest, TheListIsLoadedAndSavedInItsOrderAndANewGameStartsItFresh) {
  CodeKeeper* winch = Keeper("Winch_A");
  CodeKeeper* safe = Keeper("Safe_A");
  // Only Safe_A gets a record, so it loads 9999 while Winch_A starts from 1234.
  world.Saves().Save("Safe_A", CodeKeeper::Data{9999});  // the last game's safe
  saver->Load();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Winch_A load", "Safe_A load"}));
  EXPECT_EQ(safe->code, 9999);  // a continued game finds its code
  EXPECT_EQ(winch->code, 1234);
  safe->code = 4321;
  g_calls.clear();
  saver->Save();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Winch_A save", "Safe_A save"}));
  EXPECT_EQ(world.Saves().Load<CodeKeeper::Data>("Safe_A").Code, 4321);

  // A new game: every listed object makes a fresh record, whatever is on disk.
  saver->LoadFresh();
  // The save above left 4321 on disk, which Load would bring back. LoadFresh puts 1234 into the
  // object and into its record.
  EXPECT_EQ(safe->code, 1234);
  EXPECT_EQ(world.Saves().Load<CodeKeeper::Data>("Safe_A").Code, 1234);
}

TEST_F(QuestObjectsTest, ObjectsOutsideTheListAndEmptyEntriesAreReportedAndSkipped) {
  CodeKeeper* listed = Keeper("Listed");
  CodeKeeper* stray = Keeper("Stray", /*listed=*/false);
  // Listed stands at index 0, so this empty entry is the 1 in the message below.
  saver->SaveableList().emplace_back(nullptr);
  LogCapture log;
  saver->Load();
  saver->Save();
  EXPECT_TRUE(listed->IsInitialized());
  EXPECT_FALSE(stray->IsInitialized());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Listed load", "Listed save"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Stray' (Stray) is missing from the list _saveableList"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "names no object at 1"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);  // once, not at every save
}

}  // namespace
