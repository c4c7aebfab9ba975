#pragma once

#include <functional>
#include <memory>

#include "engine/services/MainThreadQueue.h"
#include "engine/services/ServiceOperation.h"

namespace engine {

// Base of every device service (advertising, analytics, notifications, store,
// haptics, links, the internet probe). A service may finish work on other
// threads; whatever it reports to game code it hands to the main thread
// through PostToMainThread, so game code only ever sees it there.
//
// Errors: run time: an operation that fails ends with its `error`, delivered on the main thread.
class Service {
 public:
  explicit Service(MainThreadPoster poster);
  virtual ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // Called by the Services module at the start of every frame (after the
  // main-thread queue ran) with the frame's real duration in seconds.
  virtual void OnFrame(float realSeconds) {}

 protected:
  // Runs `task` on the main thread at the start of a coming frame, unless
  // this service has been destroyed by then. Thread-safe.
  bool PostToMainThread(std::function<void()> task) const;
  const MainThreadPoster& Poster() const { return poster_; }
  // PostToMainThread as a callable (for helpers that post on a service's
  // behalf).
  std::function<bool(std::function<void()>)> PostFunction() const {
    return [this](std::function<void()> task) { return PostToMainThread(std::move(task)); };
  }
  // An operation that fails with `error` at the start of the next frame.
  template <class T>
  OperationPtr<T> FailLater(std::string error) const {
    auto op = std::make_shared<ServiceOperation<T>>();
    PostToMainThread([op, error = std::move(error)] { op->Fail(error); });
    return op;
  }

 private:
  MainThreadPoster poster_;
  std::shared_ptr<int> alive_;
  std::weak_ptr<int> guard_;
};

}  // namespace engine
