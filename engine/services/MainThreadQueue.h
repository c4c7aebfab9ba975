#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

#include "engine/runtime/EngineModule.h"

namespace engine {

class Engine;

namespace detail {
struct MainThreadInbox;
}  // namespace detail

// A handle for posting work to the main thread. Copies may be handed to any
// thread; posting is thread-safe. Once the queue is gone (the engine shut
// down), posts are dropped and Post returns false.
class MainThreadPoster {
 public:
  MainThreadPoster() = default;
  bool Post(std::function<void()> task) const;
  bool Connected() const;

 private:
  friend class MainThreadQueue;
  explicit MainThreadPoster(std::shared_ptr<detail::MainThreadInbox> inbox)
      : inbox_(std::move(inbox)) {}
  std::shared_ptr<detail::MainThreadInbox> inbox_;
};

// Work handed to the main thread from anywhere (SDK callbacks, worker
// threads). Tasks run at the start of the next frame (OnFrameStart), in the
// order they were posted; a task posted while the queue drains runs in the
// following frame. Register it before the modules that post to it, so their
// frame hooks see this frame's deliveries.
//
// Errors: run time: a task that throws is logged and the rest still run; Post after shut-down gives
// false.
class MainThreadQueue : public EngineModule {
 public:
  MainThreadQueue();
  ~MainThreadQueue() override;

  // The engine's queue, added to it when it has none yet.
  static MainThreadQueue& Ensure(Engine& engine);

  MainThreadPoster Poster() const { return MainThreadPoster(inbox_); }
  bool Post(std::function<void()> task) const { return Poster().Post(std::move(task)); }

  // Runs the tasks posted before this call on the calling thread (which must
  // be the main thread). A task that throws is logged; the rest still run.
  // Returns how many ran.
  int Drain();
  size_t PendingCount() const;
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  void OnFrameStart() override { Drain(); }
  // Pending tasks are dropped and later posts refused: nothing runs while
  // the world is torn down.
  void OnShutdown() override;

 private:
  std::shared_ptr<detail::MainThreadInbox> inbox_;
  std::thread::id mainThread_;
};

}  // namespace engine
