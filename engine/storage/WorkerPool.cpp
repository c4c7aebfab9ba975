/*
 * Runs queued tasks on a fixed set of threads, and splits indexed loops between those threads and
 * the caller. Loops share a ParallelRun, held by shared_ptr so that a helper starting late still
 * finds its counters alive after the caller has returned.
 */
#include "engine/storage/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

namespace engine {
namespace {

struct ParallelRun {
  explicit ParallelRun(size_t count, const std::function<void(size_t)>& job)
      : count(count), job(job) {}

  // Takes indexes until none are left. A helper that starts after the run is over takes none,
  // so it never touches `job` (which lives on the caller's stack).
  void Work() {
    for (;;) {
      size_t i = next.fetch_add(1);
      if (i >= count) return;
      try {
        job(i);
      } catch (...) {
        // The first exception is kept and the other indexes still run. A failed index counts as
        // done too, or the caller would wait forever.
        std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
      }
      if (done.fetch_add(1) + 1 == count) {
        // Taking the mutex keeps this notice from falling between the caller's check of done and
        // its sleep, where it would be lost.
        std::lock_guard lock(mutex);
        finished.notify_all();
      }
    }
  }

  const size_t count;
  const std::function<void(size_t)>& job;
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  std::exception_ptr failure;
};

}  // namespace

WorkerPool::WorkerPool(int helpers) {
  threads_.reserve(static_cast<size_t>(std::max(helpers, 0)));
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int WorkerPool::DefaultHelpers(int limit) {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count (0) is treated as 1 and gives no helpers. With a limit of 8, 4 cores
  // give 3 helpers and 16 give 7.
  return std::clamp(cores, 1, std::max(limit, 1)) - 1;
}

void WorkerPool::Loop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything queued has run
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();
  }
}

void WorkerPool::Post(std::function<void()> task) {
  // Without threads the task runs here, before Post returns.
  if (threads_.empty()) {
    task();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WorkerPool::ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  if (count == 0) return;
  auto run = std::make_shared<ParallelRun>(count, job);
  // The caller takes a share itself, so 3 jobs need at most 2 helpers. It can also finish the loop
  // alone when the helpers are busy.
  const size_t helpers = std::min(threads_.size(), count - 1);
  if (helpers > 0) {
    {
      std::lock_guard lock(mutex_);
      for (size_t i = 0; i < helpers; ++i) queue_.push_back([run] { run->Work(); });
    }
    wake_.notify_all();
  }
  run->Work();
  {
    std::unique_lock lock(run->mutex);
    run->finished.wait(lock, [&] { return run->done.load() == count; });
  }
  if (run->failure) std::rethrow_exception(run->failure);
}

}  // namespace engine
