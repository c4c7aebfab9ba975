/*
 * Counts progress on one task at a time and pays out when its target is met. Load reads the
 * record, and after a delay InitTaskSystem points currentTask_ into tasks_ and restores counter_.
 * World events move counter_ and go through Counted, which refreshes the panel and can queue
 * CheckTask; that marks the reward as due, and TryToGiveReward opens the window. Closing the
 * window leads to OnCloseWindow, which steps the record to the next number and runs InitTaskSystem
 * again. isWaitingToGiveReward_ covers the whole span from CheckTask to that close. Claimed coins
 * travel separately, through PendingRewardMoney and PayRewardMoney.
 */
#include "progression/tasks/TaskSystem.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/Record.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/items/Item.h"
#include "player/compass/Compass.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "progression/tasks/TaskPanel.h"
#include "progression/tasks/TaskRewardWindow.h"
#include "world/breaking/BreakHandler.h"
#include "world/creatures/AnimalConfig.h"
#include "world/creatures/AnimalController.h"
#include "world/persistence/CollectableResource.h"

void TaskReward::Fields(engine::FieldVisitor& v) {
  v.Field("Items", Items);
  v.Field("Counts", Counts);
}

void Task::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("Item", Item);
  v.Field("Animal", Animal);
  v.Field("Target", Target);
  v.Field("Count", Count);
  v.Field("Reward", Reward);
}

void TaskSystem::Fields(engine::FieldVisitor& v) { v.Field("_tasks", tasks_); }

void TaskSystem::OnFieldsSet(engine::FieldContext& ctx) {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    const Task& t = tasks_[i];
    const std::string at = "_tasks[" + std::to_string(i) + "]";
    // A Count of 0 would already be met by a fresh counter of 0, so InitTaskSystem would queue the
    // payout without the player doing anything.
    if (t.Count < 1) ctx.ErrorAt(at, "Count is 1 or more");
    switch (t.Type) {
      case TaskType::Collect:
      case TaskType::Craft:
      case TaskType::Mine:
        if (!t.Item) ctx.ErrorAt(at, "a " + engine::NameOf(t.Type) + " task names its Item");
        break;
      case TaskType::Hunt:
        if (!t.Animal) ctx.ErrorAt(at, "a Hunt task names its Animal");
        break;
      case TaskType::Moving:
        if (!t.Target) ctx.ErrorAt(at, "a Moving task names its Target");
        break;
      case TaskType::Live:
        break;
    }
    if (t.Reward.Items.size() != t.Reward.Counts.size()) {
      ctx.ErrorAt(at, "the reward's Items and Counts are of one length");
    }
    for (size_t k = 0; k < t.Reward.Items.size(); ++k) {
      if (!t.Reward.Items[k]) ctx.ErrorAt(at, "reward item " + std::to_string(k) + " is missing");
    }
    for (int count : t.Reward.Counts) {
      if (count < 1) ctx.ErrorAt(at, "a reward count is 1 or more");
    }
  }
}

bool TaskSystem::IsActive() const {
  const GameController* game = GameController::Instance();
  // The flag follows the skip and tutorial callbacks, while IsTutorial is read from the game on
  // every call; either one stops counting, and so does a scene without a GameController.
  return isTaskSystemActive_ && game != nullptr && !game->IsTutorial;
}

void TaskSystem::Start() {
  taskPanel_ = engine::FindFirst<TaskPanel>(true);
  rewardWindow_ = engine::FindFirst<TaskRewardWindow>(true);
  compass_ = engine::FindFirst<Compass>(true);
}

TaskPanel* TaskSystem::Panel() const { return taskPanel_.Get(); }
TaskRewardWindow* TaskSystem::RewardWindow() const { return rewardWindow_.Get(); }

// ---------------------------------------------------------------------------
// Record

void TaskSystem::Load() {
  engine::SaveStore& store = engine::Storage::Current().Saves();
  taskData_ = store.Exists(TaskFilename) ? store.Load<TaskSystemData>(TaskFilename, TaskSystemData{})
                                         : TaskSystemData{};
  CallLater("InitTaskSystem", InitialTaskDelay);
}

void TaskSystem::Save() {
  // A reward on offer keeps its reached counter in the record, so a game
  // left with the reward window open offers it again when loaded.
  const int reached = currentTask_ != nullptr ? currentTask_->Count : counter_;
  // TryToGiveReward zeroes counter_ before the window opens. For a task with Count 5 the max still
  // stores 5, and after loading InitTaskSystem finds 5 >= 5 and queues the check again.
  taskData_.CurrentTaskCounter = isWaitingToGiveReward_ ? std::max(counter_, reached) : counter_;
  engine::Storage::Current().Saves().Save(TaskFilename, taskData_);
}

// ---------------------------------------------------------------------------
// The current task

void TaskSystem::InitTaskSystem() {
  if (!IsActive()) return;
  // Leftover coins are paid before the end-of-list test, so the reward of the last task still
  // reaches the balance when no task remains.
  if (taskData_.PendingRewardMoney > 0) TryToPayRewardMoney();
  // Numbers start at 0: with three tasks, number 3 means all are done. The null currentTask_ then
  // makes the event handlers ignore what they receive.
  if (taskData_.CurrentTaskNumber >= static_cast<int>(tasks_.size())) {
    currentTask_ = nullptr;
    engine::Log::Warning("All tasks completed");
    return;
  }
  // This is a pointer into the vector's storage, so tasks_ must not grow, shrink or be reassigned
  // while a task is current.
  currentTask_ = &tasks_[static_cast<size_t>(taskData_.CurrentTaskNumber)];
  counter_ = taskData_.CurrentTaskCounter;
  if (TaskPanel* panel = Panel()) {
    panel->Init(*currentTask_);
    if (counter_ > 0) panel->UpdateTask(counter_, *currentTask_);
  }
  // InitTaskSystem can run again for the same task after another Load, so the old marker goes
  // before a new one is made.
  RemoveMarker();
  if (currentTask_->Type == TaskType::Live) {
    const TimeSystem* clock = TimeSystem::Instance();
    // Dating the start back by the saved counter keeps hours already lived. At clock hour 50 with
    // 3 hours counted, the start is 47, and at hour 52 OnNewHour gets 52 - 47 = 5.
    startHour_ = (clock != nullptr ? clock->GetHoursSinceStart() : 0) - counter_;
  }
  if (currentTask_->Type == TaskType::Moving) {
    engine::Transform* target = currentTask_->Target.Get();
    if (Compass* compass = compass_.Get(); compass != nullptr && target != nullptr) {
      currentMarker_ = compass->CreateMarker(MarkerTypes::QuestPoint, target);
    }
  }
  // A counter restored at or past its target still pays out.
  if (counter_ >= currentTask_->Count) CallLater("CheckTask", InitialTaskDelay);
}

void TaskSystem::RemoveMarker() {
  if (currentMarker_ == nullptr) return;
  if (Compass* compass = compass_.Get()) compass->DeleteQuestMarker(currentMarker_);
  // The pointer is dropped even when the compass is gone, so a stale marker is never handed to
  // DeleteQuestMarker later.
  currentMarker_ = nullptr;
}

void TaskSystem::Counted(bool scheduleCheck) {
  if (currentTask_ == nullptr) return;
  if (TaskPanel* panel = Panel()) panel->UpdateTask(counter_, *currentTask_);
  // The check compares counter_ with Count again when it runs, so queueing it after a step that
  // falls short of the target does no harm.
  if (scheduleCheck) CallLater("CheckTask", 1.0f);
}

void TaskSystem::OnMine(Item* item, int count) {
  if (!IsActive() || currentTask_ == nullptr || currentTask_->Type != TaskType::Mine) return;
  // Items are matched by identity, not by name or kind: the event must carry the very Item object
  // the task refers to.
  if (item == nullptr || item != currentTask_->Item.Get()) return;
  counter_ += count;
  Counted();
}

void TaskSystem::OnCollect(Item* item, int count) {
  if (!IsActive() || currentTask_ == nullptr || currentTask_->Type != TaskType::Collect) return;
  if (item == nullptr || item != currentTask_->Item.Get()) return;
  counter_ += count;
  Counted();
}

void TaskSystem::OnCraftItem(Item* item, int count) {
  // A craft runs its own time skip, which alone does not stop the count.
  const GameController* game = GameController::Instance();
  if (game == nullptr || game->IsTutorial) return;
  if (currentTask_ == nullptr || currentTask_->Type != TaskType::Craft) return;
  if (item == nullptr || item != currentTask_->Item.Get()) return;
  counter_ += count;
  // This queues the check even in the middle of a skip. CheckTask may then mark the reward as due,
  // and TryToGiveReward holds the window back until the skip ends.
  Counted();
}

void TaskSystem::OnAnimalDeath(AnimalConfig* config) {
  if (!IsActive() || currentTask_ == nullptr || currentTask_->Type != TaskType::Hunt) return;
  if (config == nullptr || config != currentTask_->Animal.Get()) return;
  counter_ += 1;
  Counted();
}

void TaskSystem::OnNewHour(int hour) {
  if (currentTask_ == nullptr || currentTask_->Type != TaskType::Live) return;
  const TimeSystem* clock = TimeSystem::Instance();
  if (clock == nullptr) return;
  // The counter is recomputed from the clock rather than raised by one, so a jump of several hours
  // is counted in full even if fewer events arrive. The lower bound of 0 covers a clock that reads
  // earlier than startHour_.
  counter_ = std::max(0, clock->GetHoursSinceStart() - startHour_);
  // Hours passed during a skip are counted and shown, but their check is left to OnFinishSkipping.
  Counted(IsActive());
}

void TaskSystem::OnMoving(engine::Vec3 position) {
  if (!IsActive() || currentTask_ == nullptr || currentTask_->Type != TaskType::Moving) return;
  const engine::Transform* target = currentTask_->Target.Get();
  if (target == nullptr) return;
  const engine::Vec3 d = position - target->Position();
  // Squared lengths are compared, which avoids a square root, and height counts too. An offset of
  // (10, 0, 9) gives 181 and counts as one step; (10, 0, 10) gives exactly 200 and does not.
  if (glm::dot(d, d) >= TargetDistance) return;
  counter_ += 1;
  Counted();
}

void TaskSystem::OnStartSkipping() { isTaskSystemActive_ = false; }
void TaskSystem::OnFinishSkipping() {
  isTaskSystemActive_ = true;
  // Hours lived during a sleep reach the target without a check of their own.
  if (currentTask_ != nullptr && !isWaitingToGiveReward_ && counter_ >= currentTask_->Count) {
    CallLater("CheckTask", 1.0f);
  }
}

// ---------------------------------------------------------------------------
// Completion and reward

void TaskSystem::CheckTask() {
  // Several checks may be queued by quick successive events. The first to find the target met sets
  // the flag, and the later ones stop here.
  if (currentTask_ == nullptr || isWaitingToGiveReward_) return;
  if (counter_ < currentTask_->Count) return;
  isWaitingToGiveReward_ = true;
  TryToGiveReward();
}

void TaskSystem::TryToGiveReward() {
  if (!isTaskSystemActive_) {
    // While a skip or the tutorial holds the system, the method queues itself again each second;
    // the reward stays marked as due in the meantime.
    CallLater("TryToGiveReward", 1.0f);
    return;
  }
  if (!isWaitingToGiveReward_ || currentTask_ == nullptr) return;
  // From here until the window closes counter_ no longer shows that the target was met; Save
  // relies on isWaitingToGiveReward_ for that.
  counter_ = 0;
  if (TaskPanel* panel = Panel()) panel->ClearData();
  OnQuestComplete.Invoke(taskData_.CurrentTaskNumber, engine::NameOf(currentTask_->Type));
  if (TaskRewardWindow* window = RewardWindow()) {
    window->Init(currentTask_->Reward, taskData_.CurrentTaskNumber);
  } else {
    engine::Log::Error("The task reward cannot be offered: the scene has no task reward window");
  }
}

void TaskSystem::OnCloseWindow() {
  // A close that answers no pending reward must not advance the list, or a task would be passed
  // over.
  if (!isWaitingToGiveReward_) return;
  counter_ = 0;
  // InitTaskSystem copies this field into counter_, so the record has to be reset and its number
  // advanced before that call; otherwise the next task would start with old progress.
  taskData_.CurrentTaskCounter = 0;
  taskData_.CurrentTaskNumber += 1;
  isWaitingToGiveReward_ = false;
  RemoveMarker();
  InitTaskSystem();
}

void TaskSystem::AddRewardMoney(int coins) {
  if (coins <= 0) return;
  // New coins join those still waiting. The cap keeps the sum within the range the record
  // declares: 999,999,990 waiting plus 20 is held as 1,000,000,000.
  taskData_.PendingRewardMoney = std::min(TaskSystemData::kMaxCounter, taskData_.PendingRewardMoney + coins);
  // The claim's own full save follows at once.
  PayRewardMoney(false);
}

void TaskSystem::TryToPayRewardMoney() { PayRewardMoney(true); }

void TaskSystem::PayRewardMoney(bool saveAfter) {
  if (taskData_.PendingRewardMoney <= 0) return;
  const SaveSystem* saves = SaveSystem::Instance();
  const float wait = saves != nullptr ? saves->SecondsUntilMoneyAccepted() : 0.0f;
  // One queued retry is enough, since it pays whatever sum is pending by then. With 0.4 seconds
  // left it runs after 0.45, just past the pause.
  if (wait > 0.0f) {
    // Paid once the balance takes additions again (and saved then).
    if (!IsCallPending("TryToPayRewardMoney")) CallLater("TryToPayRewardMoney", wait + 0.05f);
    return;
  }
  const int coins = taskData_.PendingRewardMoney;
  // The pending amount is cleared before the event goes out, so a listener that saves the game or
  // comes back into this method does not see the same coins as still owed.
  taskData_.PendingRewardMoney = 0;
  TaskRewardWindow::AddTaskRewardMoney.Invoke(coins);
  // Coins paid after the claim's own save are stored at once as well.
  if (saveAfter) {
    if (SaveSystem* save = SaveSystem::Instance()) save->Save(false);
  }
}

// ---------------------------------------------------------------------------
// Events and the tutorial

void TaskSystem::SetEvents() {
  // The flag makes repeated calls harmless; a second subscription could count each pick-up or kill
  // twice.
  if (eventsSet_) return;
  eventsSet_ = true;
  BreakHandler::OnGetResources.Add(this, &TaskSystem::OnMine);
  CollectableResource::OnCollectItem.Add(this, &TaskSystem::OnCollect);
  TimeSystem::NewHour.Add(this, &TaskSystem::OnNewHour);
  CraftWindow::OnCraftItem.Add(this, &TaskSystem::OnCraftItem);
  TaskRewardWindow::OnCloseWindow.Add(this, &TaskSystem::OnCloseWindow);
  RigidbodyFirstPersonController::OnFootstep.Add(this, &TaskSystem::OnMoving);
  TimeSystem::OnStartSkipping.Add(this, &TaskSystem::OnStartSkipping);
  TimeSystem::OnFinishSkipping.Add(this, &TaskSystem::OnFinishSkipping);
  AnimalController::OnAnimalDeath.Add(this, &TaskSystem::OnAnimalDeath);
}

void TaskSystem::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  // The list mirrors SetEvents. The events are static and outlive this object, so an entry added
  // there needs its removal here too.
  BreakHandler::OnGetResources.Remove(this, &TaskSystem::OnMine);
  CollectableResource::OnCollectItem.Remove(this, &TaskSystem::OnCollect);
  TimeSystem::NewHour.Remove(this, &TaskSystem::OnNewHour);
  CraftWindow::OnCraftItem.Remove(this, &TaskSystem::OnCraftItem);
  TaskRewardWindow::OnCloseWindow.Remove(this, &TaskSystem::OnCloseWindow);
  RigidbodyFirstPersonController::OnFootstep.Remove(this, &TaskSystem::OnMoving);
  TimeSystem::OnStartSkipping.Remove(this, &TaskSystem::OnStartSkipping);
  TimeSystem::OnFinishSkipping.Remove(this, &TaskSystem::OnFinishSkipping);
  AnimalController::OnAnimalDeath.Remove(this, &TaskSystem::OnAnimalDeath);
}

void TaskSystem::OnStartTutorial() { isTaskSystemActive_ = false; }

void TaskSystem::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) {
  isTaskSystemActive_ = false;
}

void TaskSystem::OnFinishTutorial() {
  // The flag is raised before Load because the InitTaskSystem it queues gives up when the system
  // is inactive.
  isTaskSystemActive_ = true;
  Load();
}
