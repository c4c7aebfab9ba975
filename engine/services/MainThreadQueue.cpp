/*
 * Moves work from any thread to the main thread through a locked inbox that the queue and its
 * posters share. Post adds a task, Drain takes the whole list and runs it, and OnShutdown closes
 * the inbox for good. Because posters share ownership of the inbox, they can outlive the queue and
 * simply have their posts refused.
 */
#include "engine/services/MainThreadQueue.h"

#include <cassert>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace detail {

struct MainThreadInbox {
  mutable std::mutex mutex;
  std::vector<std::function<void()>> tasks;
  bool closed = false;
};

}  // namespace detail

bool MainThreadPoster::Post(std::function<void()> task) const {
  if (inbox_ == nullptr || !task) return false;
  std::lock_guard lock(inbox_->mutex);
  // Checked under the same lock as the push, so no task can slip in after OnShutdown has emptied
  // the list.
  if (inbox_->closed) return false;
  inbox_->tasks.push_back(std::move(task));
  return true;
}

bool MainThreadPoster::Connected() const {
  if (inbox_ == nullptr) return false;
  std::lock_guard lock(inbox_->mutex);
  return !inbox_->closed;
}

// The constructing thread is recorded as the main thread, so the queue must be created there.
MainThreadQueue::MainThreadQueue()
    : inbox_(std::make_shared<detail::MainThreadInbox>()),
      mainThread_(std::this_thread::get_id()) {}

MainThreadQueue::~MainThreadQueue() {
  // Harmless after an earlier shutdown: the inbox is already closed and empty.
  OnShutdown();
}

MainThreadQueue& MainThreadQueue::Ensure(Engine& engine) {
  if (MainThreadQueue* queue = engine.GetModule<MainThreadQueue>()) return *queue;
  return engine.AddModule<MainThreadQueue>();
}

int MainThreadQueue::Drain() {
  assert(IsMainThread() && "the main-thread queue drains on the main thread only");
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(inbox_->mutex);
    // Taking the list under the lock and running it outside lets a task post without deadlocking.
    // If A and B are queued and A posts C, this call returns 2 and C waits for the next drain.
    batch.swap(inbox_->tasks);
  }
  int ran = 0;
  for (auto& task : batch) {
    // Counted before the call, so a task that throws is included.
    ++ran;
    try {
      task();
    } catch (const std::exception& e) {
      Log::Error(std::string("A main-thread task failed: ") + e.what());
    } catch (...) {
      Log::Error("A main-thread task failed with an unknown exception");
    }
  }
  return ran;
}

size_t MainThreadQueue::PendingCount() const {
  // Tasks already taken by a running Drain are not counted.
  std::lock_guard lock(inbox_->mutex);
  return inbox_->tasks.size();
}

void MainThreadQueue::OnShutdown() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(inbox_->mutex);
    inbox_->closed = true;
    dropped.swap(inbox_->tasks);
  }
  // `dropped` is destroyed here, outside the lock: a task's captures may
  // themselves post (and be refused).
}

}  // namespace engine
