#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/services/ServiceOperation.h"

namespace engine {

// Scripted answers of a fake service's asynchronous operation: each started
// operation takes the next scripted step (or the default) and completes on
// the main thread at the start of the next frame, or is held until the test
// resolves it.
template <class T>
class FakeOperationScript {
 public:
  struct Step {
    enum class Kind { Succeed, Fail, Hold };
    Kind kind = Kind::Succeed;
    T value{};
    std::string error;

    static Step Succeed(T value = T{}) { return {Kind::Succeed, std::move(value), {}}; }
    static Step Fail(std::string error) { return {Kind::Fail, T{}, std::move(error)}; }
    static Step Hold() { return {Kind::Hold, T{}, {}}; }
  };
  using Post = std::function<bool(std::function<void()>)>;

  void Push(Step step) { steps_.push_back(std::move(step)); }
  void SetDefault(Step step) { default_ = std::move(step); }
  int Started() const { return started_; }
  int HeldCount() const { return static_cast<int>(held_.size()); }

  OperationPtr<T> Start(const Post& post) {
    ++started_;
    auto op = std::make_shared<ServiceOperation<T>>();
    Step step = default_;
    if (!steps_.empty()) {
      step = std::move(steps_.front());
      steps_.pop_front();
    }
    if (step.kind == Step::Kind::Hold) {
      held_.push_back(op);
    } else {
      Complete(post, op, std::move(step));
    }
    return op;
  }

  // Completes the oldest held operation with `step` (Hold counts as
  // Succeed); false when none is held.
  bool Resolve(const Post& post, Step step) {
    if (held_.empty()) return false;
    OperationPtr<T> op = held_.front();
    held_.pop_front();
    if (step.kind == Step::Kind::Hold) step.kind = Step::Kind::Succeed;
    Complete(post, op, std::move(step));
    return true;
  }

 private:
  static void Complete(const Post& post, const OperationPtr<T>& op, Step step) {
    post([op, step = std::move(step)]() mutable {
      if (step.kind == Step::Kind::Fail) {
        op->Fail(step.error);
      } else {
        op->Succeed(std::move(step.value));
      }
    });
  }

  std::deque<Step> steps_;
  Step default_ = Step::Succeed();
  std::deque<OperationPtr<T>> held_;
  int started_ = 0;
};

}  // namespace engine
