/*
 * Starts one thread per job and joins them on demand.
 */
#include "engine/services/BackgroundTasks.h"

namespace engine {

void BackgroundTasks::Run(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  threads_.emplace_back(std::move(job));
}

void BackgroundTasks::JoinAll() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    // Joining outside the lock lets running jobs call Run without deadlock.
    threads.swap(threads_);
  }
  for (std::thread& t : threads) {
    if (t.joinable()) t.join();
  }
}

}  // namespace engine
