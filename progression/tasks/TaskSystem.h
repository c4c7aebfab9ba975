#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/storage/RecordRange.h"
#include "progression/tasks/Task.h"

namespace engine {
class FieldContext;
}

class AnimalConfig;
class Compass;
class Item;
class Marker;
class TaskPanel;
class TaskRewardWindow;

// The side tasks of the game scene, one current at a time, in list order.
// The world's events advance the current task's counter (pick-ups, breaking
// drops, crafts, kills, game hours, footsteps near a place); once the counter
// reaches the task's Count the reward window offers the reward, and closing it
// starts the next task. Inactive during the tutorial and during time skips
// (crafts still count then: a craft runs its own skip).
//
// Saved under "TaskSystem": the current task's number and counter, and the
// coins of a claimed reward still waiting for the balance to take them.
class TaskSystem : public SingletonBehaviour<TaskSystem>, public IEventable, public ITutoriable {
 public:
  struct TaskSystemData {
    // The list holds far fewer tasks; a larger stored number is damage.
    static constexpr int kMaxTaskNumber = 10000;
    static constexpr int kMaxCounter = 1000000000;

    int CurrentTaskNumber = 0;
    int CurrentTaskCounter = 0;
    // Coins claimed but not yet added to the balance (its one-second pause
    // between additions refused them); paid as soon as it allows.
    int PendingRewardMoney = 0;

    template <class V>
    static void Fields(V& v) {
      v("CurrentTaskNumber", &TaskSystemData::CurrentTaskNumber, engine::record::Range{0, kMaxTaskNumber});
      v("CurrentTaskCounter", &TaskSystemData::CurrentTaskCounter, engine::record::Range{0, kMaxCounter});
      v("PendingRewardMoney", &TaskSystemData::PendingRewardMoney, engine::record::Range{0, kMaxCounter});
    }
  };

  // A task's reward was reached: its number and its kind's name ("Collect").
  static inline engine::Event<int, std::string> OnQuestComplete;

  static constexpr const char* TaskFilename = "TaskSystem";
  // Compared with the squared distance in m² (a radius of about 14.1 m).
  static constexpr float TargetDistance = 200.0f;
  static constexpr float InitialTaskDelay = 1.0f;

  int TaskNumber() const { return taskData_.CurrentTaskNumber; }
  // Counting is on: not stopped by a time skip or the tutorial, in a game scene.
  bool IsActive() const;
  const std::vector<Task>& Tasks() const { return tasks_; }
  // The task being counted (null before the first start and after the last task).
  const Task* CurrentTask() const { return currentTask_; }
  int Counter() const { return counter_; }
  bool IsWaitingToGiveReward() const { return isWaitingToGiveReward_; }
  const TaskSystemData& Data() const { return taskData_; }
  Marker* CurrentMarker() const { return currentMarker_; }

  // Reads the record (a fresh one when there is none) and starts the current
  // task a second later.
  virtual void Load();
  // Writes the record.
  virtual void Save();
  // Starts the current task (only while active).
  void InitTaskSystem();

  // Coins of a claimed reward: kept in the record until the balance takes
  // them, retried after the balance's pause between additions.
  void AddRewardMoney(int coins);
  void TryToPayRewardMoney();

  // The world's events.
  void OnMine(Item* item, int count);
  void OnCollect(Item* item, int count);
  void OnNewHour(int hour);
  void OnCraftItem(Item* item, int count);
  void OnCloseWindow();
  void OnMoving(engine::Vec3 position);
  // A creature of `config` died (the creatures' death event).
  void OnAnimalDeath(AnimalConfig* config);
  void OnStartSkipping();
  void OnFinishSkipping();

  void CheckTask();
  void TryToGiveReward();

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;
  void Start() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("InitTaskSystem", &TaskSystem::InitTaskSystem);
    c.Add("CheckTask", &TaskSystem::CheckTask);
    c.Add("TryToGiveReward", &TaskSystem::TryToGiveReward);
    c.Add("TryToPayRewardMoney", &TaskSystem::TryToPayRewardMoney);
  }

 private:
  // One counting step: the panel shows the counter and the check follows a
  // second later.
  void Counted(bool scheduleCheck = true);
  void RemoveMarker();
  // Hands the pending coins to the balance when its pause allows, else tries
  // again once it does; `saveAfter` stores the game after paying.
  void PayRewardMoney(bool saveAfter);
  TaskPanel* Panel() const;
  TaskRewardWindow* RewardWindow() const;

  std::vector<Task> tasks_;
  engine::Ref<TaskPanel> taskPanel_;
  TaskSystemData taskData_;
  engine::Ref<TaskRewardWindow> rewardWindow_;
  Marker* currentMarker_ = nullptr;
  engine::Ref<Compass> compass_;
  const Task* currentTask_ = nullptr;
  int startHour_ = 0;
  int counter_ = 0;
  bool isTaskSystemActive_ = true;
  bool isWaitingToGiveReward_ = false;
  bool eventsSet_ = false;
};
