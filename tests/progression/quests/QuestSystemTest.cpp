/*
 * Plays the story quests of a booted game by raising the events that report footsteps, collected
 * items, crafting and solved puzzles, then checks counters, compass markers, saved records and the
 * step to the next quest. StartQuest puts the game at a quest index, and First gives the index of
 * the first quest of a type. The lists started, completed and updates hold what the system
 * announced. Later tests feed it stored records and quest data that do not fit.
 */
#include "progression/quests/QuestSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/SaveSystem.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/craft/CraftWindow.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/vision/Vision.h"
#include "tests/progression/quests/QuestWorld.h"
#include "world/minigames/BatteryMiniGame.h"
#include "world/minigames/ConnectCablesMiniGame.h"
#include "world/persistence/CollectableResource.h"

namespace {

using questtest::QuestWorld;

class QuestSystemTest : public QuestWorld {
 protected:
  // Dereferences the current quest, so it may only be called while one is running. After the last
  // quest the pointer is null.
  const Quest& Current() { return *quests->CurrentQuest(); }
  // A footstep at a squared distance `d2` east of `point`.
  static void StepNear(const engine::Transform& point, float d2) {
    // The offset is the root of d2, so squaring the distance gives d2 back: 80 means a step about
    // 8.94 m away.
    RigidbodyFirstPersonController::OnFootstep.Invoke(point.Position() + engine::Vec3(std::sqrt(d2), 0, 0));
  }
  // Compares targets by address, so only a marker for this very transform counts.
  bool Marked(const engine::Transform* target) {
    for (const Marker* m : compass->Markers()) {
      if (m->Target() == target) return true;
    }
    return false;
  }
};

TEST_F(QuestSystemTest, AWalkQuestCountsEachPlaceReachedWithinItsRadiusOnceAndCompletes) {
  StartQuest(First(QuestActionTypes::Walk));
  const Quest& walk = Current();
  const auto& points = walk.QuestPoints.Points;
  ASSERT_GE(points.size(), 2u);
  for (const auto& p : points) {
    EXPECT_TRUE(p->sceneObject().ActiveSelf());
    EXPECT_TRUE(Marked(p.Get()));
  }
  StepNear(*points[0], 80.0f);
  EXPECT_EQ(quests->Data().CurrentQuestCounter, 0) << "80 m² is just outside";
  StepNear(*points[0], 79.9f);
  // This second step is well inside the radius, but the place is already counted and the counter
  // stays at 1.
  StepNear(*points[0], 1.0f);
  EXPECT_EQ(quests->Data().CurrentQuestCounter, 1) << "a place counts once";
  EXPECT_FALSE(points[0]->sceneObject().ActiveSelf());
  EXPECT_FALSE(Marked(points[0].Get()));
  ASSERT_FALSE(updates.empty());
  EXPECT_EQ(updates.back(), std::make_pair(1, static_cast<int>(points.size())));
  // Starts at 1 because the first place is done. The last of these steps completes the quest.
  for (size_t i = 1; i < points.size(); ++i) StepNear(*points[i], 0.0f);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], &walk);
  EXPECT_EQ(Stored().CurrentQuestNumber, First(QuestActionTypes::Walk) + 1) << "saved at completion";
  // The stored spots are back at -1, which stands for no spot chosen, before the next quest
  // begins.
  EXPECT_EQ(Stored().CurrentQuestPoints[0], -1);
  EXPECT_TRUE(started.empty()) << "the next quest begins a second later";
  // Just past the one-second pause, so exactly one quest has started.
  Seconds(1.1);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], &quests->QuestList()[First(QuestActionTypes::Walk) + 1]);
}

TEST_F(QuestSystemTest, QuestItemsArePlacedAtOneOfTheirSpotsAndStayThereAcrossALoad) {
  const int number = First(QuestActionTypes::CollectQuestItems);
  StartQuest(number);
  const Quest& collect = Current();
  const auto& items = collect.QuestObjects.Items;
  std::vector<engine::Vec3> placed;
  for (size_t i = 0; i < items.size(); ++i) {
    // Item i goes to one child of holder i, and the child's index is what gets saved, so a load
    // can find the same place again.
    const int spot = quests->Data().CurrentQuestPoints[i];
    const engine::Transform* holder = collect.QuestObjects.ItemsRandomPointsHolders[i].Get();
    ASSERT_GE(spot, 0);
    ASSERT_LT(spot, holder->ChildCount());
    EXPECT_EQ(items[i]->transform().Position(), holder->GetChild(spot)->Position());
    EXPECT_TRUE(items[i]->sceneObject().ActiveSelf());
    EXPECT_TRUE(Marked(&items[i]->transform()));
    // Copies of the positions, as the objects themselves do not survive the restart below.
    placed.push_back(items[i]->transform().Position());
  }
  EXPECT_EQ(Stored().CurrentQuestPoints, quests->Data().CurrentQuestPoints) << "saved as it starts";

  ASSERT_TRUE(SaveSystem::Instance()->Save(false));
  world.Restart();
  StartScene();
  ASSERT_EQ(quests->Data().CurrentQuestNumber, number);
  // Fetched anew after the restart. The references taken above belong to the old scene and must
  // not be used from here on.
  const auto& reloaded = Current().QuestObjects.Items;
  ASSERT_EQ(reloaded.size(), placed.size());
  for (size_t i = 0; i < reloaded.size(); ++i) {
    EXPECT_EQ(reloaded[i]->transform().Position(), placed[i]) << "not moved again";
  }
}

TEST_F(QuestSystemTest, OnlyTheCurrentQuestsItemsCountAndEachOnce) {
  StartQuest(First(QuestActionTypes::CollectQuestItems));
  const auto& items = Current().QuestObjects.Items;
  // The items of the last quest but one, which is not the running quest, so collecting them must
  // not count.
  const auto& later = quests->QuestList()[quests->QuestList().size() - 2].QuestObjects.Items;
  ASSERT_FALSE(later.empty());
  Vision::OnCollect.Invoke(later[0].Get());
  // Collecting a null item is accepted and changes nothing.
  Vision::OnCollect.Invoke(nullptr);
  EXPECT_EQ(quests->Data().CurrentQuestCounter, 0);
  Vision::OnCollect.Invoke(items[0].Get());
  // The same item is reported twice, yet the counter below stands at 1.
  Vision::OnCollect.Invoke(items[0].Get());
  EXPECT_EQ(quests->Data().CurrentQuestCounter, 1);
  EXPECT_FALSE(Marked(&items[0]->transform()));
  for (size_t i = 1; i < items.size(); ++i) Vision::OnCollect.Invoke(items[i].Get());
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(QuestSystemTest, PuzzleAndCraftQuestsCompleteOnlyOnTheirOwnReport) {
  // A quest type with a report that must leave it open and one that must complete it.
  struct Case {
    QuestActionTypes type;
    std::function<void(const Quest&)> other, own;
  };
  // The two puzzles report through different events, each with its own quest type, so each serves
  // as the wrong report for the other's quest.
  const auto battery = [](const Quest&) { BatteryMiniGame::OnCompleteMiniGame.Invoke(QuestActionTypes::InsertItems); };
  const auto cables = [](const Quest&) {
    ConnectCablesMiniGame::OnCompleteMiniGame.Invoke(QuestActionTypes::ConnectCabels);
  };
  // The craft case first reports Wood, which is not the wanted item, and then five pieces of the
  // right one. Five pieces still count as one step, so the last update reads 1 of 1.
  for (const Case& c :
       {Case{QuestActionTypes::ConnectCabels, battery, cables}, Case{QuestActionTypes::InsertItems, cables, battery},
        Case{QuestActionTypes::CraftItem,
             [this](const Quest&) { CraftWindow::OnCraftItem.Invoke(engine::DataLibrary::Current().FindAsset<Item>("Wood"), 1); },
             [](const Quest& q) { CraftWindow::OnCraftItem.Invoke(q.ItemToCraft.Get(), 5); }}}) {
    SCOPED_TRACE(engine::NameOf(c.type));
    StartQuest(First(c.type));
    EXPECT_EQ(quests->Data().CurrentQuestTotalCounter, 1);
    c.other(Current());
    EXPECT_TRUE(completed.empty());
    c.own(Current());
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(updates.back(), std::make_pair(1, 1));
  }
}

TEST_F(QuestSystemTest, APuzzleSolvedBeforeItsQuestCompletesItAtOnce) {
  auto* cables = engine::FindFirst<ConnectCablesMiniGame>(true);
  ASSERT_NE(cables, nullptr);
  // Puts the cables in their solved state before their quest is reached.
  cables->LoadOpenState();
  StartQuest(First(QuestActionTypes::ConnectCabels) - 1);
  completed.clear();
  quests->Load();
  QuestSystem::QuestSystemPlayerData data;
  // Only the quest number is set, the other fields keep their defaults, so the load begins this
  // quest afresh.
  data.CurrentQuestNumber = First(QuestActionTypes::ConnectCabels);
  world.Saves().Save(QuestSystem::QuestPlayerDataFilename, data);
  quests->Load();
  Seconds(1.1);
  EXPECT_EQ(completed.size(), 1u);
  // The quest completed without a report from the puzzle, and the game moved on by one.
  EXPECT_EQ(quests->Data().CurrentQuestNumber, First(QuestActionTypes::ConnectCabels) + 1);
}

TEST_F(QuestSystemTest, AfterTheLastQuestNothingStartsOrCounts) {
  // The size of the list is one past the last index and a legal number: it means the story is
  // finished.
  StartQuest(static_cast<int>(quests->QuestList().size()));
  EXPECT_EQ(quests->CurrentQuest(), nullptr);
  EXPECT_FALSE(quests->IsActive());
  EXPECT_TRUE(started.empty());
  CraftWindow::OnCraftItem.Invoke(engine::DataLibrary::Current().FindAsset<Item>("Torch"), 1);
  // Longer than the one-second pause before a next quest, so a late start would be noticed.
  Seconds(1.5);
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(completed.empty());
}

TEST_F(QuestSystemTest, StoredNumbersThatDoNotFitAreRefusedAndTheRecordKeptAside) {
  const int collect = First(QuestActionTypes::CollectQuestItems);
  // A stored record that does not fit, and the quest expected to run after it is loaded.
  struct Case {
    const char* name;
    std::string json;
    int number;  // the quest that then runs
  };
  const std::string n = std::to_string(collect);
  // A bad spot or counter keeps the quest and drops its progress, while a quest number outside the
  // list falls back to quest 0. In the first case 7 lies past the children of its holder, in the
  // second -2 lies below the -1 that means no spot.
  for (const Case& c : {
           Case{"a spot past its holder", R"({"CurrentQuestNumber": )" + n + R"(, "CurrentQuestPoints": [7, 0, 0]})",
                collect},
           Case{"a spot below -1", R"({"CurrentQuestNumber": )" + n + R"(, "CurrentQuestPoints": [-2]})", collect},
           Case{"a counter past its total",
                R"({"CurrentQuestNumber": )" + n + R"(, "CurrentQuestCounter": 3, "CurrentQuestTotalCounter": 2})",
                collect},
           Case{"a quest past the list", R"({"CurrentQuestNumber": 40})", 0},
           Case{"a negative quest", R"({"CurrentQuestNumber": -3})", 0},
       }) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path aside = world.Saves().PathOf(std::string(QuestSystem::QuestPlayerDataFilename) + ".damaged");
    // Removed before each case, so finding the file afterwards proves that this load put it there.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(aside);
    ASSERT_TRUE(world.Saves().SaveJson(QuestSystem::QuestPlayerDataFilename, c.json));
    quests->Load();
    Seconds(1.1);
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(quests->Data().CurrentQuestNumber, c.number);
    EXPECT_EQ(quests->Data().CurrentQuestCounter, 0);
    // Whatever was stored, a spot is -1 or a child's index afterwards.
    for (int spot : quests->Data().CurrentQuestPoints) EXPECT_GE(spot, -1);
  }
}

TEST_F(QuestSystemTest, RecordsOfOtherLengthsAreFittedToSixteenEntries) {
  const int collect = First(QuestActionTypes::CollectQuestItems);
  // One list is shorter than sixteen and the other longer. The short one keeps its true at index 0
  // and is filled up with false, the long one keeps its first entries, such as the 2 at index 1.
  std::string json = R"({"CurrentQuestNumber": )" + std::to_string(collect) +
                     R"(, "CurrentFinishedPoints": [true], "CurrentQuestPoints": [1, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1]})";
  ASSERT_TRUE(world.Saves().SaveJson(QuestSystem::QuestPlayerDataFilename, json));
  quests->Load();
  Seconds(1.1);
  EXPECT_EQ(quests->Data().CurrentQuestPoints[1], 2);
  EXPECT_TRUE(quests->Data().CurrentFinishedPoints[0]);
  EXPECT_FALSE(quests->Data().CurrentFinishedPoints[15]);
  EXPECT_FALSE(Current().QuestObjects.Items[0]->sceneObject().ActiveSelf()) << "a done item stays hidden";
}

TEST(QuestSystemDataTest, MoreThanSixteenPointsOrAPlainlyIncompleteQuestIsAnErrorAtLoad) {
  // Declared before the world that saves into it, so it is removed after the world is gone.
  testsupport::TempFolder folder;
  testsupport::GameWorld world({.saveFolder = folder.Path()});
  std::string points, types;
  // 17 is one more than the limit. All entries name the same child "p", so the references are good
  // and only their number is wrong.
  for (int i = 0; i < 17; ++i) {
    points += (i ? ", " : "") + std::string("\"p\"");
    types += (i ? ", " : "") + std::string("\"QuestPoint\"");
  }
  // The long list comes first, then three quests that have a type and nothing else.
  for (const std::string& quest :
       {R"({"Type": "Walk", "QuestPoints": {"Points": [)" + points + "], \"Types\": [" + types + "]}}",
        std::string(R"({"Type": "Walk"})"), std::string(R"({"Type": "CraftItem"})"),
        std::string(R"({"Type": "EnterCode"})")}) {
    SCOPED_TRACE(quest);
    // Wraps the quest in the smallest object that can hold it: a QuestSystem and the child its
    // points refer to.
    const nlohmann::json entry = nlohmann::json::parse(
        R"({"name": "Quests", "children": [{"id": "p", "name": "P"}], "components": [{"type": "QuestSystem", "fields": {"_quests": [)" +
        quest + "]}}]}");
    engine::ObjectBuilder builder(engine::DataLibrary::Current(), "test.json");
    builder.Add(entry, nullptr);
    builder.Run();
    EXPECT_TRUE(builder.Failed());
    // Each case has its own builder, and what it made is removed before the next case builds
    // another QuestSystem.
    builder.DestroyAll();
  }
}

}  // namespace
