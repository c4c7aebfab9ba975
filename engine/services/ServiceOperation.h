#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

// An asynchronous request to a device service (a store review flow, an update
// check). It is completed on the main thread only, so game code can wait for
// it in a routine (co_await WaitUntilDone(op)) or add a completion handler.
// T is std::monostate for operations without a result.
//
// Errors: run time: a request that cannot be done ends Failed() with its Error().
template <class T>
class ServiceOperation {
 public:
  using Handler = std::function<void(const ServiceOperation&)>;

  bool IsDone() const { return state_ != State::Pending; }
  bool Succeeded() const { return state_ == State::Succeeded; }
  bool Failed() const { return state_ == State::Failed; }
  // Why it failed (empty unless Failed()).
  const std::string& Error() const { return error_; }
  // The result (valid once Succeeded()).
  const T& Result() const {
    assert(Succeeded());
    return result_;
  }

  // Runs when the operation completes (at once if it already has).
  void OnDone(Handler handler) {
    if (IsDone()) {
      handler(*this);
    } else {
      handlers_.push_back(std::move(handler));
    }
  }

  // Completion, by the service, on the main thread. Completing twice is
  // ignored.
  void Succeed(T result = T{}) {
    if (IsDone()) return;
    result_ = std::move(result);
    state_ = State::Succeeded;
    RunHandlers();
  }
  void Fail(std::string error) {
    if (IsDone()) return;
    error_ = error.empty() ? std::string("failed") : std::move(error);
    state_ = State::Failed;
    RunHandlers();
  }

 private:
  enum class State { Pending, Succeeded, Failed };

  void RunHandlers() {
    std::vector<Handler> handlers;
    handlers.swap(handlers_);
    for (auto& h : handlers) h(*this);
  }

  State state_ = State::Pending;
  T result_{};
  std::string error_;
  std::vector<Handler> handlers_;
};

template <class T>
using OperationPtr = std::shared_ptr<ServiceOperation<T>>;

// In a routine: resume on the first frame on which `op` is done.
//   auto request = review.RequestReviewFlow();
//   co_await engine::WaitUntilDone(request);
// (Prefer this to a lambda written inside the co_await expression: GCC 12
// destroys a lambda temporary there twice, which breaks captured shared
// pointers; a lambda made in this plain function is not affected.)
template <class T>
detail::WaitAwaiter WaitUntilDone(const OperationPtr<T>& op) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Until;
  wait.test = [op] { return op->IsDone(); };
  return {std::move(wait)};
}

}  // namespace engine
