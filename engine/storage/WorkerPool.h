#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few helper threads for work that can run side by side (encrypting and writing a batch of
// save records). The thread that hands out the work takes part in it.
//
// Errors: an exception from a job (a programmer's mistake) is rethrown by ParallelFor.
class WorkerPool {
 public:
  // `helpers` threads besides the caller; 0 runs everything on the caller.
  explicit WorkerPool(int helpers);
  // Finishes what is queued, then joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs job(0) .. job(count - 1) on the helpers and the calling thread and returns when all
  // have finished. An exception from a job is rethrown here (the first one, after the rest).
  void ParallelFor(size_t count, const std::function<void(size_t)>& job);
  // Runs `task` on a helper later (at once on the caller when there are none).
  void Post(std::function<void()> task);

  int Helpers() const { return static_cast<int>(threads_.size()); }

  // Helpers for this machine: one fewer than its cores (the caller is the last), at most
  // `limit - 1`.
  static int DefaultHelpers(int limit = 8);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
