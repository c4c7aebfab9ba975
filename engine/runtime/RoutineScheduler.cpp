/*
 * Runs component routines and tears down their coroutine frames. Start takes over a coroutine,
 * runs its first step and arms its wait; StepDue later tests the waits, resumes what is due, then
 * re-arms or finishes it. Both arming and testing use the values last given to SetClock, so that
 * call comes before StepDue in a frame. Finishing destroys the frames but leaves the task's entry
 * in place until Compact, which keeps indices valid during the loop.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Follows the child links to the routine that is really suspended. If A awaits B and B awaits C,
// this gives C; resuming A directly would wake it before its child had ended.
Routine::Handle RoutineScheduler::Leaf(Routine::Handle root) {
  Routine::Handle h = root;
  while (h.promise().child) h = h.promise().child;
  return h;
}

void RoutineScheduler::DestroyChain(Routine::Handle root) {
  // Innermost first: a parent's frame still names its child.
  std::vector<Routine::Handle> chain;
  for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) return {};
  auto task = std::make_unique<Task>();
  // Ids start at 1, because 0 marks an empty handle.
  task->id = ++nextId_;
  task->root = root;
  task->owner = Ref<Component>(&owner);
  task->ownerRaw = &owner;
  // The task lives on the heap, so this pointer survives growth of tasks_ when the first step
  // starts further routines.
  Task* raw = task.get();
  tasks_.push_back(std::move(task));
  running_[raw->id] = raw;
  ++owner.routineCount_;
  const uint64_t id = raw->id;
  if (!Step(*raw)) {
    Finish(*raw);
    return {};
  }
  ArmWait(*raw, frame_, time_, unscaledTime_);
  return RoutineHandle(id);
}

bool RoutineScheduler::Step(Task& task) {
  task.running = true;
  // One resume can run several routines: a child that ends passes control to its parent, which
  // continues within this same call.
  Leaf(task.root).resume();
  task.running = false;
  if (task.stopped) return false;
  if (task.root.done()) {
    // An error in a nested routine is rethrown in its parent, so it gets here only if no routine
    // in the chain caught it.
    if (auto error = task.root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended with an error: ") + e.what());
      } catch (...) {
        Log::Error("Routine ended with an unknown error");
      }
    }
    return false;
  }
  return true;
}

void RoutineScheduler::ArmWait(Task& task, long long frame, double time, double unscaledTime) {
  task.suspendedFrame = frame;
  // Looked up again after each step, since the step may have entered or left a nested routine.
  RoutineWait& w = Leaf(task.root).promise().wait;
  // Wait(0.5f) armed at time 2.0 gives 2.5: a frame at 2.48 leaves the routine suspended, one at
  // 2.51 resumes it.
  if (w.kind == RoutineWait::Kind::Seconds) task.until = time + static_cast<double>(w.seconds);
  if (w.kind == RoutineWait::Kind::RealSeconds) {
    task.until = unscaledTime + static_cast<double>(w.seconds);
  }
}

bool RoutineScheduler::Due(Task& task, long long frame, double time, double unscaledTime) const {
  // Holds back even an elapsed wait until a later frame, so Wait(0) cannot resume in the frame
  // that armed it.
  if (frame <= task.suspendedFrame) return false;
  const RoutineWait& w = Leaf(task.root).promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return time >= task.until;
    case RoutineWait::Kind::RealSeconds: return unscaledTime >= task.until;
    // An empty test counts as due, as calling an empty std::function would throw.
    case RoutineWait::Kind::Until: return !w.test || w.test();
    case RoutineWait::Kind::While: return !w.test || !w.test();
    case RoutineWait::Kind::Child: return true;  // not reached: the leaf is never a parent
  }
  return true;
}

void RoutineScheduler::Finish(Task& task) {
  if (task.root) {
    DestroyChain(task.root);
    task.root = {};
  }
  running_.erase(task.id);
  if (task.ownerRaw) --task.ownerRaw->routineCount_;
  // Cleared so that StopAllOf no longer matches this task.
  task.ownerRaw = nullptr;
  task.stopped = true;
  needsCompact_ = true;
}

void RoutineScheduler::Stop(uint64_t id) {
  auto it = running_.find(id);
  if (it == running_.end()) return;
  Task& task = *it->second;
  if (task.running) {
    // Stopped from inside its own step: the frame is torn down once the step
    // returns.
    task.stopped = true;
    // Step sees the flag and returns false, and its caller then calls Finish.
    return;
  }
  Finish(task);
}

void RoutineScheduler::StopAllOf(Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& t : tasks_) {
    // Stop leaves tasks_ itself unchanged, so the loop's iterators stay valid.
    if (t->ownerRaw == &owner && t->root) Stop(t->id);
  }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  auto it = running_.find(id);
  // A routine that stopped itself stays in running_ until its step returns, hence the second test.
  return it != running_.end() && !it->second->stopped;
}

void RoutineScheduler::SetClock(long long frame, double time, double unscaledTime) {
  frame_ = frame;
  time_ = time;
  unscaledTime_ = unscaledTime;
}

void RoutineScheduler::StepDue() {
  const long long frame = frame_;
  const double time = time_;
  const double unscaledTime = unscaledTime_;
  // Routines started during this phase have run their first step already and
  // wait for a later frame.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task* task = tasks_[i].get();
    if (task->stopped || !task->root) continue;
    if (!task->owner) {  // owner destroyed or being destroyed
      Finish(*task);
      continue;
    }
    if (!Due(*task, frame, time, unscaledTime)) continue;
    if (!Step(*task)) {
      Finish(*task);
      continue;
    }
    ArmWait(*task, frame, time, unscaledTime);
  }
  if (needsCompact_) Compact();
}

void RoutineScheduler::Compact() {
  // A task still inside its step is kept, because Step holds a reference to it.
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->stopped && !t->running; });
  needsCompact_ = false;
}

void RoutineScheduler::Clear() {
  for (auto& t : tasks_) {
    if (!t->stopped) Finish(*t);
  }
  tasks_.clear();
  running_.clear();
}

}  // namespace engine
