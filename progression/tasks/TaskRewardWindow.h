#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: so far only the coin event the balance listens to exists
// (a task's coin reward); the view itself comes later.
class TaskRewardWindow : public engine::Component {
 public:
  static inline engine::Event<int> AddTaskRewardMoney;
};
