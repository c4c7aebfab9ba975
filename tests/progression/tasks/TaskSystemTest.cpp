/*
 * Checks how the task system counts game events towards the current task, when it offers the
 * reward and how it resumes from a saved record. StartTask writes a record and loads it, then the
 * tests raise the static events that gathering, crafting, hunting, walking and the clock would
 * raise. A reached count is acted on about a second later, which is why Seconds runs before the
 * window is checked. Hiding the window ends the wait for the reward and makes the next task
 * current.
 */
#include "progression/tasks/TaskSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/TimeSystem.h"
#include "inventory/craft/CraftWindow.h"
#include "player/compass/Compass.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "tests/progression/tasks/TaskWorld.h"
#include "tests/support/GameHours.h"
#include "world/breaking/BreakHandler.h"
#include "world/creatures/AnimalConfig.h"
#include "world/creatures/AnimalController.h"
#include "world/persistence/CollectableResource.h"

namespace {

using tasktest::TaskWorld;

class TaskSystemTest : public TaskWorld {
 protected:
  // The index of the first task of `type` in the scene's list.
  int First(TaskType type) {
    const auto& list = tasks->Tasks();
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].Type == type) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no task of kind " << engine::NameOf(type);
    return 0;
  }
  // One unit of what the current task counts, through the world's event.
  void CountOne(const Task& task) {
    switch (task.Type) {
      case TaskType::Collect:
        CollectableResource::OnCollectItem.Invoke(task.Item.Get(), 1);
        break;
      case TaskType::Mine:
        BreakHandler::OnGetResources.Invoke(task.Item.Get(), 1);
        break;
      case TaskType::Craft:
        CraftWindow::OnCraftItem.Invoke(task.Item.Get(), 1);
        break;
      case TaskType::Hunt:
        AnimalController::OnAnimalDeath.Invoke(task.Animal.Get());
        break;
      case TaskType::Moving:
        // A step 13.5 away from the target must count and one 14.2 away, in CountOther, must not,
        // so the two offsets enclose the reach the task allows. Changing that reach means changing
        // both.
        RigidbodyFirstPersonController::OnFootstep.Invoke(task.Target->Position() + engine::Vec3(13.5f, 0, 0));
        break;
      case TaskType::Live: {
        TimeSystem* clock = TimeSystem::Instance();
        // The clock must move before the event is raised: a Live task is measured by hours since
        // the start, and the event alone adds nothing, as CountOther shows.
        testsupport::SetHoursSinceStart(*clock, clock->GetHoursSinceStart() + 1);
        TimeSystem::NewHour.Invoke(clock->ActiveHour());
        break;
      }
    }
  }
  // What must not count for the task (another item, creature or a place too far).
  void CountOther(const Task& task) {
    switch (task.Type) {
      case TaskType::Collect:
      case TaskType::Mine:
      case TaskType::Craft: {
        // The item must differ from the task's own, so a Stone task gets Wood and any other gets
        // Stone. It is sent through all three item events.
        Item* other = Find(task.Item->Name() == "Stone" ? "Wood" : "Stone");
        CollectableResource::OnCollectItem.Invoke(other, 1);
        BreakHandler::OnGetResources.Invoke(other, 1);
        CraftWindow::OnCraftItem.Invoke(other, 1);
        break;
      }
      case TaskType::Hunt:
        AnimalController::OnAnimalDeath.Invoke(
            Find<AnimalConfig>(task.Animal->AnimalName == "Wolf" ? "Rabbit Config" : "Wolf Config"));
        break;
      case TaskType::Moving:
        RigidbodyFirstPersonController::OnFootstep.Invoke(task.Target->Position() + engine::Vec3(14.2f, 0, 0));
        break;
      case TaskType::Live:
        // The hour event comes without the clock having moved, so no hour has been survived and
        // the counter must stay at 0.
        TimeSystem::NewHour.Invoke(TimeSystem::Instance()->ActiveHour());
        break;
    }
  }
};

TEST_F(TaskSystemTest, EveryKindCountsItsOwnEventsAndOffersTheRewardASecondAfterTheLast) {
  for (TaskType type : {TaskType::Collect, TaskType::Mine, TaskType::Craft, TaskType::Hunt, TaskType::Live,
                        TaskType::Moving}) {
    SCOPED_TRACE(engine::NameOf(type));
    const int number = First(type);
    // Each round loads its own record, so the task that the previous round advanced to has no
    // influence.
    StartTask(number);
    const Task& task = *tasks->CurrentTask();
    ASSERT_EQ(task.Type, type);
    CountOther(task);
    EXPECT_EQ(tasks->Counter(), 0) << "what the task is not about does not count";
    for (int i = 0; i < task.Count; ++i) CountOne(task);
    EXPECT_EQ(tasks->Counter(), task.Count);
    EXPECT_FALSE(window->IsShown()) << "the check runs a second later";
    Seconds(1.2);
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(tasks->IsWaitingToGiveReward());
    EXPECT_EQ(window->TaskNumber(), number);
    window->Hide();
    EXPECT_FALSE(tasks->IsWaitingToGiveReward());
    EXPECT_EQ(tasks->TaskNumber(), number + 1) << "closing the window starts the next task";
  }
}

TEST_F(TaskSystemTest, ALiveTaskKeepsItsHoursAcrossAReload) {
  const int number = First(TaskType::Live);
  TimeSystem* clock = TimeSystem::Instance();
  testsupport::SetHoursSinceStart(*clock, 10);
  StartTask(number, 2);
  const int count = tasks->CurrentTask()->Count;
  // Two hours are already counted at hour 10, so count - 2 remain. With a count of 6, hour 13
  // gives 2 + 3 = 5, one short, and hour 14 below completes it. Losing the saved 2 would leave the
  // counter at 3 here.
  testsupport::SetHoursSinceStart(*clock, 10 + count - 2 - 1);
  TimeSystem::NewHour.Invoke(clock->ActiveHour());
  Seconds(1.2);
  EXPECT_EQ(tasks->Counter(), count - 1);
  EXPECT_FALSE(window->IsShown());
  testsupport::SetHoursSinceStart(*clock, 10 + count - 2);
  TimeSystem::NewHour.Invoke(clock->ActiveHour());
  Seconds(1.2);
  EXPECT_TRUE(window->IsShown()) << "the saved hours went on from where they were";
}

TEST_F(TaskSystemTest, ARestoredCounterAtOrPastItsTargetOffersTheRewardAtLoad) {
  for (int extra : {0, 3}) {
    SCOPED_TRACE(extra);
    const int number = First(TaskType::Moving);
    // No event is raised after the load, so the restored counter alone must bring up the window,
    // both exactly at the target and 3 past it.
    StartTask(number, tasks->Tasks()[static_cast<size_t>(number)].Count + extra);
    Seconds(1.2);
    EXPECT_TRUE(window->IsShown()) << "no task is stuck with a reached counter";
    window->Hide();
  }
}

TEST_F(TaskSystemTest, ATimeSkipStopsCountingAndHoldsTheRewardUntilItEnds) {
  StartTask(First(TaskType::Mine));
  const Task& mine = *tasks->CurrentTask();
  TimeSystem::OnStartSkipping.Invoke();
  // The whole count is sent at once, so if the skip did not block it the task would be finished
  // here.
  BreakHandler::OnGetResources.Invoke(mine.Item.Get(), mine.Count);
  EXPECT_EQ(tasks->Counter(), 0) << "not counted during a skip";
  TimeSystem::OnFinishSkipping.Invoke();
  BreakHandler::OnGetResources.Invoke(mine.Item.Get(), mine.Count);
  // The task has just reached its count, but this skip begins before the delayed check has run.
  // The three seconds that follow are well past that delay, so it is the skip that holds the
  // window back.
  TimeSystem::OnStartSkipping.Invoke();
  Seconds(3.0);
  EXPECT_FALSE(window->IsShown()) << "the reward waits for the skip's end";
  TimeSystem::OnFinishSkipping.Invoke();
  Seconds(1.2);
  EXPECT_TRUE(window->IsShown());
}

TEST_F(TaskSystemTest, ACraftCountsDuringItsOwnSkip) {
  StartTask(First(TaskType::Craft));
  TimeSystem::OnStartSkipping.Invoke();
  // Unlike mined resources, a crafted item arrives while a skip is running, so the rule that
  // ignores events during a skip must not cover crafts.
  CraftWindow::OnCraftItem.Invoke(tasks->CurrentTask()->Item.Get(), 1);
  EXPECT_EQ(tasks->Counter(), 1);
  TimeSystem::OnFinishSkipping.Invoke();
}

TEST_F(TaskSystemTest, AMovingTaskMarksItsTargetOnTheCompassUntilDone) {
  Compass* compass = engine::FindFirst<Compass>(true);
  ASSERT_NE(compass, nullptr);
  const int number = First(TaskType::Moving);
  StartTask(number);
  ASSERT_NE(tasks->CurrentMarker(), nullptr);
  EXPECT_EQ(tasks->CurrentMarker()->Target(), tasks->CurrentTask()->Target.Get());
  EXPECT_EQ(tasks->CurrentMarker()->Type(), MarkerTypes::QuestPoint);
  // This relies on the next task in the scene's list being of another kind, since a second Moving
  // task would put up a marker of its own.
  StartTask(number + 1);
  EXPECT_EQ(tasks->CurrentMarker(), nullptr);
  // The compass is searched too, because clearing the task system's pointer would not by itself
  // prove that the marker was removed.
  for (const Marker* m : compass->Markers()) EXPECT_NE(m->Target(), tasks->Tasks()[number].Target.Get());
}

TEST_F(TaskSystemTest, DamagedOrOutOfRangeRecordsAreRefusedAndStartFromTheFirstTask) {
  for (const char* text : {R"({"CurrentTaskNumber": -4, "CurrentTaskCounter": 2})",
                           R"({"CurrentTaskNumber": 20000, "CurrentTaskCounter": 0})",
                           R"({"CurrentTaskNumber": "x", "CurrentTaskCounter": -1})", "not json"}) {
    SCOPED_TRACE(text);
    // Starting from task 2 makes the reset visible: a refused record must lead to task 0, not
    // leave the old task current.
    StartTask(2, 0);
    ASSERT_TRUE(world.Saves().SaveJson(TaskSystem::TaskFilename, text));
    tasks->Load();
    Seconds(1.1);
    EXPECT_EQ(tasks->TaskNumber(), 0);
    EXPECT_GE(tasks->Counter(), 0);
    // The first record carries a counter of 2, so values from 0 to 2 are accepted, but the -1 of
    // the third record must not survive.
    EXPECT_LE(tasks->Counter(), 2);
  }
}

TEST_F(TaskSystemTest, AfterTheLastTaskNothingCounts) {
  // The list's size is one past the last index, the number reached by finishing the final task. It
  // must load as it is, unlike the 20000 refused above, and simply leave no current task.
  StartTask(static_cast<int>(tasks->Tasks().size()));
  EXPECT_EQ(tasks->CurrentTask(), nullptr);
  CollectableResource::OnCollectItem.Invoke(Find("Branch"), 5);
  Seconds(1.2);
  EXPECT_FALSE(window->IsShown());
}

}  // namespace
