#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Component;

// Runs routines: each started routine steps once per frame, or when its wait
// has elapsed, in the order the routines were started (FIFO).
//
// Errors: run time: a routine that throws ends with an error logged; the others go on.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step now; returns an empty handle when the routine ended
  // in that step.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(uint64_t id);
  void StopAllOf(Component& owner);
  bool IsRunning(uint64_t id) const;
  int RunningCount() const { return static_cast<int>(running_.size()); }

  // The clock of the current frame (set as the frame begins).
  void SetClock(long long frame, double time, double unscaledTime);
  // The frame's routine phase.
  void StepDue();
  void Clear();

 private:
  struct Task {
    uint64_t id = 0;
    Routine::Handle root;
    Ref<Component> owner;
    Component* ownerRaw = nullptr;
    long long suspendedFrame = 0;
    double until = 0.0;
    bool stopped = false;
    bool running = false;  // inside a step right now
  };

  // Resumes the innermost routine of the task; false when the task is over.
  bool Step(Task& task);
  void ArmWait(Task& task, long long frame, double time, double unscaledTime);
  bool Due(Task& task, long long frame, double time, double unscaledTime) const;
  static void DestroyChain(Routine::Handle root);
  static Routine::Handle Leaf(Routine::Handle root);
  void Finish(Task& task);
  void Compact();

  std::vector<std::unique_ptr<Task>> tasks_;  // start order
  std::unordered_map<uint64_t, Task*> running_;
  uint64_t nextId_ = 0;
  long long frame_ = 0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  bool needsCompact_ = false;
};

}  // namespace engine
