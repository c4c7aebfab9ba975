#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "progression/tasks/TaskType.h"

class AnimalConfig;
class Item;

// What a finished task pays: Counts[i] of Items[i] for every i. An entry whose
// item is the reward window's money item pays coins instead.
struct TaskReward {
  std::vector<engine::Ref<::Item>> Items;
  std::vector<int> Counts;

  void Fields(engine::FieldVisitor& v);
};

// One side task of the task list: its kind, what it is about (the item of a
// collect, craft or mine task, the creature of a hunt, the place of a moving
// task), how many units, kills, hours or footsteps it needs, and its reward.
struct Task {
  TaskType Type = TaskType::Collect;
  engine::Ref<::Item> Item;
  engine::Ref<AnimalConfig> Animal;
  engine::Ref<engine::Transform> Target;
  int Count = 1;
  TaskReward Reward;

  void Fields(engine::FieldVisitor& v);
};
